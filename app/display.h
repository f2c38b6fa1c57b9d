// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QStringList>

namespace planibus::app {

// The environment variables that name a desktop to show the window on; an
// unset variable reads as empty.
struct DesktopVariables {
    QByteArray display;        // DISPLAY
    QByteArray waylandDisplay; // WAYLAND_DISPLAY
    QByteArray platform;       // QT_QPA_PLATFORM
    QByteArray sessionType;    // XDG_SESSION_TYPE
    QByteArray currentDesktop; // XDG_CURRENT_DESKTOP
};

// True when the window has somewhere to go: a display named in DISPLAY or
// WAYLAND_DISPLAY, or a platform chosen with QT_QPA_PLATFORM or Qt's own
// -platform option. Without one, Qt would abort with a confusing message.
bool desktopAvailable(const QStringList& arguments, const DesktopVariables& variables);

// True on GNOME's Wayland session with XWayland there (DISPLAY named) and no
// platform chosen by the user: Qt 6.4's Wayland plug-in shows message boxes
// there as loose windows, neither modal to the window nor reached by the keys
// after a click behind them, where on XWayland GNOME shows them as dialogs.
bool prefersXWayland(const QStringList& arguments, const DesktopVariables& variables);

// The platform list prefersXWayland starts Qt on: X11 first, Wayland should
// the X11 plug-in fail.
extern const char* const xWaylandPlatform;

// The program's own values of those variables, read one by one: a copy of the
// whole environment would bring in code nothing else at start runs.
DesktopVariables desktopVariables();

// The one line that tells a user started without a desktop what is wrong.
extern const char* const noDesktopMessage;

} // namespace planibus::app
