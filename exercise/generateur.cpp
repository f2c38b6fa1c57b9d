// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/generateur.h"

#include <chrono>

namespace planibus {

void GenerateurHorloge::Randomize() {
    const auto maintenant = std::chrono::system_clock::now().time_since_epoch().count();
    // Seeding keeps the low bits of the tick count, the ones that change fastest.
    moteur_.seed(static_cast<std::mt19937::result_type>(maintenant));
}

int GenerateurHorloge::Random(int n) {
    // Both bounds are inclusive, hence n - 1; n = 0 would ask for 0 to -1, which is undefined
    // behaviour.
    return std::uniform_int_distribution<int>(0, n - 1)(moteur_);
}

} // namespace planibus
