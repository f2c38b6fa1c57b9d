// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace planibus::window {

// Lets assistive tools follow a marker on the grid: its description is the
// node it stands on, in the exercise's notation ("(3;-2)"), or empty off the
// nodes. Tools are told whenever it changes.
void describeGridPlace(QWidget& marker);

// Has assistive tools see the program's own kinds of object for what they
// are: `mainWindow` a window rather than a plain client area, the announcer a
// notification, a picture box a graphic, a speed button a button with one
// Press action. Call before any of them is first asked for; the one factory
// answering for them all is installed at the first call.
void presentToAssistiveTools(QWidget& mainWindow);

} // namespace planibus::window
