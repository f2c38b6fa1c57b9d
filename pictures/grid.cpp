// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures/catalogue.h"
#include "pictures/grid_parts.h"
#include "pictures/palette.h"

namespace planibus::pictures {

// Builds the grid picture in black on white by passing one bitmap through the painters of its
// nodes, axes and figures.
Bitmap grid() {
    Bitmap picture = blankMonochrome(grid_geometry::size, monochrome::white);
    paintGridNodes(picture);
    paintGridAxes(picture);
    paintGridDigits(picture);
    return picture;
}

} // namespace planibus::pictures
