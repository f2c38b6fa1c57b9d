// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

namespace planibus::e2e {

class XSession;

struct XdotoolResult {
    bool succeeded = false;
    QString output;
    QString error;
};

// Runs xdotool on the session's display; gives up after a few seconds.
XdotoolResult runXdotool(const XSession& session, const QStringList& arguments);

// The ids of the visible windows titled exactly `title`, waiting up to
// `timeoutMs` for at least one.
QStringList waitForWindows(const XSession& session, const QString& title, int timeoutMs);

// The ids of the windows whose X11 class (the second part of WM_CLASS) is
// `windowClass`, ignoring case as docks do.
QStringList windowsOfClass(const XSession& session, const QString& windowClass);

// The titles of all visible windows, to tell what showed up instead.
QStringList visibleWindowTitles(const XSession& session);

// Where the window's client area starts on the screen, and its size (frame excluded).
std::optional<QPoint> clientOrigin(const XSession& session, const QString& window);
std::optional<QSize> clientSize(const XSession& session, const QString& window);

// Real pointer events, as a user's.
bool movePointer(const XSession& session, QPoint screenPoint);
bool clickAt(const XSession& session, QPoint screenPoint);

} // namespace planibus::e2e
