// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>

namespace planibus::window {

// A push button of the window. It takes the focus when clicked or tabbed to;
// Enter or Space presses it while it has the focus, and the arrow keys move
// the focus on (Down and Right) or back (Up and Left). It is never a default
// button, so Enter elsewhere does nothing.
class PushButton final : public QPushButton {
public:
    PushButton(const QString& text, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace planibus::window
