// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>
#include <QMessageBox>

namespace planibus::window {

// The box of ShowMessage: the text without icon, wrapped at half the screen's
// width, a single "OK" (also pressed by Enter and Escape, and by the close
// box), a fixed size, and its frame centred on the screen.
class MessageBox final : public QMessageBox {
public:
    // The desktop frames the box only once it is shown, so its frame is
    // taken to be like `frameEstimate` (the main window's) for centring.
    MessageBox(const QString& text, const QString& title, const QMargins& frameEstimate);

    // The widest the text runs before it wraps: half the screen's width.
    int wrapWidth() const;

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void centreOnScreen();

    QMargins frameEstimate_;
    bool placedByDesktop_ = true; // until centred once its real frame is known
};

// Shows the box application-modal and returns once it is closed; while it is
// up the rest of the program takes no input but still repaints.
void showMessage(const QString& text, const QString& title, const QMargins& frameEstimate);

} // namespace planibus::window
