// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speed_button.h"

#include "qt_pictures.h"

#include <QPainter>
#include <QStyleOptionButton>

namespace planibus::window {

// Paints a raised or sunken panel with a glyph centred on it. Measuring and painting both go
// through glyph(), which calls the function given here on first need and keeps the pixmap.
SpeedButton::SpeedButton(pictures::Bitmap (*glyph)(), QWidget* parent)
    : QAbstractButton(parent), drawGlyph_(glyph) {
    setFocusPolicy(Qt::NoFocus);
}

const QPixmap& SpeedButton::glyph() const {
    if (glyph_.isNull())
        glyph_ = pictures::toTransparentPixmap(drawGlyph_());
    return glyph_;
}

QSize SpeedButton::sizeHint() const {
    // A 16 by 16 glyph gives a button of 21 by 21.
    return glyph().size() + QSize(5, 5);
}

QPoint SpeedButton::glyphOrigin() const {
    // With width 21 and a glyph 16 wide, x is 5 / 2 = 2, or 3 while pressed.
    const int pressedShift = isDown() ? 1 : 0;
    return {(width() - glyph().width()) / 2 + pressedShift,
            (height() - glyph().height()) / 2 + pressedShift};
}

void SpeedButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    // initFrom() knows nothing of the button being down, so the state is added here.
    option.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter, this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawPixmap(glyphOrigin(), glyph());
}

} // namespace planibus::window
