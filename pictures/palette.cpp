#include "palette.h"

namespace planibus::pictures {

namespace {

constexpr int standardDepth = 4;
constexpr int monochromeDepth = 1;

} // namespace

std::vector<Colour> standardPalette() {
    return {
        {0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
        {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
        {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
        {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
    };
}

std::vector<Colour> monochromePalette() {
    return {{0, 0, 0}, {255, 255, 255}};
}

Bitmap blankStandard(Size size, standard::Index fill) {
    return Bitmap(size, standardDepth, standardPalette(), fill);
}

Bitmap blankMonochrome(Size size, monochrome::Index fill) {
    return Bitmap(size, monochromeDepth, monochromePalette(), fill);
}

} // namespace planibus::pictures
