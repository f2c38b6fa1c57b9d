// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QWindow;

namespace planibus::window {

// Runs `work` once, at the event loop's turn after the window's first frame
// is on the screen (Qt paints and flushes it while it handles the window's
// first expose), so that what no part of that frame shows does not delay it.
void afterFirstFrame(QWindow& window, std::function<void()> work);

} // namespace planibus::window
