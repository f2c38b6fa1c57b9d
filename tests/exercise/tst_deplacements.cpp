// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Point A's six moves, their bounds, the letter that follows, and the test
// of a placed answer.
#include "tests/exercise/game.h"
#include "tests/exercise/qt_text.h"
#include "tests/runner/test_runner.h"

#include <QTest>

using namespace planibus;
using namespace planibus::test;

namespace {

// Clicks Jeu's move buttons and checks where the marker pt and its letter nom end up on the
// recording screen. Where a slot has a matching _data slot, Qt Test runs it once per row, and a
// Game built inside the test keeps the rows independent. Rows name a button as text, press turns
// the text into clicks, and the checks read final positions or the ordered log of writes. putOn
// sets a starting node and empties the log, so it has to come before the clicks under test.
struct Button {
    const char* name;
    void (Jeu::*click)();
};

// Test rows carry plain data, so they name a button by text and this table maps the text to the
// Jeu method.
constexpr Button buttons[] = {
    {"droite", &Jeu::droiteClick}, {"gauche", &Jeu::gaucheClick}, {"haut", &Jeu::hautClick},
    {"bas", &Jeu::basClick},       {"symv", &Jeu::symvClick},     {"symh", &Jeu::symhClick},
};

// Clicks the named move button; false, clicking nothing, for an unknown name.
[[nodiscard]] bool press(Game& p, const QString& name, int times = 1) {
    for (const Button& b : buttons) {
        if (name == QLatin1String(b.name)) {
            for (int i = 0; i < times; ++i)
                (p.jeu.*b.click)();
            return true;
        }
    }
    // The callers wrap press in QVERIFY, so a misspelt name fails the test instead of passing as a
    // move that changed nothing.
    return false;
}

// Puts A straight on a node, as a reading question would.
void putOn(Game& p, int x, int y) {
    p.ecran.setTop(Controle::pt, grille::marqueurTop(y));
    p.ecran.setLeft(Controle::pt, grille::marqueurLeft(x));
    // The letter sits 15 above and 10 left of A's corner. On (2;3), A is at Left 758, Top 235 and
    // the letter at Left 748, Top 220.
    p.ecran.setTop(Controle::nom, grille::marqueurTop(y) - 15);
    p.ecran.setLeft(Controle::nom, grille::marqueurLeft(x) - 10);
    // Drops the four writes above, so a later log comparison sees just what the clicks wrote.
    p.ecran.clearLog();
}

} // namespace

class TestDeplacements : public QObject {
    Q_OBJECT

private slots:
    void nodesMapToMarkerCorners_data();
    void nodesMapToMarkerCorners();
    void movesStopAtTheGridEdge_data();
    void movesStopAtTheGridEdge();
    void refusedMoveStillPullsTheLetter_data();
    void refusedMoveStillPullsTheLetter();
    void eachMoveWritesOnlyItsOwnAxis_data();
    void eachMoveWritesOnlyItsOwnAxis();
    void letterKeepsItsFirstPlaceUntilAnAxisIsUsed();
    void reflectionsMirrorInTheAxes_data();
    void reflectionsMirrorInTheAxes();
    void pointPlaceNeedsBothCoordinates_data();
    void pointPlaceNeedsBothCoordinates();
};

void TestDeplacements::nodesMapToMarkerCorners_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    // A column is 26 pixels wide and a row 25 high, counted from the origin. Top shrinks as y
    // grows: (3;-2) gives 706 + 3 * 26 = 784 and 310 + 2 * 25 = 360.
    QTest::newRow("origin") << 0 << 0 << 706 << 310;
    QTest::newRow("top-left") << -9 << 9 << 472 << 85;
    QTest::newRow("bottom-right") << 9 << -9 << 940 << 535;
    QTest::newRow("(3;-2)") << 3 << -2 << 784 << 360;
}

void TestDeplacements::nodesMapToMarkerCorners() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, left);
    QFETCH(int, top);
    QCOMPARE(grille::marqueurLeft(x), left);
    QCOMPARE(grille::marqueurTop(y), top);
}

