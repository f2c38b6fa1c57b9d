// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line.h"
#include "app/desktop_connection.h"
#include "app/display.h"
#include "app/planibus_version.h"
#include "app/qt_french.h"
#include "app/scale_settings.h"
#include "exercise/generateur.h"
#include "pictures/qt/qt_pictures.h"
#include "window/desktop/after_first_frame.h"
#include "window/desktop/start_up.h"
#include "window/tfm.h"

#include <QApplication>
#include <cstdio>
#include <optional>

// Answers --help and --version, checks that there is a desktop, prepares Qt's settings, then opens
// the window and runs the event loop. The platform and scale settings must come before
// QApplication, which reads them while it is built. The early returns leave before that object
// exists.
int main(int argc, char* argv[]) {
    if (const auto status = planibus::app::answerCommandLine(argc, argv))
        return *status;
    // Copied before QApplication removes the options it recognises, such as -platform, from argv.
    const QStringList arguments = planibus::app::argumentList(argc, argv);
    const planibus::app::DesktopVariables desktop = planibus::app::desktopVariables();
    if (!planibus::app::desktopAvailable(arguments, desktop)) {
        std::fprintf(stderr, "%s\n", planibus::app::noDesktopMessage);
        return 1;
    }
    if (planibus::app::prefersXWayland(arguments, desktop))
        qputenv("QT_QPA_PLATFORM", planibus::app::xWaylandPlatform);

    planibus::app::useWholeNumberScaling();
    // An optional, so that the guard can end right after the connection is made, restoring the
    // previous message handler, rather than last until main returns.
    std::optional<planibus::app::DesktopConnectionGuard> guard(std::in_place);
    QApplication application(argc, argv);
    guard.reset();
    planibus::app::installQtFrench(application);
    QGuiApplication::setDesktopFileName(QString::fromUtf8(planibus::app::appId));

    // Declared before fm, which is given it, and so destroyed after it.
    planibus::GenerateurHorloge generateur;
    planibus::Tfm fm(generateur, planibus::window::showAtStart);
    // The message boxes' icon: nothing of the first screen shows it.
    planibus::window::afterFirstFrame(*fm.windowHandle(), [] {
        QApplication::setWindowIcon(planibus::pictures::applicationQIcon());
    });
    // Ends when fm, the last window, closes.
    return QApplication::exec();
}
