// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/display.h"

namespace planibus::app {

namespace {

bool choosesPlatform(const QStringList& arguments) {
    // As Qt reads it: "-platform NAME" or "--platform NAME", the program's
    // own name first.
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QLatin1String("-platform") || a == QLatin1String("--platform"))
            return true;
    }
    return false;
}

} // namespace

DesktopVariables desktopVariables() {
    return {qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"), qgetenv("QT_QPA_PLATFORM")};
}

const char* const noDesktopMessage =
    "planibus : aucun bureau graphique (DISPLAY et WAYLAND_DISPLAY sont vides) ; "
    "lancez Planibus depuis une session graphique.";

bool desktopAvailable(const QStringList& arguments, const DesktopVariables& variables) {
    return !variables.display.isEmpty() || !variables.waylandDisplay.isEmpty() ||
           !variables.platform.isEmpty() || choosesPlatform(arguments);
}

} // namespace planibus::app
