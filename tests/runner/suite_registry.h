// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The suites of a test program, by name (test_runner.h registers them).

#include <QString>

namespace planibus::test {

using SuiteMain = int (*)(int argc, char** argv);

// Registers `main` as the suite of the source file `file` (its __FILE__).
class SuiteRegistration {
public:
    SuiteRegistration(const char* file, SuiteMain main);
};

// The suite the program runs: what a test that starts its own program again
// names first.
QString runningSuite();

} // namespace planibus::test
