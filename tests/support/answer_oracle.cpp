// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/answer_oracle.h"

#include <optional>

namespace planibus::test {

namespace {

// Reads from the front of `rest`, consuming what it accepts.
class Reader {
public:
    explicit Reader(std::string_view text) : rest_(text) {}

    bool take(char c) {
        if (rest_.empty() || rest_.front() != c)
            return false;
        rest_.remove_prefix(1);
        return true;
    }

    bool atEnd() const { return rest_.empty(); }

    // A whole number as a pupil writes it, or nothing.
    std::optional<long> number() {
        const bool plus = take('+');
        const bool minus = !plus && take('-');
        if (take('0'))
            return plus || minus ? std::nullopt : std::optional<long>(0);
        long value = 0;
        int digits = 0;
        while (!rest_.empty() && rest_.front() >= '0' && rest_.front() <= '9') {
            // Far past any point of the grid; the cap only keeps `value` in range.
            if (++digits > 9)
                return std::nullopt;
            value = value * 10 + (rest_.front() - '0');
            rest_.remove_prefix(1);
        }
        if (digits == 0)
            return std::nullopt;
        return minus ? -value : value;
    }

private:
    std::string_view rest_;
};

} // namespace

bool oracleAccepts(std::string_view typed, int x, int y) {
    Reader reader(typed);
    if (!reader.take('('))
        return false;
    const std::optional<long> first = reader.number();
    if (!first || !reader.take(';'))
        return false;
    const std::optional<long> second = reader.number();
    if (!second || !reader.take(')') || !reader.atEnd())
        return false;
    return *first == x && *second == y;
}

} // namespace planibus::test
