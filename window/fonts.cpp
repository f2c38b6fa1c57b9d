#include "fonts.h"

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

QFont fontFor(Look look) {
    QFont font = windowFont();
    if (look != Look::WindowFont)
        font.setPixelSize(largeFontPixels);
    font.setBold(look == Look::LargeBold);
    return font;
}

} // namespace planibus::window
