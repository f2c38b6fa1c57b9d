// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls/caption_label.h"

#include <QEvent>
#include <QFontMetrics>

namespace planibus::window {

namespace {

// The size of one line of `caption` in `font`; an empty one measures as a space.
QSize fittedSize(const QString& caption, const QFont& font) {
    const QFontMetrics metrics(font);
    const QString measured = caption.isEmpty() ? QStringLiteral(" ") : caption;
    return {metrics.horizontalAdvance(measured), metrics.height()};
}

} // namespace

CaptionLabel::CaptionLabel(Sizing sizing, QWidget* parent) : QLabel(parent), sizing_(sizing) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(0);
    setIndent(0);
    setWordWrap(sizing == Sizing::FixedBox);
    setFocusPolicy(Qt::NoFocus);
}

void CaptionLabel::setCaption(const QString& caption) {
    setText(caption);
    captioned_ = true;
    fit();
}

void CaptionLabel::setVisible(bool visible) {
    if (visible && fitWhenShown_)
        resizeToCaption(); // before it shows, so it shows at its size
    QLabel::setVisible(visible);
}

void CaptionLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange && captioned_)
        fit();
}

void CaptionLabel::fit() {
    if (sizing_ != Sizing::FitsText)
        return;
    if (isHidden())
        fitWhenShown_ = true;
    else
        resizeToCaption();
}

void CaptionLabel::resizeToCaption() {
    fitWhenShown_ = false;
    resize(fittedSize(text(), font()));
}

} // namespace planibus::window
