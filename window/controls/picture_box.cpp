// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls/picture_box.h"

#include "pictures/qt/qt_pictures.h"

#include <QPaintEvent>
#include <QPainter>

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

// A 1-bit image is drawn a pixel at a time, its stencil a part at a time, and
// only the parts that meet what is repainted: the stencil costs less however
// little is repainted. Scaled by a fraction, its parts could round otherwise
// than the image's pixels: then only the image is drawn.
bool PictureBox::drawsStencil() const {
    const qreal scale = devicePixelRatio();
    return stencil_ && qFuzzyCompare(scale, qreal(qRound(scale)));
}

void PictureBox::paintEvent(QPaintEvent* event) {
    preparePicture();
    QPainter painter(this);
    // Whole-number screen scaling must keep the pixels square and sharp.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (drawsStencil())
        pictures::drawStencil(painter, QPoint(), *stencil_, event->region());
    else
        painter.drawImage(0, 0, shown_);
}

} // namespace planibus::window
