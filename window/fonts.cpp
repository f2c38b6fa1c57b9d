// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/fonts.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <algorithm>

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

void drawAheadOfTime(const QFont& font, std::initializer_list<const char*> texts,
                     qreal devicePixelRatio) {
    const QFontMetrics metrics(font);
    for (const char* text : texts) {
        const QString caption = QString::fromUtf8(text);
        const QSize size(std::max(1, metrics.horizontalAdvance(caption)), metrics.height());
        // The window's own pixel format, so the glyphs cached are those it draws.
        QImage scratch((QSizeF(size) * devicePixelRatio).toSize(), QImage::Format_RGB32);
        scratch.setDevicePixelRatio(devicePixelRatio);
        // Blending the glyphs reads the pixels below them: they must be set.
        scratch.fill(Qt::white);
        QPainter painter(&scratch);
        painter.setFont(font);
        painter.drawText(0, metrics.ascent(), caption);
    }
}

} // namespace planibus::window
