// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <initializer_list>

namespace planibus::window {

inline constexpr const char* fontFamily = "Comic Sans MS";
inline constexpr const char* fallbackFontFamily = "Comic Neue"; // Debian's fonts-comic-neue
inline constexpr int windowFontPixels = 13;
inline constexpr int largeFontPixels = 16;

// The font of a control; all use the window's family.
enum class Look {
    WindowFont, // inherited from the window
    Large,      // largePixels high (16 in the comic face)
    LargeBold,  // the same, bold
    LargeRed,   // the same, in pure red
};

// Lets the comic face stand in for "Comic Sans MS" where that is not
// installed. Safe to call more than once.
void installFontFallback();

// The window's font: the comic family, 13 pixels high whatever the screen's
// resolution, so the stored layout fits it.
QFont windowFont();

// The pixel size of the large looks: 16, or less for a stand-in face wider
// than the comic one, so that `caption` still fits in `width` pixels as it
// does in the comic face (never less than the window font's 13).
int largePixels(const QString& caption, int width);

// The font a control of this look sets for itself (WindowFont: the window's),
// its large looks `largePixels` high.
QFont fontFor(Look look, int largePixels = largeFontPixels);

// Draws each of `texts` once in `font`, off the screen, so that its glyphs are
// ready before a label first shows it: at the screen's `devicePixelRatio`,
// whose glyphs are cached apart from the unscaled ones.
void drawAheadOfTime(const QFont& font, std::initializer_list<const char*> texts,
                     qreal devicePixelRatio);

} // namespace planibus::window
