#include "picture_box.h"

#include "qt_pictures.h"

#include <QPainter>

namespace planibus::window {

PictureBox::PictureBox(const pictures::Bitmap& picture, QSize controlSize, QWidget* parent)
    : QWidget(parent),
      shown_(pictures::toShownPixmap(picture, {controlSize.width(), controlSize.height()})) {
    resize(controlSize);
    setFocusPolicy(Qt::NoFocus);
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Whole-number screen scaling must keep the pixels square and sharp.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawPixmap(0, 0, shown_);
}

} // namespace planibus::window
