// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures/catalogue.h"
#include "pictures/drawing.h"
#include "pictures/palette.h"

namespace planibus::pictures {

namespace {

constexpr Size crossSize{20, 20};
// Each diagonal stroke is three pixels wide in every row.
constexpr int strokeHalfWidth = 1;
// The rising stroke's centre in row r is at column (antiDiagonalSum - r).
constexpr int antiDiagonalSum = 19;

// The X: in each row of `area`, the two strokes centred on the diagonals, cut to `area`.
void paintCross(Bitmap& picture, Rectangle area, std::uint8_t ink) {
    for (int row = area.top; row <= area.bottom; ++row) {
        for (const int centre : {row, antiDiagonalSum - row}) {
            const Rectangle stroke{centre - strokeHalfWidth, row, centre + strokeHalfWidth, row};
            paintClipped(picture, stroke, area, ink);
        }
    }
}

} // namespace

Bitmap pointCross() {
    Bitmap picture = blankMonochrome(crossSize, monochrome::white);
    paintCross(picture, {0, 0, crossSize.width - 1, crossSize.height - 1}, monochrome::black);
    return picture;
}

Bitmap correctionCross() {
    // A one-pixel black frame is left round the red X.
    constexpr int frame = 1;
    Bitmap picture = blankStandard(crossSize, standard::black);
    paintCross(picture, {frame, frame, crossSize.width - 1 - frame, crossSize.height - 1 - frame},
               standard::red);
    return picture;
}

} // namespace planibus::pictures
