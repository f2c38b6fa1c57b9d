// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercise/generateur.h"
#include "exercise/jeu.h"

#include <cstddef>
#include <stdexcept>
#include <vector>

namespace planibus::test {

// Plays back a fixed list of draws, then fails loudly if asked for more.
class ScriptedGenerateur final : public Generateur {
public:
    ScriptedGenerateur() = default;
    explicit ScriptedGenerateur(std::vector<int> draws) : draws_(std::move(draws)) {}

    void Randomize() override { ++seedings; }

    int Random(int n) override {
        if (next_ >= draws_.size())
            throw std::logic_error("scripted source ran out of draws");
        const int value = draws_[next_++];
        if (value < 0 || value >= n)
            throw std::logic_error("scripted draw out of range");
        bounds.push_back(n);
        return value;
    }

    // Appends the draws that make the next series exactly these questions.
    void addSeries(const std::vector<Question>& questions) {
        for (const Question& q : questions) {
            draws_.push_back(q.placer ? 1 : 0);
            draws_.push_back(9 - q.x);
            draws_.push_back(9 - q.y);
        }
    }

    std::size_t remaining() const { return draws_.size() - next_; }

    int seedings = 0;        // how many times Randomize was called
    std::vector<int> bounds; // the n of each Random(n) call, in order

private:
    std::vector<int> draws_;
    std::size_t next_ = 0;
};

} // namespace planibus::test
