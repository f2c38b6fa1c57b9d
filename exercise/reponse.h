// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace planibus {

// True when the typed text is exactly "(x;y)", each number in its plain form
// or, when positive, with a leading "+". Nothing else is accepted: no spaces,
// no other separator, no sign on zero, no leading zeros.
bool reponseJuste(const std::string& texte, int x, int y);

} // namespace planibus
