// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pictures/bitmap.h"

#include <cstdint>
#include <vector>

// The two palettes the pictures are stored with, and names for their indices.
namespace planibus::pictures {

// Indices of the standard 16-colour palette of 4-bit pictures, in its usual order.
namespace standard {
enum Index : std::uint8_t {
    black,
    maroon,
    darkGreen, // 0, 128, 0
    olive,
    navy,
    purple,
    teal,
    silver,
    gray,
    red,
    lightGreen, // 0, 255, 0: the "green" of the pictures
    yellow,
    blue,
    magenta,
    cyan,
    white,
};
} // namespace standard

// Indices of the black-and-white palette of 1-bit pictures.
namespace monochrome {
enum Index : std::uint8_t { black, white };
} // namespace monochrome

// The colours of each palette, by index.
inline constexpr Colour standardColours[] = {
    {0, 0, 0},     {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128}, {128, 0, 128},
    {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0}, {255, 255, 0},
    {0, 0, 255},   {255, 0, 255},   {0, 255, 255},   {255, 255, 255},
};
inline constexpr Colour monochromeColours[] = {{0, 0, 0}, {255, 255, 255}};

std::vector<Colour> standardPalette();
std::vector<Colour> monochromePalette();

// A blank picture of the given size and depth, filled with one palette index.
Bitmap blankStandard(Size size, standard::Index fill);
Bitmap blankMonochrome(Size size, monochrome::Index fill);

} // namespace planibus::pictures
