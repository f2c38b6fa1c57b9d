// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pictures/bitmap.h"

#include <cstdint>

// Whole-picture transforms, used to turn one glyph design into its siblings.
namespace planibus::pictures {

// The picture upside down: row r becomes row (height - 1 - r).
Bitmap flippedTopToBottom(const Bitmap& picture);

// The picture mirrored: column c becomes column (width - 1 - c).
Bitmap mirroredLeftToRight(const Bitmap& picture);

// The picture with rows and columns exchanged: pixel (c, r) becomes (r, c).
Bitmap transposed(const Bitmap& picture);

// The picture with palette indices `first` and `second` swapped in every pixel.
Bitmap exchanged(const Bitmap& picture, std::uint8_t first, std::uint8_t second);

} // namespace planibus::pictures
