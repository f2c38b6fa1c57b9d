// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading a marker's corner back as the grid node it stands on.
#include "exercise/grille.h"
#include "tests/runner/test_runner.h"

#include <QTest>

using namespace planibus;

// Checks that grille::noeudDuMarqueur undoes marqueurLeft and marqueurTop: a node's corner gives
// the same node back, while a corner between nodes or past the grid gives an empty optional.
class TestGrille : public QObject {
    Q_OBJECT

private slots:
    void everyNodeIsReadBackFromItsCorner();
    void cornersOffTheNodesAreOnNoNode_data();
    void cornersOffTheNodesAreOnNoNode();
};

void TestGrille::everyNodeIsReadBackFromItsCorner() {
    for (int x = -grille::coordonneeMax; x <= grille::coordonneeMax; ++x) {
        for (int y = -grille::coordonneeMax; y <= grille::coordonneeMax; ++y) {
            const auto noeud =
                grille::noeudDuMarqueur(grille::marqueurLeft(x), grille::marqueurTop(y));
            // QVERIFY2 leaves the test on failure, so the reads below never touch an empty
            // optional.
            QVERIFY2(noeud.has_value(), qPrintable(QStringLiteral("(%1;%2)").arg(x).arg(y)));
            QCOMPARE(noeud->x, x);
            QCOMPARE(noeud->y, y);
        }
    }
}

void TestGrille::cornersOffTheNodesAreOnNoNode_data() {
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::newRow("one pixel right of the origin") << 707 << 310;
    QTest::newRow("one pixel below the origin") << 706 << 311;
    // Both sides are tried because integer division rounds toward zero: 1 / 25 and -1 / 25 both
    // give 0.
    QTest::newRow("one pixel above the origin") << 706 << 309;
    // 706 - 10 * 26 = 446 falls exactly on a column step, so only the range rules it out.
    QTest::newRow("a column left of x=-9") << 446 << 310;
    QTest::newRow("a column right of x=9") << 966 << 310;
    QTest::newRow("a row above y=9") << 706 << 60;
    QTest::newRow("a row below y=-9") << 706 << 560;
    QTest::newRow("the correction's first place") << 539 << 39;
    QTest::newRow("the letter's first place") << 731 << 320;
}

void TestGrille::cornersOffTheNodesAreOnNoNode() {
    QFETCH(int, left);
    QFETCH(int, top);
    const auto noeud = grille::noeudDuMarqueur(left, top);
    // The message checks noeud itself, so building it can't read an empty optional.
    QVERIFY2(!noeud.has_value(),
             qPrintable(noeud ? QStringLiteral("read as (%1;%2)").arg(noeud->x).arg(noeud->y)
                              : QString()));
}

PLANIBUS_TEST_GUILESS_MAIN(TestGrille);
#include "tst_grille.moc"
