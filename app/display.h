// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProcessEnvironment>
#include <QStringList>

namespace planibus::app {

// True when the window has somewhere to go: a display named in DISPLAY or
// WAYLAND_DISPLAY, or a platform chosen with QT_QPA_PLATFORM or Qt's own
// -platform option. Without one, Qt would abort with a confusing message.
bool desktopAvailable(const QStringList& arguments, const QProcessEnvironment& environment);

// The program's own values of the variables desktopAvailable() reads: a copy
// of those few rather than of the whole environment.
QProcessEnvironment desktopVariables();

// The one line that tells a user started without a desktop what is wrong.
extern const char* const noDesktopMessage;

} // namespace planibus::app
