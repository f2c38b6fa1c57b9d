// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures/catalogue.h"
#include "pictures/drawing.h"
#include "pictures/palette.h"

#include <cstdint>
#include <span>

namespace planibus::pictures {

namespace {

using namespace standard;

constexpr Size iconSize{32, 32};
constexpr Pixel bandCentre{iconSize.width - 1, iconSize.height - 1};

// Bands of the window icon by distance from the bottom-right pixel, nearest first.
// Where a band lists several colours each pixel takes one of them, picked by a
// fixed speckle pattern, so the icon is the same on every run. A colour listed
// twice comes twice as often: purple leads its band, white and blue the middle.
constexpr Index cornerColours[] = {blue, navy};
constexpr Index innerColours[] = {teal, darkGreen};
constexpr Index yellowGreenColours[] = {yellow, lightGreen};
constexpr Index paleColours[] = {white, lightGreen, cyan, yellow};
constexpr Index middleColours[] = {white, blue, white, blue, purple};
constexpr Index purpleColours[] = {purple, blue, purple, magenta};
constexpr Index reddeningColours[] = {magenta, red};
constexpr Index outerColours[] = {red};

struct Band {
    int farthest; // the largest distance in the band
    std::span<const Index> colours;
};

constexpr Band bands[] = {
    {3, cornerColours},  {7, innerColours},   {11, yellowGreenColours}, {19, paleColours},
    {27, middleColours}, {35, purpleColours}, {39, reddeningColours},
};

// Two olive pixels sit among the yellow and light green.
constexpr Pixel olivePixels[] = {{21, 27}, {27, 21}};

// The application icon's black square and the yellow "5" on it.
constexpr Rectangle figureSquare{8, 8, 23, 23};
constexpr Run figureFive[] = {
    {9, 19, 19},  {10, 15, 19}, {11, 14, 18}, {12, 14, 14}, {13, 13, 14},
    {14, 13, 13}, {15, 13, 17}, {16, 18, 19}, {17, 19, 20}, {18, 19, 20},
    {19, 19, 20}, {20, 19, 20}, {21, 12, 12}, {21, 17, 19}, {22, 13, 17},
};

// The square of the Euclidean distance to the bottom-right pixel.
int squaredDistanceFromCorner(int column, int row) {
    const int across = bandCentre.column - column;
    const int down = bandCentre.row - row;
    return across * across + down * down;
}

// The distance rounded to whole pixels is at most `farthest` when the squared
// distance, a whole number, is below (farthest + 1/2)², that is at most
// farthest² + farthest: the same bands as rounding the square root, in a few
// integer operations a pixel.
std::span<const Index> coloursAt(int squaredDistance) {
    for (const Band& band : bands)
        if (squaredDistance <= band.farthest * band.farthest + band.farthest)
            return band.colours;
    return outerColours;
}

// A well-mixed hash of the pixel position (an integer finaliser), the speckle pattern.
std::uint32_t speckle(int column, int row) {
    auto value = static_cast<std::uint32_t>(row * iconSize.width + column);
    value ^= value >> 16;
    value *= 0x7feb352dU;
    value ^= value >> 15;
    value *= 0x846ca68bU;
    value ^= value >> 16;
    return value;
}

Index bandColour(int column, int row) {
    const std::span<const Index> colours = coloursAt(squaredDistanceFromCorner(column, row));
    return colours[speckle(column, row) % colours.size()];
}

} // namespace

Bitmap windowIcon() {
    Bitmap icon = blankStandard(iconSize, black);
    for (int row = 0; row < iconSize.height; ++row)
        for (int column = 0; column < iconSize.width; ++column)
            icon.set(column, row, bandColour(column, row));
    paintPixels(icon, olivePixels, olive);
    return icon;
}

Bitmap applicationIcon() {
    Bitmap icon = windowIcon();
    paintRectangle(icon, figureSquare, black);
    paintRuns(icon, figureFive, yellow);
    return icon;
}

} // namespace planibus::pictures
