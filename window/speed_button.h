// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "bitmap.h"

#include <QAbstractButton>
#include <QPixmap>

namespace planibus::window {

// A glyph button worked by the mouse alone: it never takes the keyboard focus,
// clicks when the left button is released over it (every press counts, so a
// double click is two clicks), and looks sunken while pressed, its centred
// glyph shifted one pixel right and down.
// The glyph is drawn and made a pixmap when the button is first painted or
// measured, so a button still hidden at start costs nothing for it.
class SpeedButton final : public QAbstractButton {
    Q_OBJECT

public:
    SpeedButton(pictures::Bitmap (*glyph)(), QWidget* parent);

    QSize sizeHint() const override;

    // Draws the glyph now, ahead of the first paint.
    void prepareGlyph() const { (void)glyph(); }

    // Where the glyph's top-left corner is drawn, in the button's coordinates.
    QPoint glyphOrigin() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QPixmap& glyph() const;

    pictures::Bitmap (*drawGlyph_)();
    mutable QPixmap glyph_; // null until first needed
};

} // namespace planibus::window
