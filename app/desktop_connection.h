// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace planibus::app {

// Guards the application object's connection to the desktop. A display that
// is named but cannot be reached (a closed X server, a Wayland socket with no
// compositor behind it) makes Qt print several English lines and abort; while
// a guard lives, Qt's messages are held back, and if Qt gives up, the program
// prints its own French line and ends with status 1 instead. When the guard
// ends, the messages it held are passed on as Qt would have printed them.
class DesktopConnectionGuard {
public:
    DesktopConnectionGuard();
    ~DesktopConnectionGuard();
    DesktopConnectionGuard(const DesktopConnectionGuard&) = delete;
    DesktopConnectionGuard& operator=(const DesktopConnectionGuard&) = delete;
};

} // namespace planibus::app
