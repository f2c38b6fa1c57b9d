// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercise/ecran.h"

#include <QPoint>
#include <QRect>
#include <QString>

// Where the window puts its controls, in layout pixels (the client area as laid
// out, unscrolled), read from the stored layout the build writes as JSON
// (PLANIBUS_LAYOUT_FILE, by window/tools), and the places that follow from it.
namespace planibus::e2e::layout {

// Empty once the file is read (the first call to any of these reads it), else
// why it cannot be; until it can, every rectangle and place is empty.
QString readError();

// The control's stored rectangle; a self-sizing label's width is only the one
// it starts with.
QRect of(Controle control);

// Whether the stored rectangle of some control holds `point`.
bool anyControlCovers(QPoint point);

// The grid picture stands at its own size from repere's top-left corner.
QPoint gridPictureCorner();

// Point A's cross, as pt shows it: its 20 x 20 picture shrunk to pt's square.
int crossSide();
QPoint crossOnOrigin();
QPoint letterAtStart();

// The grid node (x;y) as the corner of a cross standing on it: the marker
// moves by whole grid steps from the origin.
QPoint crossOnNode(int x, int y);
// Where the letter stands from its cross once A has been moved.
QPoint letterFromCross();

// The part of rep left of coord: there only the edit box can be drawn.
QRect repLeftOfCoord();

// Spots no control covers, where the window colour shows: the corner of the
// layout above and left of every control, and the margin of repere beyond the
// grid picture.
QPoint bareWindow();
QPoint repereMargin();

} // namespace planibus::e2e::layout
