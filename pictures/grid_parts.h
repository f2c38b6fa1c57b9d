// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pictures/bitmap.h"
#include "pictures/drawing.h"

// The geometry of the grid picture and the painters of its parts.
namespace planibus::pictures::grid_geometry {

inline constexpr Size size{496, 496};
inline constexpr Pixel origin{249, 245};
inline constexpr int unitsEachWay = 9;
inline constexpr int columnStep = 26;
inline constexpr int rowStep = 25;
// Rows below the axis sit one pixel lower, so the first step down is 26 pixels.
inline constexpr int rowShiftBelowAxis = 1;
// Both axes are three pixels thick, centred on the origin's column and row.
inline constexpr int axisHalfThickness = 1;
inline constexpr int verticalAxisLastRow = 490;

// The pixel column of grid abscissa x, and the pixel row of grid ordinate y.
constexpr int unitColumn(int x) {
    return origin.column + columnStep * x;
}
constexpr int unitRow(int y) {
    return y >= 0 ? origin.row - rowStep * y : origin.row + rowShiftBelowAxis - rowStep * y;
}

} // namespace planibus::pictures::grid_geometry

namespace planibus::pictures {

// Both axes with their arrowheads, in black.
void paintGridAxes(Bitmap& grid);

// The tick marks across the axes and the plus signs on the nodes off the axes.
void paintGridNodes(Bitmap& grid);

// The figures "0" and "1" beside the origin and the first units.
void paintGridDigits(Bitmap& grid);

} // namespace planibus::pictures
