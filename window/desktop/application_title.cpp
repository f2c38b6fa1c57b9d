// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/desktop/application_title.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace planibus::window {

QString titleFromFile(const QString& filePath) {
    const QString name = QFileInfo(filePath).fileName();
    // Without a full stop indexOf gives -1, and left(-1) keeps the whole name. For ".EXE" the stem
    // is empty, so the name itself is used and gives ".exe".
    QString stem = name.left(name.indexOf(QLatin1Char('.')));
    if (stem.isEmpty())
        stem = name;
    return stem.left(1) + stem.mid(1).toLower();
}

QString applicationTitle() {
    return titleFromFile(QCoreApplication::applicationFilePath());
}

} // namespace planibus::window
