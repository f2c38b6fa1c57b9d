#pragma once

#include "layout.h"

#include <QFont>

namespace planibus::window {

// Lets the comic face stand in for "Comic Sans MS" where that is not
// installed. Safe to call more than once.
void installFontFallback();

// The window's font: the comic family, 13 pixels high whatever the screen's
// resolution, so the stored layout fits it.
QFont windowFont();

// The pixel size of the large looks: 16, or less for a stand-in face wider
// than the comic one, so the stored layout still holds its texts.
int largePixels();

// The font a control of this look sets for itself (WindowFont: the window's).
QFont fontFor(Look look);

} // namespace planibus::window
