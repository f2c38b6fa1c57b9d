// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace planibus::window {

// Gives the window its restored place on the primary screen (696 x 480 with
// its frame, top-left corner at 192, 114 from the screen's) and shows it
// maximised. Restored, it takes that place on the screen it was maximised on.
// The frame's size is known only once the desktop has framed the window, so
// the restored place and size are corrected the first time it is restored.
void showAtStart(QWidget& mainWindow);

} // namespace planibus::window
