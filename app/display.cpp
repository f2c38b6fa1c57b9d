// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display.h"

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

// The variables that name a desktop to show the window on.
constexpr const char* desktopVariableNames[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};

bool isSet(const QProcessEnvironment& environment, const char* name) {
    return !environment.value(QString::fromLatin1(name)).isEmpty();
}

} // namespace

QProcessEnvironment desktopVariables() {
    QProcessEnvironment variables;
    for (const char* name : desktopVariableNames) {
        if (qEnvironmentVariableIsSet(name))
            variables.insert(QString::fromLatin1(name), qEnvironmentVariable(name));
    }
    return variables;
}

const char* const noDesktopMessage =
    "planibus : aucun bureau graphique (DISPLAY et WAYLAND_DISPLAY sont vides) ; "
    "lancez Planibus depuis une session graphique.";

bool desktopAvailable(const QStringList& arguments, const QProcessEnvironment& environment) {
    for (const char* name : desktopVariableNames) {
        if (isSet(environment, name))
            return true;
    }
    return choosesPlatform(arguments);
}

} // namespace planibus::app
