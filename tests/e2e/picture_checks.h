// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pictures/bitmap.h"
#include "tests/e2e/screen_layout.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QStringList>

// Checks of the pictures as the screen shows them. Each returns the problems it
// found, one plain sentence each: empty when all is as it should be.
namespace planibus::e2e {

using Problems = QStringList;

// Every pixel of the grid picture at its place: black shows black, white shows
// the window colour. Where another control is drawn over the grid (point A's
// cross and letter), only the black pixels are checked.
Problems gridProblems(const ScreenLayout& screen, const QList<QRect>& drawnOver);

// A few grid pixels known by heart (origin, axes, plus signs, a digit), so the
// check does not rest only on the drawing code it checks.
Problems fixedGridPixelProblems(const ScreenLayout& screen);

// Both strokes of point A's 17 x 17 cross are black from the corner `corner`.
bool crossStandsAt(const ScreenLayout& screen, QPoint corner);

// The grid nodes (x;y) that have a cross standing on them.
QList<QPoint> nodesWithACross(const ScreenLayout& screen);

// The cross on the origin: shrunk to 17 x 17, white shown as transparent.
Problems crossOnOriginProblems(const ScreenLayout& screen);

// Dark pixels of `area` where the grid picture is white: drawing of some other
// control, such as point A's letter.
int darkPixelsOverWhiteGrid(const ScreenLayout& screen, QRect area);

// A speed button's glyph, centred at its own 20 x 20 size: every pixel but the
// transparent ones in its exact colour.
Problems glyphProblems(const ScreenLayout& screen, QRect button, const pictures::Bitmap& glyph,
                       const QString& name);

// The first rows of the up and down glyphs, known by heart.
Problems fixedGlyphPixelProblems(const ScreenLayout& screen, QRect up, QRect down);

} // namespace planibus::e2e
