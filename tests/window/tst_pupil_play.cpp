// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole series played through the real window as a pupil would: every move
// button, both OK buttons, typing and the keyboard reach their handlers, and
// the message boxes and the correction show on the window. The rules of the
// series and of the moves are checked on the logic (exercise/tst_jeu,
// exercise/tst_deplacements).
#include "exercise/textes.h"
#include "tests/runner/test_runner.h"
#include "tests/window/window_test_kit.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace planibus;
using namespace planibus::test;

namespace {

// The instruction shown once a misplaced A has been corrected and a second OK is awaited.
const QString again = QString::fromUtf8(textes::consigneCorrection);

// The cast is unchecked, so `c` must be a control that really is a QLabel, such as coord or
// consigne.
QString caption(const Tfm& fm, Controle c) {
    return static_cast<QLabel*>(fm.control(c))->text();
}

// True between series: the start button shows while the grid, the point, both OK buttons and the
// edit box are hidden. The window itself must be shown, since isVisible() is false for a child of
// a hidden window.
bool isResting(const Tfm& fm) {
    return fm.control(Controle::demarre)->isVisible() &&
           !fm.control(Controle::repere)->isVisible() && !fm.control(Controle::pt)->isVisible() &&
           !fm.control(Controle::valid1)->isVisible() &&
           !fm.control(Controle::valid2)->isVisible() && !fm.control(Controle::rep)->isVisible();
}

} // namespace

class PupilPlayTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { quietenPlatformNoise(); }
    void perfectPlayScoresTenOutOfTen();
    void wrongAnswersGetTheirMessageOrCorrection();
};

void PupilPlayTest::perfectPlayScoresTenOutOfTen() {
    WindowUnderTest w;
    // A placing question starts with A where the question before it left A, so the clicks below
    // depend on this order: changing a reading point means changing the moves that follow it.
    w.generateur.addSeries(seriesStartingWith(
        {placing(2, 1), reading(4, -1), placing(-3, 5), reading(0, 7), placing(1, 6),
         reading(-9, -9), placing(-8, -9), reading(5, 3), placing(5, -3), reading(9, 9)}));
    QVERIFY(w.show());
    Tfm& fm = w.fm;
    MessageAnswerer pupil;

    QVERIFY(click(fm, Controle::demarre));
    QCOMPARE(caption(fm, Controle::coord), QStringLiteral("(2;1)"));
    QVERIFY(clickTimes(fm, Controle::droite, 2));
    QVERIFY(click(fm, Controle::haut));
    QVERIFY(click(fm, Controle::valid1));

    QCOMPARE(caption(fm, Controle::consigne), QString::fromUtf8(textes::consigneLire));
    // One unit is 26 pixels across and 25 down from the origin's (706, 310): (4;-1) gives 706 + 4
    // * 26 = 810 and 310 + 25 = 335.
    QCOMPARE(QPoint(fm.Left(Controle::pt), fm.Top(Controle::pt)), QPoint(810, 335));
    QVERIFY(type(fm, QStringLiteral("(4;-1)")));
    QVERIFY(click(fm, Controle::valid2));

    // From (4;-1): reflect in the y-axis, one step right, reflect in the x-axis, four up.
    QCOMPARE(caption(fm, Controle::coord), QStringLiteral("(-3;5)"));
    // A goes through (-4;-1), (-3;-1) and (-3;1) before it reaches (-3;5).
    QVERIFY(click(fm, Controle::symh));
    QVERIFY(click(fm, Controle::droite));
    QVERIFY(click(fm, Controle::symv));
    QVERIFY(clickTimes(fm, Controle::haut, 4));
    QVERIFY(click(fm, Controle::valid1));

    // An explicit plus sign must count as right, or the final score would fall short of ten.
    QVERIFY(type(fm, QStringLiteral("(0;+7)")));
    QVERIFY(click(fm, Controle::valid2));

    // From (0;7) to (1;7), then (1;6).
    QVERIFY(click(fm, Controle::droite));
    QVERIFY(click(fm, Controle::bas));
    QVERIFY(click(fm, Controle::valid1));

    QVERIFY(type(fm, QStringLiteral("(-9;-9)")));
    QVERIFY(click(fm, Controle::valid2));

    QVERIFY(click(fm, Controle::droite));
    QVERIFY(click(fm, Controle::valid1));
    // The keyboard way: Tab from the edit box to OK, then Enter.
    QVERIFY(type(fm, QStringLiteral("(+5;3)")));
    press(fm, Qt::Key_Tab);
    QCOMPARE(focusedControl(fm), QStringLiteral("valid2"));
    press(fm, Qt::Key_Return);

    // The reflection alone takes (5;3) to the target (5;-3). The steps left and right cancel out,
    // but they make gauche reach its handler too.
    QVERIFY(click(fm, Controle::symv));
    QVERIFY(click(fm, Controle::gauche));
    QVERIFY(click(fm, Controle::droite));
    QVERIFY(click(fm, Controle::valid1));

    QVERIFY(type(fm, QStringLiteral("(+9;+9)")));
    // The tenth answer is typed but not yet confirmed, so it does not count here.
    QCOMPARE(fm.jeu().score(), 9);
    QVERIFY(click(fm, Controle::valid2));

    // The score is the only box of the whole series: right answers bring up none.
    QCOMPARE(pupil.texts, QStringList{scoreMessage(10)});
    QVERIFY(isResting(fm));
}

