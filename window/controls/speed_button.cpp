// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls/speed_button.h"

#include "pictures/qt/qt_pictures.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

namespace planibus::window {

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
    return glyph().size() + QSize(5, 5);
}

QPoint SpeedButton::glyphOrigin() const {
    const int pressedShift = isDown() ? 1 : 0;
    return {(width() - glyph().width()) / 2 + pressedShift,
            (height() - glyph().height()) / 2 + pressedShift};
}

bool SpeedButton::pairsWith(QElapsedTimer& other) {
    const bool paired = other.isValid() && other.elapsed() <= pairedWithinMs;
    if (paired)
        other.invalidate();
    return paired;
}

void SpeedButton::pressForAssistiveTool() {
    // The pointer still on the button: nothing came between the click and this.
    if (underMouse() && pairsWith(lastMouseClick_))
        return; // the same key's click already counted
    lastToolPress_.start();
    animateClick(); // as Qt's own buttons answer a Press action
}

void SpeedButton::mouseReleaseEvent(QMouseEvent* event) {
    const bool clicks =
        event->button() == Qt::LeftButton && isDown() && hitButton(event->position().toPoint());
    if (clicks && pairsWith(lastToolPress_)) {
        setDown(false); // the same key's Press action already counted
        event->accept();
        return;
    }
    if (clicks)
        lastMouseClick_.start();
    QAbstractButton::mouseReleaseEvent(event);
}

void SpeedButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter, this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawPixmap(glyphOrigin(), glyph());
}

} // namespace planibus::window
