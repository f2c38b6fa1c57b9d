// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts.h"

#include <QFontMetrics>
#include <QStringList>

namespace planibus::window {

void installFontFallback() {
    if (!QFont::substitutes(fontFamily).contains(fallbackFontFamily))
        QFont::insertSubstitution(fontFamily, fallbackFontFamily);
}

QFont windowFont() {
    QFont font(fontFamily);
    font.setPixelSize(windowFontPixels);
    return font;
}

// The layout was drawn in the comic face. A wider face standing in for it
// (DejaVu Sans where no comic face is installed) would run the texts out of
// their places, so it is made smaller until the reference caption fits again.
int largePixels(const QString& caption, int width) {
    QFont font = windowFont();
    for (int pixels = largeFontPixels; pixels > windowFontPixels; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).horizontalAdvance(caption) <= width)
            return pixels;
    }
    return windowFontPixels;
}

QFont fontFor(Look look, int largePixels) {
    QFont font = windowFont();
    if (look != Look::WindowFont)
        font.setPixelSize(largePixels);
    font.setBold(look == Look::LargeBold);
    return font;
}

} // namespace planibus::window
