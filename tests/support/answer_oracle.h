// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

namespace planibus::test {

// A second, independent reading of the typed answer, to check reponseJuste
// against: a hand parser of "(", a number, ";", a number, ")" and nothing
// else, where a number is "0", or digits without a leading zero after an
// optional "-", or after a "+" that only a positive number may carry.
bool oracleAccepts(std::string_view typed, int x, int y);

} // namespace planibus::test
