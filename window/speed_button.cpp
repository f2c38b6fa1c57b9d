// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speed_button.h"

#include "qt_pictures.h"

#include <QPainter>
#include <QStyleOptionButton>

namespace planibus::window {

SpeedButton::SpeedButton(const pictures::Bitmap& glyph, QWidget* parent)
    : QAbstractButton(parent), glyph_(pictures::toTransparentPixmap(glyph)) {
    setFocusPolicy(Qt::NoFocus);
}

QSize SpeedButton::sizeHint() const {
    return glyph_.size() + QSize(5, 5);
}

QPoint SpeedButton::glyphOrigin() const {
    const int pressedShift = isDown() ? 1 : 0;
    return {(width() - glyph_.width()) / 2 + pressedShift,
            (height() - glyph_.height()) / 2 + pressedShift};
}

void SpeedButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter, this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawPixmap(glyphOrigin(), glyph_);
}

} // namespace planibus::window
