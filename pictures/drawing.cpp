// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures/drawing.h"

#include <algorithm>

namespace planibus::pictures {

// Painting helpers that all end in Bitmap::set, which throws outside the bitmap; pixels painted
// before the throw stay painted. Runs and clipped areas are reduced to plain rectangles.
void paintPixels(Bitmap& picture, std::span<const Pixel> pixels, std::uint8_t ink) {
    for (const Pixel pixel : pixels)
        picture.set(pixel.column, pixel.row, ink);
}

void paintRuns(Bitmap& picture, std::span<const Run> runs, std::uint8_t ink, Pixel offset) {
    for (const Run run : runs) {
        const int row = offset.row + run.row;
        paintRectangle(picture, {offset.column + run.first, row, offset.column + run.last, row},
                       ink);
    }
}

void paintRectangle(Bitmap& picture, Rectangle area, std::uint8_t ink) {
    // Bounds are inclusive, and an inverted area paints nothing.
    for (int row = area.top; row <= area.bottom; ++row)
        for (int column = area.left; column <= area.right; ++column)
            picture.set(column, row, ink);
}

void paintClipped(Bitmap& picture, Rectangle area, Rectangle clip, std::uint8_t ink) {
    // Areas that do not overlap give an inverted rectangle, hence no paint. Columns -1 to 20
    // clipped to 0 to 19 become 0 to 19.
    paintRectangle(picture,
                   {std::max(area.left, clip.left), std::max(area.top, clip.top),
                    std::min(area.right, clip.right), std::min(area.bottom, clip.bottom)},
                   ink);
}

} // namespace planibus::pictures
