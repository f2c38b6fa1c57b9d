// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes 1 MB starting points for the fuzzer into the folder given: answers
// drowned in long runs of what a paste may bring (digits, signs, NUL, invalid
// UTF-8, control characters, combining and right-to-left marks). Mutating
// these keeps the long run on long texts.
#include <cstddef>
#include <fstream>
#include <string>
#include <string_view>

namespace {

constexpr std::size_t seedSize = 1 << 20;

// `head`, then `filler` over and over, then `tail`, cut to exactly 1 MB.
std::string seed(std::string_view head, std::string_view filler, std::string_view tail) {
    std::string text(head);
    while (text.size() + tail.size() < seedSize)
        text += filler;
    text.resize(seedSize - tail.size());
    return text += tail;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    using namespace std::string_view_literals;
    const struct {
        const char* name;
        std::string text;
    } seeds[] = {
        {"digits", seed("(", "1", ";1)")},
        {"zeros", seed("(1;", "0", ")")},
        {"signs", seed("(", "+-", "1;1)")},
        {"repeated_answers", seed("", "(1;1)", "")},
        {"nul", seed("(1;1)", "\0"sv, "")},
        {"invalid_utf8", seed("(", "\xff\xfe\xc3", "1;1)")},
        {"control_characters", seed("(1;1)", "\t\r\n\x1b\x7f", "")},
        {"combining_marks", seed("(1", "\xcc\x81", ";1)")},
        {"right_to_left_marks", seed("(1;1)", "\xe2\x80\x8f", "")},
        {"open_parentheses", seed("", "(", "1;1)")},
    };
    for (const auto& s : seeds) {
        std::ofstream file(std::string(argv[1]) + "/" + s.name, std::ios::binary);
        file.write(s.text.data(), static_cast<std::streamsize>(s.text.size()));
        if (!file)
            return 1;
    }
    return 0;
}
