// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls/picture_box.h"

#include "pictures/qt/qt_pictures.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

namespace planibus::window {

PictureBox::PictureBox(pictures::Bitmap (*picture)(), QSize controlSize, QWidget* parent)
    : QWidget(parent), drawPicture_(picture), controlSize_(controlSize) {
    resize(controlSize);
    setFocusPolicy(Qt::NoFocus);
}

void PictureBox::preparePicture() {
    if (!shown_.isNull())
        return;
    shown_ = pictures::toShownImage(drawPicture_(), {controlSize_.width(), controlSize_.height()});
    stencil_ = pictures::toStencil(shown_);
}

// A 1-bit image is drawn a pixel at a time, and only where the window
// repaints; its stencil a set bit at a time, but over its whole face however
// little is repainted. The stencil is worth it from about a sixth of the face.
bool PictureBox::stencilPays(const QRegion& repainted) const {
    if (!stencil_)
        return false;
    qint64 area = 0;
    for (const QRect& part : repainted& QRect(QPoint(), shown_.size()))
        area += qint64(part.width()) * part.height();
    return area * stencilBreakEven >= qint64(shown_.width()) * shown_.height();
}

void PictureBox::paintEvent(QPaintEvent* event) {
    preparePicture();
    QPainter painter(this);
    // Whole-number screen scaling must keep the pixels square and sharp.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (stencilPays(event->region())) {
        painter.setPen(stencil_->ink);
        painter.drawPixmap(0, 0, stencil_->bits);
    } else {
        painter.drawImage(0, 0, shown_);
    }
}

} // namespace planibus::window
