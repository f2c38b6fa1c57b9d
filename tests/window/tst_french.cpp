// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's own texts in the window are French too: the edit box's context menu
// reads "Annuler", not "Undo", whatever the locale.
#include "app/qt_french.h"
#include "tests/runner/test_runner.h"
#include "tests/window/window_test_kit.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

using namespace planibus;
using namespace planibus::test;

namespace {

// The entries of the menu a right click on `target` opens, read while it is
// up and then closed; empty when no menu came up.
QStringList contextMenuOf(Tfm& fm, QWidget* target) {
    QStringList entries;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr)
            return;
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator())
                entries << action->text().section(QLatin1Char('\t'), 0, 0).remove('&');
        }
        menu->close();
        poll.stop();
    });
    poll.start();
    QTest::mouseClick(fm.windowHandle(), Qt::RightButton, {},
                      target->mapTo(&fm, target->rect().center()));
    (void)QTest::qWaitFor([&] { return !poll.isActive(); }, 2000);
    return entries;
}

} // namespace

class FrenchTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void theEditBoxMenuIsFrench();
};

void FrenchTest::initTestCase() {
    quietenPlatformNoise();
    // Set-up installs qt6-translations-l10n: without it this test has nothing to show.
    QVERIFY2(app::installQtFrench(*qApp), "Qt's French texts (qtbase_fr.qm) are not installed");
    // Qt asks the texts which way the language runs: French, left to right.
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

void FrenchTest::theEditBoxMenuIsFrench() {
    WindowUnderTest w;
    w.generateur.addSeries(seriesStartingWith({reading(3, -2)}));
    QVERIFY(w.show());
    QVERIFY(click(w.fm, Controle::demarre));
    QWidget* rep = w.fm.control(Controle::rep);
    QVERIFY(rep->isVisible());
    const QStringList entries = contextMenuOf(w.fm, rep);
    QVERIFY2(!entries.isEmpty(), "no context menu came up");
    QCOMPARE(entries.first(), QStringLiteral("Annuler"));
    for (const char* english : {"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"})
        QVERIFY2(!entries.contains(QLatin1String(english)), english);
}

PLANIBUS_TEST_MAIN(FrenchTest);
#include "tst_french.moc"
