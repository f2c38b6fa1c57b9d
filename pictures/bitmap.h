// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace planibus::pictures {

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend constexpr bool operator==(Colour, Colour) = default;
};

struct Size {
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(Size, Size) = default;
};

// A paletted picture as the program stores it: its size, its bit depth
// (1 or 4 bits per pixel) and one palette index per pixel, row by row from
// the top-left pixel (column 0, row 0).
class Bitmap {
public:
    // Every pixel starts as `fill`. Throws std::invalid_argument for a negative size,
    // a depth other than 1 or 4, a palette empty or too long for the depth, or a fill
    // index outside the palette.
    Bitmap(Size size, int bitsPerPixel, std::vector<Colour> palette, std::uint8_t fill = 0);

    Size size() const { return size_; }
    int width() const { return size_.width; }
    int height() const { return size_.height; }
    int bitsPerPixel() const { return bitsPerPixel_; }
    const std::vector<Colour>& palette() const { return palette_; }

    // True when (column, row) is a pixel of this bitmap.
    bool contains(int column, int row) const;

    // Pixel access by column and row; out-of-range positions are a programming error
    // and throw std::out_of_range, as does an index outside the palette.
    std::uint8_t index(int column, int row) const;
    Colour colour(int column, int row) const;
    void set(int column, int row, std::uint8_t paletteIndex);

    // The palette indices of one row, left to right, for whole-row copies.
    // A row outside the bitmap throws std::out_of_range.
    std::span<const std::uint8_t> row(int row) const;

private:
    std::size_t offset(int column, int row) const;

    Size size_;
    int bitsPerPixel_;
    std::vector<Colour> palette_;
    std::vector<std::uint8_t> pixels_;
};

} // namespace planibus::pictures
