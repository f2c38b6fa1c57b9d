// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <random>

namespace planibus {

// A source of uniform integers, seeded once per run. Tests replace it with a
// scripted source.
class Generateur {
public:
    virtual ~Generateur() = default;

    // Seeds the source from the clock.
    virtual void Randomize() = 0;

    // A uniform integer from 0 to n - 1; n is at least 1.
    virtual int Random(int n) = 0;
};

// The program's own source: a Mersenne twister seeded from the clock.
class GenerateurHorloge final : public Generateur {
public:
    void Randomize() override;
    int Random(int n) override;

private:
    std::mt19937 moteur_;
};

} // namespace planibus
