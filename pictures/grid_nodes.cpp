// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures/grid_parts.h"
#include "pictures/palette.h"

namespace planibus::pictures {

namespace {

using namespace grid_geometry;

// Ticks are three pixels across, centred on their unit.
constexpr int tickHalfWidth = 1;
// Ticks on the horizontal axis run over these rows.
constexpr int horizontalTickTop = 239;
constexpr int horizontalTickBottom = 250;
// Ticks on the vertical axis start at this column and end at one of three.
constexpr int verticalTickLeft = 243;
constexpr int upperTickRight = 254;     // y = 2..9
constexpr int firstUnitTickRight = 253; // y = 1, kept short beside the figure "1"
constexpr int lowerTickRight = 255;     // y = -1..-9
// A plus sign's strokes reach this far from its node.
constexpr int plusVerticalReach = 7;
constexpr int plusLeftReach = 7;
constexpr int plusRightReach = 6;

int verticalTickRight(int y) {
    if (y < 0)
        return lowerTickRight;
    return y == 1 ? firstUnitTickRight : upperTickRight;
}

void paintTicks(Bitmap& grid, int unit) {
    const int column = unitColumn(unit);
    paintRectangle(
        grid,
        {column - tickHalfWidth, horizontalTickTop, column + tickHalfWidth, horizontalTickBottom},
        monochrome::black);
    const int row = unitRow(unit);
    paintRectangle(
        grid, {verticalTickLeft, row - tickHalfWidth, verticalTickRight(unit), row + tickHalfWidth},
        monochrome::black);
}

void paintPlus(Bitmap& grid, Pixel node) {
    paintRectangle(
        grid,
        {node.column, node.row - plusVerticalReach, node.column, node.row + plusVerticalReach},
        monochrome::black);
    paintRectangle(grid,
                   {node.column - plusLeftReach, node.row, node.column + plusRightReach, node.row},
                   monochrome::black);
}

} // namespace

void paintGridNodes(Bitmap& grid) {
    for (int unit = -unitsEachWay; unit <= unitsEachWay; ++unit)
        if (unit != 0)
            paintTicks(grid, unit);
    for (int x = -unitsEachWay; x <= unitsEachWay; ++x)
        for (int y = -unitsEachWay; y <= unitsEachWay; ++y)
            if (x != 0 && y != 0)
                paintPlus(grid, {unitColumn(x), unitRow(y)});
}

} // namespace planibus::pictures
