// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_box.h"

#include "qt_pictures.h"

#include <QAccessibleWidget>
#include <QPainter>

namespace planibus::window {

namespace {

QAccessibleInterface* graphicFor(const QString& className, QObject* object) {
    if (className == QLatin1String(PictureBox::staticMetaObject.className()) &&
        object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    return nullptr;
}

} // namespace

void PictureBox::presentAsGraphics() {
    static const bool installed = [] {
        QAccessible::installFactory(graphicFor);
        return true;
    }();
    (void)installed;
}

PictureBox::PictureBox(pictures::Bitmap (*picture)(), QSize controlSize, QWidget* parent)
    : QWidget(parent), drawPicture_(picture), controlSize_(controlSize) {
    resize(controlSize);
    setFocusPolicy(Qt::NoFocus);
    presentAsGraphics();
}

void PictureBox::preparePicture() {
    if (!shown_.isNull() || stencil_)
        return;
    shown_ = pictures::toShownImage(drawPicture_(), {controlSize_.width(), controlSize_.height()});
    // A 1-bit image is drawn a pixel at a time; its stencil a set bit at a
    // time, the grid's whole face in a tenth of the time.
    stencil_ = pictures::toStencil(shown_);
    if (stencil_)
        shown_ = QImage();
}

void PictureBox::paintEvent(QPaintEvent*) {
    preparePicture();
    QPainter painter(this);
    // Whole-number screen scaling must keep the pixels square and sharp.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (stencil_) {
        painter.setPen(stencil_->ink);
        painter.drawPixmap(0, 0, stencil_->bits);
    } else {
        painter.drawImage(0, 0, shown_);
    }
}

} // namespace planibus::window
