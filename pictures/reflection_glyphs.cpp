// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures/catalogue.h"
#include "pictures/drawing.h"
#include "pictures/palette.h"

#include <vector>

namespace planibus::pictures {

namespace {

constexpr Size glyphSize{20, 20};

// The axis of a reflection, one pixel wide, and its open arrowheads at both ends.
constexpr int verticalAxisColumn = 4;
constexpr Pixel verticalArrowheads[] = {
    {3, 1}, {5, 1}, {2, 2}, {6, 2}, {3, 18}, {5, 18}, {2, 17}, {6, 17},
};
constexpr int horizontalAxisRow = 15;
constexpr Pixel horizontalArrowheads[] = {
    {1, 14}, {1, 16}, {2, 13}, {2, 17}, {18, 14}, {18, 16}, {17, 13}, {17, 17},
};

// The signs: the same green plus in both glyphs, a red minus placed differently.
constexpr Rectangle plusUpright{14, 2, 14, 6};
constexpr Rectangle plusBar{12, 4, 16, 4};
constexpr Rectangle minusBesideVerticalAxis{12, 15, 16, 15};
constexpr Rectangle minusAboveHorizontalAxis{2, 4, 6, 4};

bool isSign(std::uint8_t index) {
    return index == standard::lightGreen || index == standard::red;
}

bool touchesSign(const Bitmap& glyph, int column, int row) {
    for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc)
            if (glyph.contains(column + dc, row + dr) && isSign(glyph.index(column + dc, row + dr)))
                return true;
    return false;
}

// Rings every sign with black: each pixel beside one (diagonals too) that is not a sign.
void outlineSigns(Bitmap& glyph) {
    std::vector<Pixel> ring;
    for (int row = 0; row < glyph.height(); ++row)
        for (int column = 0; column < glyph.width(); ++column)
            if (!isSign(glyph.index(column, row)) && touchesSign(glyph, column, row))
                ring.push_back({column, row});
    paintPixels(glyph, ring, standard::black);
}

void paintPlus(Bitmap& glyph) {
    paintRectangle(glyph, plusUpright, standard::lightGreen);
    paintRectangle(glyph, plusBar, standard::lightGreen);
}

} // namespace

Bitmap verticalReflectionGlyph() {
    Bitmap glyph = blankStandard(glyphSize, standard::white);
    paintRectangle(glyph, {verticalAxisColumn, 0, verticalAxisColumn, glyphSize.height - 1},
                   standard::black);
    paintPixels(glyph, verticalArrowheads, standard::black);
    paintPlus(glyph);
    paintRectangle(glyph, minusBesideVerticalAxis, standard::red);
    outlineSigns(glyph);
    return glyph;
}

Bitmap horizontalReflectionGlyph() {
    Bitmap glyph = blankStandard(glyphSize, standard::white);
    paintRectangle(glyph, {0, horizontalAxisRow, glyphSize.width - 1, horizontalAxisRow},
                   standard::black);
    paintPixels(glyph, horizontalArrowheads, standard::black);
    paintPlus(glyph);
    paintRectangle(glyph, minusAboveHorizontalAxis, standard::red);
    outlineSigns(glyph);
    return glyph;
}

} // namespace planibus::pictures
