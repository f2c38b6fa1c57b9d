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

// The layout was drawn in the comic face, in which the first instruction
// fits consigne's stored width. A wider face standing in for it (DejaVu Sans
// where no comic face is installed) would run the instructions over the
// grid, so it is made smaller until that caption fits again.
int largePixels() {
    const ControlLayout& reference = layoutOf(Controle::consigne);
    const QString caption = QString::fromUtf8(reference.text);
    QFont font = windowFont();
    for (int pixels = largeFontPixels; pixels > windowFontPixels; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).horizontalAdvance(caption) <= reference.rect.width())
            return pixels;
    }
    return windowFontPixels;
}

QFont fontFor(Look look) {
    QFont font = windowFont();
    if (look != Look::WindowFont)
        font.setPixelSize(largePixels());
    font.setBold(look == Look::LargeBold);
    return font;
}

} // namespace planibus::window
