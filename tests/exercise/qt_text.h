// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

// Qt Test prints QString and QStringList on a failed comparison; std::string
// it does not, so the tests compare through these.
inline QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

inline QStringList qs(const std::vector<std::string>& lines) {
    QStringList list;
    for (const std::string& line : lines)
        list << qs(line);
    return list;
}