void PupilPlayTest::wrongAnswersGetTheirMessageOrCorrection() {
    WindowUnderTest w;
    w.generateur.addSeries(seriesStartingWith(
        {placing(3, -2), reading(4, -1), placing(0, 1), reading(-2, 2), placing(-2, 3),
         reading(6, 6), placing(7, 7), reading(8, 8), placing(8, 7), reading(-5, 1)}));
    QVERIFY(w.show());
    Tfm& fm = w.fm;
    MessageAnswerer pupil;
    // Starts true so that the check below fails if the box never comes up.
    bool correctionShownDuringBox = true;
    pupil.whileUp = [&](QMessageBox&) {
        correctionShownDuringBox = fm.control(Controle::corr)->isVisible();
    };

    QVERIFY(click(fm, Controle::demarre));
    QVERIFY(click(fm, Controle::valid1)); // A on the origin, target (3;-2)
    QCOMPARE(pupil.texts, QStringList{wrongPlaceMessage()});
    QVERIFY(!correctionShownDuringBox); // placed only once the box is closed
    QVERIFY(fm.control(Controle::corr)->isVisible());
    QVERIFY(fm.control(Controle::corr2)->isVisible());
    // The cross uses the same scale as A: 706 + 3 * 26 = 784 and 310 + 2 * 25 = 360. Its letter
    // sits 10 pixels to the left and 15 above.
    QCOMPARE(QPoint(fm.Left(Controle::corr), fm.Top(Controle::corr)), QPoint(784, 360));
    QCOMPARE(QPoint(fm.Left(Controle::corr2), fm.Top(Controle::corr2)), QPoint(774, 345));
    QCOMPARE(caption(fm, Controle::consigne), again);

    // Moving onto the target now scores nothing; the next OK moves on.
    QVERIFY(moveA(fm, 3, -2));
    QVERIFY(click(fm, Controle::valid1));
    QCOMPARE(fm.jeu().numero(), 2);
    QCOMPARE(fm.jeu().score(), 0);
    QVERIFY(!fm.control(Controle::corr)->isVisible());
    QVERIFY(!fm.control(Controle::corr2)->isVisible());

    // The coordinates are right, but the space makes the answer wrong. Unlike a wrong placing, a
    // wrong reading moves on to the next question with a single OK.
    QVERIFY(type(fm, QStringLiteral("(4; -1)")));
    QVERIFY(click(fm, Controle::valid2));
    QCOMPARE(pupil.texts.last(), wrongReadingMessage(4, -1));
    QCOMPARE(fm.jeu().numero(), 3);

    for (int question = 3; question <= 9; ++question)
        QVERIFY2(answerRight(fm), qPrintable(QString::number(question)));
    QCOMPARE(pupil.texts.size(), 2);

    // Starts false so that a score box that never shows fails the test.
    bool lastQuestionOnScreen = false;
    // The last OK brings up two boxes, the wrong reading and then the score, so the text picks out
    // the one to look at.
    pupil.whileUp = [&](QMessageBox& box) {
        if (box.text().startsWith(QStringLiteral("C'est")))
            lastQuestionOnScreen = fm.control(Controle::valid2)->isVisible() &&
                                   fm.control(Controle::repere)->isVisible();
    };
    QVERIFY(type(fm, QString()));
    QVERIFY(click(fm, Controle::valid2));
    // The first two boxes were checked above. Questions 3 to 9 were right and the other three
    // wrong, hence 7.
    QCOMPARE(pupil.texts.mid(2), (QStringList{wrongReadingMessage(-5, 1), scoreMessage(7)}));
    QVERIFY(lastQuestionOnScreen);
    QVERIFY(isResting(fm));
    // A is back at the origin although hidden; left on (-5;1), it would be at (576, 285).
    QCOMPARE(QPoint(fm.Left(Controle::pt), fm.Top(Controle::pt)), QPoint(706, 310));
    QCOMPARE(QPoint(fm.Left(Controle::nom), fm.Top(Controle::nom)), QPoint(696, 295));
}

PLANIBUS_TEST_MAIN(PupilPlayTest);
#include "tst_pupil_play.moc"
