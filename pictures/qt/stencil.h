// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <optional>
#include <vector>

class QPainter;

namespace planibus::pictures {

// A shown 1-bit image with one clear colour and one opaque colour, in the form
// a painter draws fastest, at any scale: the opaque colour's pixels (the ink)
// as rectangles, each row's runs of ink joined down with the same runs below.
struct Stencil {
    std::vector<QRect> parts;
    QColor ink;
};

// Nothing for any other image.
std::optional<Stencil> toStencil(const QImage& shown);

// Fills the stencil's parts in its ink from `topLeft`: the pixels the image
// drawn there shows, on a screen of any whole-number scale. The painter's
// pen and brush are left as they were.
void drawStencil(QPainter& painter, QPoint topLeft, const Stencil& stencil);

// The same for the parts that meet `within` (in the stencil's own
// coordinates) alone, drawn whole: the painter's clip cuts what they show
// outside it.
void drawStencil(QPainter& painter, QPoint topLeft, const Stencil& stencil, const QRegion& within);

} // namespace planibus::pictures
