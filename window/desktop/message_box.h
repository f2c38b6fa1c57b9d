// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/screen_reader/focus_hand_back.h"

#include <QMargins>
#include <QMessageBox>
#include <memory>

class QScreen;

namespace planibus::window {

class KeptUnrolled;

// The box of ShowMessage: the text without icon, wrapped at half the screen's
// width, a single "OK" (also pressed by Enter and Escape, and by the close
// box), a fixed size, and its frame centred on the screen that holds the
// window it speaks for. It belongs to that window, so the desktop keeps it
// above it, and it follows the screen when the window moves to another or the
// screen's size changes. Minimised, it takes its window down with it, and
// comes back with it; rolled up to its title bar, it is unrolled at once.
class MessageBox final : public QMessageBox {
public:
    MessageBox(const QString& text, const QString& title, QWidget& owner);
    ~MessageBox() override;

    // From the moment the box hides, focus changes are held from assistive
    // tools until the caller lets go of the hold.
    std::unique_ptr<HeldFocusChanges> takeClosingHold() { return std::move(closingHold_); }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The widest the text runs before it wraps: half the owner's screen's width.
    int wrapWidth() const;
    void fitText();
    void fitToScreen();
    void watchScreen(QScreen* screen);
    void followOwnerScreen();
    QScreen* ownerScreen() const;
    void centreOnScreen(const QMargins& frame);
    void centreOnceFramed();
    QSize ownSize() const;
    void comeBack();
    void holdOwnerFocus(bool held);

    QMargins frameEstimate_; // the owner's frame, until the box has its own
    QMargins placedWith_;    // the frame the last centring counted on
    QMetaObject::Connection screenGeometry_;
    std::unique_ptr<HeldFocusChanges> closingHold_;
    std::unique_ptr<KeptUnrolled> keptUnrolled_;
};

// Shows the box application-modal over `owner` and returns once it is closed;
// while it is up the rest of the program takes no input but still repaints.
// Focus changes, from the box's closing on, are held from assistive tools
// while the returned hold lives (why: ScreenReaderLink::boxClosed).
[[nodiscard]] std::unique_ptr<HeldFocusChanges> showMessage(const QString& text,
                                                            const QString& title, QWidget& owner);

} // namespace planibus::window
