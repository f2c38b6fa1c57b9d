// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures/grid_parts.h"
#include "pictures/palette.h"

namespace planibus::pictures {

namespace {

// The figures' rows, counted from the top-left of each figure's 15-pixel-tall box.
constexpr Run zero[] = {
    {0, 3, 6},  {1, 2, 7},  {2, 1, 7},  {3, 1, 8},  {4, 0, 2},  {4, 6, 8},  {5, 0, 1},  {5, 7, 8},
    {6, 0, 1},  {6, 7, 8},  {7, 0, 1},  {7, 7, 8},  {8, 0, 1},  {8, 7, 8},  {9, 0, 1},  {9, 7, 8},
    {10, 0, 1}, {10, 7, 8}, {11, 1, 2}, {11, 6, 7}, {12, 1, 2}, {12, 6, 7}, {13, 2, 6}, {14, 3, 5},
};

constexpr Run one[] = {
    {0, 2, 3}, {1, 1, 3}, {2, 0, 3}, {3, 0, 0},  {3, 2, 3},  {4, 2, 3},  {5, 2, 3},  {6, 2, 3},
    {7, 2, 3}, {8, 2, 3}, {9, 2, 3}, {10, 2, 3}, {11, 2, 3}, {12, 2, 3}, {13, 0, 5}, {14, 0, 5},
};

// Top-left corners of the figures' boxes.
constexpr Pixel zeroBelowLeftOfOrigin{233, 249};
constexpr Pixel oneBesideFirstOrdinate{234, 209};
constexpr Pixel oneBesideFirstAbscissa{282, 222};

} // namespace

void paintGridDigits(Bitmap& grid) {
    paintRuns(grid, zero, monochrome::black, zeroBelowLeftOfOrigin);
    paintRuns(grid, one, monochrome::black, oneBesideFirstOrdinate);
    paintRuns(grid, one, monochrome::black, oneBesideFirstAbscissa);
}

} // namespace planibus::pictures
