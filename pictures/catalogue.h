// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pictures/bitmap.h"

// Every picture the program shows, drawn in code. No toolkit here: qt_pictures.h
// turns them into Qt images.
namespace planibus::pictures {

Bitmap grid();                      // repere: 496 x 496, 1 bit per pixel
Bitmap pointCross();                // pt: 20 x 20, 1 bit per pixel
Bitmap correctionCross();           // corr: 20 x 20, 4 bits per pixel, red on black
Bitmap upGlyph();                   // haut
Bitmap downGlyph();                 // bas
Bitmap leftGlyph();                 // gauche
Bitmap rightGlyph();                // droite
Bitmap verticalReflectionGlyph();   // symv
Bitmap horizontalReflectionGlyph(); // symh
Bitmap windowIcon();                // title bar of the main window, 32 x 32
Bitmap applicationIcon();           // program and taskbar, 32 x 32

// The colour that lets what lies behind show through: white for a 1-bit
// picture, otherwise the colour of the bottom-left pixel. The two icons have
// none: they are shown with every pixel opaque.
Colour transparentColour(const Bitmap& picture);

// The size a picture is shown at in a control: shrunk proportionally to fit
// (truncated to whole pixels), never enlarged. Drawn from the control's corner.
// Sizes are not negative.
Size shownSize(Size picture, Size control);

} // namespace planibus::pictures
