// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue.h"
#include "grid_parts.h"
#include "palette.h"

namespace planibus::pictures {

Bitmap grid() {
    Bitmap picture = blankMonochrome(grid_geometry::size, monochrome::white);
    paintGridNodes(picture);
    paintGridAxes(picture);
    paintGridDigits(picture);
    return picture;
}

} // namespace planibus::pictures
