// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QCoreApplication;

namespace planibus::app {

// Gives Qt's own French texts (the edit box's menu, standard dialogs, the
// command-line help) whatever the locale, since the whole program speaks
// French; they are read from their file when Qt first asks for one. False
// when they are not installed (Debian's qt6-translations-l10n): Qt's texts
// then stay English.
bool installQtFrench(QCoreApplication& application);

} // namespace planibus::app
