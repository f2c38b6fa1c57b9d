// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/qt_french.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <mutex>

namespace planibus::app {

namespace {

const QString fileName = QStringLiteral("qtbase_fr");

QString translationsFolder() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

// Qt's French texts, read from their file the first time Qt asks for one:
// none shows before the pupil opens a menu or a box, and read at start they
// would take a quarter of a megabyte for nothing until then.
class QtFrench final : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override {
        // Qt asks each new translator which way its language runs, as it is
        // installed: French runs left to right, which an empty answer means.
        if (qstrcmp(sourceText, "QT_LAYOUT_DIRECTION") == 0)
            return {};
        std::call_once(read_, [this] { (void)texts_.load(fileName, translationsFolder()); });
        return texts_.translate(context, sourceText, disambiguation, n);
    }

    bool isEmpty() const override { return false; }

private:
    mutable std::once_flag read_;
    mutable QTranslator texts_;
};

} // namespace

bool installQtFrench(QCoreApplication& application) {
    if (!QFileInfo::exists(translationsFolder() + QLatin1Char('/') + fileName +
                           QStringLiteral(".qm")))
        return false;
    return QCoreApplication::installTranslator(new QtFrench(&application));
}

} // namespace planibus::app
