// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace planibus::window {

// The title a program file gives itself: its name without folder, cut at the
// first full stop, every character after the first in lower case
// ("/opt/PLANIBUS.EXE" gives "Planibus"). A name starting with a full stop
// keeps its whole name rather than give an empty title.
QString titleFromFile(const QString& filePath);

// The title of the running program file, so a renamed copy shows its own name.
QString applicationTitle();

} // namespace planibus::window
