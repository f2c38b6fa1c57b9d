// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: any bytes, as the edit box's text, for every target point.
// reponseJuste must agree with the hand-parsing oracle, and no text may be
// right for more than one point.
#include "exercise/grille.h"
#include "exercise/reponse.h"
#include "tests/support/answer_oracle.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

[[noreturn]] void disagree(const char* what, int x, int y) {
    std::fprintf(stderr, "%s at (%d;%d)\n", what, x, y);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string typed(reinterpret_cast<const char*>(data), size);
    constexpr int last = planibus::grille::coordonneeMax;
    int accepted = 0;
    for (int x = -last; x <= last; ++x) {
        for (int y = -last; y <= last; ++y) {
            const bool right = planibus::reponseJuste(typed, x, y);
            if (right != planibus::test::oracleAccepts(typed, x, y))
                disagree(right ? "reponseJuste accepts what the oracle refuses"
                               : "reponseJuste refuses what the oracle accepts",
                         x, y);
            if (right && ++accepted > 1)
                disagree("a second point accepts the same text", x, y);
        }
    }
    return 0;
}
