// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures/transforms.h"

#include <functional>

namespace planibus::pictures {

namespace {

// A picture of `size` whose pixel (c, r) is the source pixel `sourceOf(c, r)`.
Bitmap remapped(const Bitmap& source, Size size,
                const std::function<std::uint8_t(int column, int row)>& sourceOf) {
    // Same depth and palette as the source, so indices carry over unchanged with no colour lookup.
    Bitmap result(size, source.bitsPerPixel(), source.palette());
    for (int row = 0; row < size.height; ++row)
        for (int column = 0; column < size.width; ++column)
            result.set(column, row, sourceOf(column, row));
    return result;
}

} // namespace

Bitmap flippedTopToBottom(const Bitmap& picture) {
    // In a picture 20 rows high, row 0 reads row 19 and row 19 reads row 0.
    const int lastRow = picture.height() - 1;
    return remapped(picture, picture.size(),
                    [&](int column, int row) { return picture.index(column, lastRow - row); });
}

Bitmap mirroredLeftToRight(const Bitmap& picture) {
    const int lastColumn = picture.width() - 1;
    return remapped(picture, picture.size(),
                    [&](int column, int row) { return picture.index(lastColumn - column, row); });
}

Bitmap transposed(const Bitmap& picture) {
    // Width and height trade places: a 20 x 10 picture becomes 10 x 20, so the new column stays
    // below the source's height and the new row below its width.
    return remapped(picture, {picture.height(), picture.width()},
                    [&](int column, int row) { return picture.index(row, column); });
}

Bitmap exchanged(const Bitmap& picture, std::uint8_t first, std::uint8_t second) {
    return remapped(picture, picture.size(), [&](int column, int row) {
        const std::uint8_t index = picture.index(column, row);
        // Tests the source's index, not the result's, so a pixel just turned into second is not
        // turned back; if first equals second, nothing changes.
        if (index == first)
            return second;
        return index == second ? first : index;
    });
}

} // namespace planibus::pictures