void TestDeplacements::movesStopAtTheGridEdge_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    // Nine clicks show that the edge itself can be reached, 706 + 9 * 26 = 940; ten show that it
    // can't be crossed.
    QTest::newRow("right 9 reaches x=9") << "droite" << 9 << 940 << 310;
    QTest::newRow("right 10: the tenth is refused") << "droite" << 10 << 940 << 310;
    QTest::newRow("left 9 reaches x=-9") << "gauche" << 9 << 472 << 310;
    QTest::newRow("left 10: the tenth is refused") << "gauche" << 10 << 472 << 310;
    QTest::newRow("up 9 reaches y=9") << "haut" << 9 << 706 << 85;
    QTest::newRow("up 10: the tenth is refused") << "haut" << 10 << 706 << 85;
    QTest::newRow("down 9 reaches y=-9") << "bas" << 9 << 706 << 535;
    QTest::newRow("down 10: the tenth is refused") << "bas" << 10 << 706 << 535;
}

void TestDeplacements::movesStopAtTheGridEdge() {
    QFETCH(QString, button);
    QFETCH(int, clicks);
    QFETCH(int, left);
    QFETCH(int, top);
    // A new Game has A on the origin, so the clicks count from 0 without putOn.
    Game p;
    QVERIFY(press(p, button, clicks));
    QCOMPARE(p.ecran.Left(Controle::pt), left);
    QCOMPARE(p.ecran.Top(Controle::pt), top);
}

void TestDeplacements::refusedMoveStillPullsTheLetter_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("writes");
    // The one expected write is the letter's, on the axis of the button: 940 - 10 = 930 at x=9,
    // and 85 - 15 = 70 at y=9.
    QTest::newRow("right at x=9") << "droite" << 9 << 4 << "Left nom 930";
    QTest::newRow("left at x=-9") << "gauche" << -9 << 4 << "Left nom 462";
    QTest::newRow("up at y=9") << "haut" << 4 << 9 << "Top nom 70";
    QTest::newRow("down at y=-9") << "bas" << 4 << -9 << "Top nom 520";
}

void TestDeplacements::refusedMoveStillPullsTheLetter() {
    QFETCH(QString, button);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, writes);
    Game p;
    putOn(p, x, y);
    // Takes the letter away from A, so that being pulled back is a real change of place. The log
    // is then emptied again, because these calls are not part of the move.
    p.ecran.setLeft(Controle::nom, 731);
    p.ecran.setTop(Controle::nom, 320);
    p.ecran.clearLog();
    QVERIFY(press(p, button));
    // Compares the whole log: a write to pt would add an entry and fail, even if it kept the same
    // value.
    QCOMPARE(qs(p.ecran.log()), QStringList{writes});
    QCOMPARE(p.ecran.Left(Controle::pt), grille::marqueurLeft(x));
    QCOMPARE(p.ecran.Top(Controle::pt), grille::marqueurTop(y));
}

void TestDeplacements::eachMoveWritesOnlyItsOwnAxis_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("writes");
    // From (2;3): Left 758, Top 235.
    QTest::newRow("right") << "droite" << QStringList{"Left pt 784", "Left nom 774"};
    QTest::newRow("left") << "gauche" << QStringList{"Left pt 732", "Left nom 722"};
    QTest::newRow("up") << "haut" << QStringList{"Top pt 210", "Top nom 195"};
    QTest::newRow("down") << "bas" << QStringList{"Top pt 260", "Top nom 245"};
    // A reflection mirrors the corner about the axis: Top 235 becomes 2 * 310 - 235 = 385, and
    // Left 758 becomes 2 * 706 - 758 = 654.
    QTest::newRow("reflect in x-axis") << "symv" << QStringList{"Top pt 385", "Top nom 370"};
    QTest::newRow("reflect in y-axis") << "symh" << QStringList{"Left pt 654", "Left nom 644"};
}

