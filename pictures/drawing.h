// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pictures/bitmap.h"

#include <cstdint>
#include <span>

// Small painting helpers shared by the pictures. Positions outside the bitmap
// throw, except where a helper says it clips.
namespace planibus::pictures {

struct Pixel {
    int column = 0;
    int row = 0;
};

// Columns `first` to `last` (inclusive) of one row.
struct Run {
    int row = 0;
    int first = 0;
    int last = 0;
};

// Columns left..right by rows top..bottom, all inclusive.
struct Rectangle {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

void paintPixels(Bitmap& picture, std::span<const Pixel> pixels, std::uint8_t ink);

// Paints each run shifted by `offset` (the top-left of the box the runs are counted in).
void paintRuns(Bitmap& picture, std::span<const Run> runs, std::uint8_t ink, Pixel offset = {});

void paintRectangle(Bitmap& picture, Rectangle area, std::uint8_t ink);

// Paints the part of `area` that lies inside `clip`.
void paintClipped(Bitmap& picture, Rectangle area, Rectangle clip, std::uint8_t ink);

} // namespace planibus::pictures
