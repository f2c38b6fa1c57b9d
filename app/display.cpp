// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/display.h"

#include <algorithm>

namespace planibus::app {

namespace {

// Decides from the environment and the arguments whether a window can be shown at all, and whether
// Qt should try X11 before Wayland. Both decisions work only on the argument list and a
// DesktopVariables snapshot passed in by the caller. A platform the user chose, by QT_QPA_PLATFORM
// or by option, allows the start and rules out the X11 preference.
bool choosesPlatform(const QStringList& arguments) {
    // As Qt reads it: "-platform NAME" or "--platform NAME", the program's
    // own name first.
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        // The loop stops before the last argument, so a trailing "-platform" with no name after it
        // does not count.
        const QString& a = arguments[i];
        if (a == QLatin1String("-platform") || a == QLatin1String("--platform"))
            return true;
    }
    return false;
}

// XDG_CURRENT_DESKTOP is a list: "GNOME", "ubuntu:GNOME", "GNOME-Classic:GNOME".
bool namesGnome(const QByteArray& currentDesktop) {
    // Whole entries are compared: "GNOME-Classic" alone does not match, but "GNOME-Classic:GNOME"
    // does, by its second entry.
    const QList<QByteArray> desktops = currentDesktop.split(':');
    return std::any_of(desktops.begin(), desktops.end(), [](const QByteArray& desktop) {
        return desktop.compare("GNOME", Qt::CaseInsensitive) == 0;
    });
}

} // namespace

DesktopVariables desktopVariables() {
    return {qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"), qgetenv("QT_QPA_PLATFORM"),
            qgetenv("XDG_SESSION_TYPE"), qgetenv("XDG_CURRENT_DESKTOP")};
}

const char* const xWaylandPlatform = "xcb;wayland";

bool prefersXWayland(const QStringList& arguments, const DesktopVariables& variables) {
    const bool wayland = !variables.waylandDisplay.isEmpty() || variables.sessionType == "wayland";
    return wayland && namesGnome(variables.currentDesktop) && !variables.display.isEmpty() &&
           variables.platform.isEmpty() && !choosesPlatform(arguments);
}

const char* const noDesktopMessage =
    "planibus : aucun bureau graphique (DISPLAY et WAYLAND_DISPLAY sont vides) ; "
    "lancez Planibus depuis une session graphique.";

bool desktopAvailable(const QStringList& arguments, const DesktopVariables& variables) {
    return !variables.display.isEmpty() || !variables.waylandDisplay.isEmpty() ||
           !variables.platform.isEmpty() || choosesPlatform(arguments);
}

} // namespace planibus::app
