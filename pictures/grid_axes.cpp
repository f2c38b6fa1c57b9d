// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures/grid_parts.h"
#include "pictures/palette.h"

namespace planibus::pictures {

namespace {

using namespace grid_geometry;

// The open arrowhead at the right end of the horizontal axis, above and below its rows.
constexpr Run rightArrowhead[] = {
    {236, 489, 490}, {237, 489, 491}, {238, 490, 492}, {239, 490, 492},
    {240, 491, 493}, {241, 492, 494}, {242, 492, 495}, {243, 493, 495},
    {247, 493, 495}, {248, 492, 495}, {249, 492, 495}, {250, 491, 494},
    {251, 490, 493}, {252, 490, 492}, {253, 489, 491}, {254, 489, 490},
};

// The solid arrowhead at the top of the vertical axis, axis columns included.
constexpr Run topArrowhead[] = {
    {0, 247, 250},  {1, 247, 251},  {2, 246, 251},  {3, 246, 252},  {4, 245, 252},
    {5, 245, 253},  {6, 244, 253},  {7, 244, 254},  {8, 243, 245},  {8, 248, 250},
    {8, 253, 254},  {9, 243, 244},  {9, 248, 250},  {9, 253, 255},  {10, 242, 243},
    {10, 248, 250}, {10, 254, 255}, {11, 242, 243}, {11, 248, 250}, {11, 254, 255},
};

} // namespace

void paintGridAxes(Bitmap& grid) {
    const int lastColumn = grid.width() - 1;
    paintRectangle(grid,
                   {0, origin.row - axisHalfThickness, lastColumn, origin.row + axisHalfThickness},
                   monochrome::black);
    paintRectangle(grid,
                   {origin.column - axisHalfThickness, 0, origin.column + axisHalfThickness,
                    verticalAxisLastRow},
                   monochrome::black);
    paintRuns(grid, rightArrowhead, monochrome::black);
    paintRuns(grid, topArrowhead, monochrome::black);
}

} // namespace planibus::pictures
