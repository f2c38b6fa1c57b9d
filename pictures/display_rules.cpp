// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures/catalogue.h"
#include "pictures/palette.h"

#include <cstdint>

namespace planibus::pictures {

// Decides how a picture is shown: which colour counts as see-through, and how far it shrinks to
// fit its control.
Colour transparentColour(const Bitmap& picture) {
    if (picture.bitsPerPixel() == 1)
        return monochromeColours[monochrome::white];
    // An empty picture has no such pixel, and colour then throws.
    return picture.colour(0, picture.height() - 1);
}

Size shownSize(Size picture, Size control) {
    if (picture.width <= control.width && picture.height <= control.height)
        return picture;
    // The tighter of the two ratios control / picture wins; compared without dividing.
    const std::int64_t widthRatioSide = std::int64_t{control.width} * picture.height;
    const std::int64_t heightRatioSide = std::int64_t{control.height} * picture.width;
    // A 100 x 50 picture in a 60 x 40 control gives 3000 < 4000, so width decides: 60 x 30. With
    // height 0 only the width can be too large, so dividing by it is valid.
    if (picture.height == 0 || widthRatioSide < heightRatioSide)
        return {control.width,
                static_cast<int>(std::int64_t{picture.height} * control.width / picture.width)};
    return {static_cast<int>(std::int64_t{picture.width} * control.height / picture.height),
            control.height};
}

} // namespace planibus::pictures
