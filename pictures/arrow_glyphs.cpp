// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures/catalogue.h"
#include "pictures/drawing.h"
#include "pictures/palette.h"
#include "pictures/transforms.h"

namespace planibus::pictures {

namespace {

constexpr Size glyphSize{20, 20};
// The glyph holds two arrows, each in a half of this many rows.
constexpr int halfHeight = 10;
// A triangle's tip row spans these columns; each row below widens it by one on each side.
constexpr int tipFirstColumn = 8;
constexpr int tipLastColumn = 11;

// One half of the up design: a white triangle pointing up, cut out of the blue ground.
void paintUpTriangle(Bitmap& glyph, int halfTop) {
    for (int step = 0; step < halfHeight; ++step) {
        const Rectangle row{tipFirstColumn - step, halfTop + step, tipLastColumn + step,
                            halfTop + step};
        paintClipped(glyph, row, {0, 0, glyphSize.width - 1, glyphSize.height - 1},
                     standard::white);
    }
}

Bitmap blueWhiteExchanged(const Bitmap& glyph) {
    return exchanged(glyph, standard::blue, standard::white);
}

} // namespace

Bitmap upGlyph() {
    Bitmap glyph = blankStandard(glyphSize, standard::blue);
    for (int halfTop = 0; halfTop < glyphSize.height; halfTop += halfHeight)
        paintUpTriangle(glyph, halfTop);
    return glyph;
}

Bitmap downGlyph() {
    return blueWhiteExchanged(flippedTopToBottom(upGlyph()));
}

Bitmap leftGlyph() {
    return blueWhiteExchanged(transposed(upGlyph()));
}

Bitmap rightGlyph() {
    return blueWhiteExchanged(mirroredLeftToRight(leftGlyph()));
}

} // namespace planibus::pictures
