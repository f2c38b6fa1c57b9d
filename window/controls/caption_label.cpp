// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls/caption_label.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <algorithm>

namespace planibus::window {

namespace {

// The size of one line of `caption` in `font`; an empty one measures as a space.
QSize fittedSize(const QString& caption, const QFont& font) {
    const QFontMetrics metrics(font);
    // Measuring a space keeps the width of an empty caption above zero.
    const QString measured = caption.isEmpty() ? QStringLiteral(" ") : caption;
    return {metrics.horizontalAdvance(measured), metrics.height()};
}

} // namespace

CaptionLabel::CaptionLabel(Sizing sizing, QWidget* parent) : QLabel(parent), sizing_(sizing) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(0);
    setIndent(0);
    // fittedSize measures a single line, so a label that fits its text must not wrap; only the
    // fixed box breaks its words.
    setWordWrap(sizing == Sizing::FixedBox);
    setFocusPolicy(Qt::NoFocus);
}

void CaptionLabel::setCaption(const QString& caption) {
    setText(caption);
    // Set after the text and before the fit, which reads text(). Until then a font change measures
    // nothing.
    captioned_ = true;
    fit();
}

void CaptionLabel::setVisible(bool visible) {
    // Pays the resize that fit() put off while the label was hidden, once, however many captions
    // were set meanwhile.
    if (visible && fitWhenShown_)
        resizeToCaption(); // before it shows, so it shows at its size
    QLabel::setVisible(visible);
}

void CaptionLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange && captioned_)
        fit();
}

void CaptionLabel::keepDrawn(const QStringList& captions) {
    Q_ASSERT(autoFillBackground());
    for (const QString& caption : captions) {
        Q_ASSERT(!caption.contains(u'&'));
        // The reference holds only until the next emplace_back, which may move the elements, so
        // each drawing is finished within its own turn.
        Drawing& drawing = kept_.emplace_back();
        drawing.caption = caption;
        draw(drawing);
    }
}

void CaptionLabel::paintEvent(QPaintEvent* event) {
    // Found by the exact caption; one that was never kept is left to QLabel.
    const auto kept = std::ranges::find(kept_, text(), &Drawing::caption);
    if (kept == kept_.end()) {
        QLabel::paintEvent(event);
        return;
    }
    if (!isCurrent(*kept))
        draw(*kept);
    QPainter(this).drawPixmap(0, 0, kept->pixels);
}

QSize CaptionLabel::sizeFor(const QString& caption) const {
    // A kept caption need not be the one showing, so a self-sizing label measures it instead of
    // taking its present size.
    return sizing_ == Sizing::FitsText ? fittedSize(caption, font()) : size();
}

CaptionLabel::Appearance CaptionLabel::appearance() const {
    return {font(), palette().color(foregroundRole()), palette().color(backgroundRole()),
            isEnabled(), devicePixelRatio()};
}

bool CaptionLabel::isCurrent(const Drawing& drawing) const {
    return drawing.drawnWith == appearance() &&
           drawing.pixels.deviceIndependentSize() == QSizeF(size());
}

void CaptionLabel::draw(Drawing& drawing) const {
    drawing.drawnWith = appearance();
    const QSize size = sizeFor(drawing.caption);
    // The pixmap is made in device pixels and tagged with the scale: a caption of 100 by 20 at
    // scale 2 takes 200 by 40, yet is painted and compared as 100 by 20.
    drawing.pixels = QPixmap(size * drawing.drawnWith.scale);
    drawing.pixels.setDevicePixelRatio(drawing.drawnWith.scale);
    drawing.pixels.fill(drawing.drawnWith.background);
    QPainter painter(&drawing.pixels);
    painter.setFont(font());
    drawCaption(painter, drawing.caption, size);
}

// As QLabel draws a plain caption without '&': the style's item text, in the
// direction of the caption's own script.
void CaptionLabel::drawCaption(QPainter& painter, const QString& caption, QSize size) const {
    const Qt::LayoutDirection direction =
        caption.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const int flags =
        int(QStyle::visualAlignment(direction, alignment())) | (wordWrap() ? Qt::TextWordWrap : 0) |
        (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
    style()->drawItemText(&painter, QRect(QPoint(), size), flags, palette(), isEnabled(), caption,
                          foregroundRole());
}

void CaptionLabel::fit() {
    if (sizing_ != Sizing::FitsText)
        return;
    // Tells of the label's own state: one that is hidden only because its parent is gets resized
    // at once.
    if (isHidden())
        fitWhenShown_ = true;
    else
        resizeToCaption();
}

void CaptionLabel::resizeToCaption() {
    // Cleared first, so that the next showing does not measure the same caption again.
    fitWhenShown_ = false;
    resize(fittedSize(text(), font()));
}

} // namespace planibus::window