void TestDeplacements::eachMoveWritesOnlyItsOwnAxis() {
    QFETCH(QString, button);
    QFETCH(QStringList, writes);
    Game p;
    putOn(p, 2, 3);
    QVERIFY(press(p, button));
    // Order counts too: A is written before its letter.
    QCOMPARE(qs(p.ecran.log()), writes);
}

void TestDeplacements::letterKeepsItsFirstPlaceUntilAnAxisIsUsed() {
    Game p;
    // The letter's Top stays wherever the window put it until a vertical operation.
    QVERIFY(press(p, "droite"));
    QCOMPARE(qs(p.ecran.log()), QStringList({"Left pt 732", "Left nom 722"}));
    QVERIFY(press(p, "symv")); // on y = 0 A stays, but the letter comes up
    // The log accumulates, so it starts with the two writes of the first click. symv writes Top pt
    // 310 although A was already there, and the letter gets 310 - 15 = 295.
    QCOMPARE(qs(p.ecran.log()),
             QStringList({"Left pt 732", "Left nom 722", "Top pt 310", "Top nom 295"}));
}

void TestDeplacements::reflectionsMirrorInTheAxes_data() {
    QTest::addColumn<QString>("buttonNames");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("xAfter");
    QTest::addColumn<int>("yAfter");
    QTest::newRow("x-axis on (3;5)") << "symv" << 3 << 5 << 3 << -5;
    QTest::newRow("x-axis on y=0 stays") << "symv" << -6 << 0 << -6 << 0;
    QTest::newRow("y-axis on (-4;2)") << "symh" << -4 << 2 << 4 << 2;
    QTest::newRow("y-axis on x=0 stays") << "symh" << 0 << -7 << 0 << -7;
    // Unlike the arrows, a reflection may jump from one edge to the other, here from Top 535 to
    // Top 85.
    QTest::newRow("x-axis on the bottom edge") << "symv" << 9 << -9 << 9 << 9;
    // Names separated by a space are pressed in turn; the second reflection must undo the first.
    QTest::newRow("x-axis twice") << "symv symv" << 3 << 5 << 3 << 5;
    QTest::newRow("y-axis twice") << "symh symh" << -4 << 2 << -4 << 2;
}

void TestDeplacements::reflectionsMirrorInTheAxes() {
    QFETCH(QString, buttonNames);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, xAfter);
    QFETCH(int, yAfter);
    Game p;
    putOn(p, x, y);
    for (const QString& button : buttonNames.split(' '))
        QVERIFY(press(p, button));
    QCOMPARE(p.ecran.Left(Controle::pt), grille::marqueurLeft(xAfter));
    QCOMPARE(p.ecran.Top(Controle::pt), grille::marqueurTop(yAfter));
    QCOMPARE(p.ecran.Left(Controle::nom), grille::marqueurLeft(xAfter) - 10);
    QCOMPARE(p.ecran.Top(Controle::nom), grille::marqueurTop(yAfter) - 15);
}

void TestDeplacements::pointPlaceNeedsBothCoordinates_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("place");
    // The target is (3;-2).
    QTest::newRow("on the target") << 3 << -2 << true;
    // This row and the next share one coordinate with the target, so they catch a test that
    // compares a single axis.
    QTest::newRow("only Left matches") << 3 << 2 << false;
    QTest::newRow("only Top matches") << -3 << -2 << false;
    QTest::newRow("coordinates swapped") << -2 << 3 << false;
}

void TestDeplacements::pointPlaceNeedsBothCoordinates() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(bool, place);
    Game p;
    // start makes the placing question current. putOn comes after it and moves A without a click,
    // so pointPlace judges the position alone.
    p.start(mixedSeries());
    putOn(p, x, y);
    QCOMPARE(p.jeu.pointPlace(), place);
}

PLANIBUS_TEST_GUILESS_MAIN(TestDeplacements);
#include "tst_deplacements.moc"
