// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/e2e/x_session.h"

#include <QGuiApplication>
#include <QTest>
#include <type_traits>

namespace planibus::e2e {

// Runs the Qt Test object Test(const XSession&, QString sessionError) on a
// private X session with `manager` (by default the one PLANIBUS_E2E_WM names)
// on `screens`. The display exists before the application object, which
// connects to it when it is a GUI one, and outlives it: a server gone first
// leaves the connection's memory unfreed, which the leak checker reports.
template <class Test, class Application = QGuiApplication>
int runInSession(int argc, char** argv,
                 const std::optional<WindowManager>& manager = chosenWindowManager(),
                 Screens screens = Screens::one) {
    XSession session(manager.value_or(WindowManager{}), screens);
    const QString sessionError = startChosenSession(session);
    if constexpr (std::is_base_of_v<QGuiApplication, Application>) {
        showThisProcessOn(session);
    }
    int result = 0;
    {
        Application application(argc, argv);
        Test test(session, sessionError);
        result = QTest::qExec(&test, argc, argv);
    }
    session.stop();
    return result;
}

} // namespace planibus::e2e
