// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Each test file registers its Qt Test class as a suite named after the file
// (tst_focus.cpp: tst_focus), and its folder's one test program runs the suite
// its first argument names, passing the rest on to Qt Test:
//   planibus_window_tests tst_focus -v2 tabReachesTheControlsInOrder
// One program per folder links and compiles its kit once for all its suites.

#include "tests/runner/suite_registry.h"

#include <QApplication>
#include <QTest>

// What QTEST_MAIN and QTEST_GUILESS_MAIN do, as the file's suite.
#define PLANIBUS_TEST_SUITE_ON(TestObject, Application)                                            \
    static int planibusRun##TestObject(int argc, char** argv) {                                    \
        Application application(argc, argv);                                                       \
        application.setAttribute(Qt::AA_Use96Dpi, true);                                           \
        TestObject test;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }                                                                                              \
    static const ::planibus::test::SuiteRegistration planibusSuite##TestObject(                    \
        __FILE__, planibusRun##TestObject)

// Widgets (every test program links them, cmake/Tests.cmake).
#define PLANIBUS_TEST_MAIN(TestObject) PLANIBUS_TEST_SUITE_ON(TestObject, QApplication)
// No GUI, as for the logic.
#define PLANIBUS_TEST_GUILESS_MAIN(TestObject) PLANIBUS_TEST_SUITE_ON(TestObject, QCoreApplication)
// A suite that sets up its application itself: int function(int argc, char** argv).
#define PLANIBUS_TEST_OWN_MAIN(function)                                                           \
    static const ::planibus::test::SuiteRegistration planibusSuite##function(__FILE__, function)
