// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QWidget>
#include <vector>

namespace planibus::window {

// Controls shown by a handler, told of the pointer once. Qt asks the X server
// where the pointer is at every control shown, a round trip each, to send an
// enter event to one that appears under it; as when a parent shows its own
// children, the controls shown here skip that, and tellPointer() does it once
// for all of them, before the handler's changes reach the screen.
class PointerCrossings {
public:
    // Shows `control`, a child of `parent`, without asking where the pointer is.
    static void showWithoutAsking(QWidget& parent, QWidget& control);

    void show(QWidget& parent, QWidget& control);
    // A control shown since the last call, and still visible, that lies under
    // the pointer gets its enter event (and the control it covers its leave).
    void tellPointer();

private:
    std::vector<QPointer<QWidget>> shown_;
};

} // namespace planibus::window
