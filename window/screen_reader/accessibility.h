// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace planibus::window {

// Lets assistive tools follow a marker on the grid: its description is the
// node it stands on, in the exercise's notation ("(3;-2)"), or empty off the
// nodes. Tools are told whenever it changes.
void describeGridPlace(QWidget& marker);

// Makes the main window report itself as a window rather than as a plain
// client area. Call before the window is first asked for.
void reportAsWindow(QWidget& mainWindow);

} // namespace planibus::window
