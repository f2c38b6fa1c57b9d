// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pictures/bitmap.h"

#include <QAbstractButton>
#include <QElapsedTimer>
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
    bool glyphReady() const { return !glyph_.isNull(); }

    // A press asked for by an assistive tool (its Press action). For one key
    // of the pupil's, a screen reader may both click the button with the
    // pointer and, unsure the pointer got there, ask for the Press action:
    // a mouse click and a Press action that land within `pairedWithinMs` of
    // each other, the pointer still on the button, count as one click. Two
    // clicks, or two Press actions, stay two.
    void pressForAssistiveTool();

    static constexpr int pairedWithinMs = 250;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const QPixmap& glyph() const;
    // Where the glyph's top-left corner is drawn, in the button's coordinates.
    QPoint glyphOrigin() const;

    pictures::Bitmap (*drawGlyph_)();
    mutable QPixmap glyph_; // null until first needed

    // True, and forgotten, when `other` happened within pairedWithinMs.
    static bool pairsWith(QElapsedTimer& other);

    QElapsedTimer lastMouseClick_;
    QElapsedTimer lastToolPress_;
};

} // namespace planibus::window
