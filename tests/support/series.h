// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercise/jeu.h"

#include <cstdint>
#include <vector>

// The series the tests play, all made here: the questions a test cares about
// first, the rest filled in the way the test needs.
namespace planibus::test {

constexpr Question placing(int x, int y) {
    return {true, static_cast<std::int8_t>(x), static_cast<std::int8_t>(y)};
}

constexpr Question reading(int x, int y) {
    return {false, static_cast<std::int8_t>(x), static_cast<std::int8_t>(y)};
}

// The questions a test leaves open: one kind, along one row of the grid,
// from x = fromX rightwards. By default placing questions on the bottom row,
// away from the origin and from most targets a test sets.
struct Filler {
    bool placer = true;
    int y = -9;
    int fromX = -9;
};

// Ten questions: `first` as given, then filler questions, each on a point
// not yet in the series, as a drawn series never repeats a point. Throws
// std::logic_error when the series cannot be made so (more than ten, a point
// twice, a row too short).
std::vector<Question> seriesStartingWith(const std::vector<Question>& first, Filler rest = {});

// Ten questions of both kinds whose points differ, none on the origin.
std::vector<Question> mixedSeries();

} // namespace planibus::test
