// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercise/generateur.h"

#include <random>

namespace planibus::test {

// Uniform draws from a fixed seed, so that a run replays exactly: Randomize
// leaves the seed alone.
class SeededDraws final : public Generateur {
public:
    explicit SeededDraws(unsigned seed) : engine_(seed) {}

    void Randomize() override {}
    int Random(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }

private:
    std::mt19937 engine_;
};

} // namespace planibus::test
