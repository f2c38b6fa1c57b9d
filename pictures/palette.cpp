// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures/palette.h"

#include <iterator>

namespace planibus::pictures {

namespace {

// Pairs each palette, copied into a new vector from its constant table, with the depth that can
// index it: 4 bits reach the 16 standard colours, 1 bit the two monochrome ones, and blank
// pictures start from that pair.
constexpr int standardDepth = 4;
constexpr int monochromeDepth = 1;

} // namespace

std::vector<Colour> standardPalette() {
    return {std::begin(standardColours), std::end(standardColours)};
}

std::vector<Colour> monochromePalette() {
    return {std::begin(monochromeColours), std::end(monochromeColours)};
}

Bitmap blankStandard(Size size, standard::Index fill) {
    return Bitmap(size, standardDepth, standardPalette(), fill);
}

Bitmap blankMonochrome(Size size, monochrome::Index fill) {
    return Bitmap(size, monochromeDepth, monochromePalette(), fill);
}

} // namespace planibus::pictures
