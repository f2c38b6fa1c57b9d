// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/series.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

namespace planibus::test {

namespace {

// Makes series of ten questions with no point used twice, or throws. The given questions are
// copied first and keep their order, then a row of filler points completes them. Only coordinates
// are compared, so a placing and a reading question on one point count as a repeat.
bool holds(const std::vector<Question>& series, int x, int y) {
    return std::any_of(series.begin(), series.end(),
                       [x, y](const Question& q) { return q.x == x && q.y == y; });
}

} // namespace

std::vector<Question> seriesStartingWith(const std::vector<Question>& first, Filler rest) {
    std::vector<Question> series;
    for (const Question& q : first) {
        if (holds(series, q.x, q.y))
            throw std::logic_error("a test series holds a point twice");
        series.push_back(q);
    }
    // With one question given off the row and the default filler, x runs from -9 to -1 and adds
    // nine.
    for (int x = rest.fromX; series.size() < questionsParSerie && x <= 9; ++x) {
        if (!holds(series, x, rest.y))
            series.push_back(
                {rest.placer, static_cast<std::int8_t>(x), static_cast<std::int8_t>(rest.y)});
    }
    // Reached by a row that ended at x = 9 too soon, and by more than ten given questions, which
    // skip the loop.
    if (series.size() != questionsParSerie)
        throw std::logic_error("a test series must hold ten questions");
    return series;
}

std::vector<Question> mixedSeries() {
    return seriesStartingWith({
        placing(3, -2),
        reading(4, -1),
        placing(-8, 8),
        reading(0, 5),
        placing(8, -8),
        reading(-4, -7),
        placing(0, 6),
        reading(9, 0),
        placing(-1, -1),
        reading(2, 6),
    });
}

} // namespace planibus::test
