// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures/bitmap.h"

#include <iterator>
#include <stdexcept>
#include <utility>

namespace planibus::pictures {

namespace {

// Stores a paletted picture as one byte per pixel and guards its format and pixel access. The
// constructor checks the fill index and set checks each new one, so colour can look up a stored
// index without a test of its own. Single-pixel access goes through offset, which rejects
// positions outside the bitmap.
constexpr int maxPaletteSize(int bitsPerPixel) {
    return 1 << bitsPerPixel;
}

void checkFormat(Size size, int bitsPerPixel, const std::vector<Colour>& palette,
                 std::uint8_t fill) {
    if (size.width < 0 || size.height < 0)
        throw std::invalid_argument("bitmap size must not be negative");
    if (bitsPerPixel != 1 && bitsPerPixel != 4)
        throw std::invalid_argument("bitmaps have 1 or 4 bits per pixel");
    // The depth is already known to be 1 or 4, so the limit is 2 or 16 colours.
    if (palette.empty() || std::ssize(palette) > maxPaletteSize(bitsPerPixel))
        throw std::invalid_argument("palette does not suit the bit depth");
    if (fill >= palette.size())
        throw std::invalid_argument("fill index is outside the palette");
}

} // namespace

Bitmap::Bitmap(Size size, int bitsPerPixel, std::vector<Colour> palette, std::uint8_t fill)
    : size_(size), bitsPerPixel_(bitsPerPixel), palette_(std::move(palette)) {
    // Reads palette_ because the parameter has been moved from. It must precede assign, where a
    // negative width would convert to a huge unsigned size.
    checkFormat(size_, bitsPerPixel_, palette_, fill);
    pixels_.assign(static_cast<std::size_t>(size_.width) * static_cast<std::size_t>(size_.height),
                   fill);
}

bool Bitmap::contains(int column, int row) const {
    return column >= 0 && column < size_.width && row >= 0 && row < size_.height;
}

std::uint8_t Bitmap::index(int column, int row) const {
    return pixels_[offset(column, row)];
}

Colour Bitmap::colour(int column, int row) const {
    return palette_[index(column, row)];
}

void Bitmap::set(int column, int row, std::uint8_t paletteIndex) {
    if (paletteIndex >= palette_.size())
        throw std::out_of_range("palette index is outside the palette");
    pixels_[offset(column, row)] = paletteIndex;
}

std::span<const std::uint8_t> Bitmap::row(int row) const {
    if (row < 0 || row >= size_.height)
        throw std::out_of_range("row is outside the bitmap");
    const auto width = static_cast<std::size_t>(size_.width);
    // The span points into pixels_, so it must not outlive this bitmap.
    return std::span(pixels_).subspan(static_cast<std::size_t>(row) * width, width);
}

std::size_t Bitmap::offset(int column, int row) const {
    // Testing the final offset would not do: at width 20, column 20 of row 0 would land on column
    // 0 of row 1.
    if (!contains(column, row))
        throw std::out_of_range("pixel position is outside the bitmap");
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(size_.width) +
           static_cast<std::size_t>(column);
}

} // namespace planibus::pictures
