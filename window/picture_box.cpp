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
    if (shown_.isNull())
        shown_ =
            pictures::toShownImage(drawPicture_(), {controlSize_.width(), controlSize_.height()});
}

void PictureBox::paintEvent(QPaintEvent*) {
    preparePicture();
    QPainter painter(this);
    // Whole-number screen scaling must keep the pixels square and sharp.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(0, 0, shown_);
}

} // namespace planibus::window
