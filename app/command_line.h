// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>
#include <optional>

namespace planibus::app {

enum class StartRequest { Run, ShowHelp, ShowVersion };

// What the command line asks for. Only --help (-h) and --version (-v) mean
// anything; every other argument is ignored, and Qt's
// own options (-platform, -style, -reverse...) are left to the application.
StartRequest startRequest(const QStringList& arguments);

// The program's arguments, its own name first, as Qt reads them.
QStringList argumentList(int argc, char** argv);

// Prints the help or the version and gives the exit status, or gives nothing
// when the program is to run (then at no cost: no application object is made).
// Needs no display.
std::optional<int> answerCommandLine(int& argc, char** argv);

} // namespace planibus::app
