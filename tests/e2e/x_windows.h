// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

namespace planibus::e2e {

class XSession;

// Top-level windows as the X server and the window manager tell them (xwininfo,
// xprop, xrandr). Windows are named by their decimal id, as xdotool gives it.

// The program's windows that are mapped now.
QStringList mappedWindowsOf(const XSession& session, qint64 pid);

bool isMapped(const XSession& session, const QString& window);

// The client area on the screen, grown by the frame the manager says it drew
// (_NET_FRAME_EXTENTS; none where it says nothing).
std::optional<QRect> frameGeometry(const XSession& session, const QString& window);

// The managed windows from the bottom of the stack to its top.
QStringList stackingOrder(const XSession& session);

// The window the manager holds active, or empty.
QString activeWindow(const XSession& session);

// Sets the screen to `size` with RandR, as plugging in a projector does.
bool resizeScreen(const XSession& session, QSize size, QString* error);

// Asks the manager to roll the window up to its title bar, as its shade
// button does (wmctrl asks as a pager would).
bool rollUp(const XSession& session, const QString& window);

// Asks the manager to maximise the window or to restore it, as its title
// bar's button does (wmctrl asks as a pager would).
bool setMaximised(const XSession& session, const QString& window, bool maximised);

// Turns the RandR output off, as unplugging its screen does.
bool turnOff(const XSession& session, const QString& output);

// Each value a window's property takes from its start on, as `xprop -spy`
// prints it, one line a change.
class PropertyWatch {
public:
    PropertyWatch(const XSession& session, const QString& window, const QString& property);
    ~PropertyWatch();
    PropertyWatch(const PropertyWatch&) = delete;
    PropertyWatch& operator=(const PropertyWatch&) = delete;

    QStringList valuesSoFar();

private:
    QProcess* spy_;
    QStringList values_;
};

} // namespace planibus::e2e
