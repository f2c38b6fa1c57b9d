// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole series played as a pupil would: clicks on the move buttons and OK,
// typing in the edit box, and every message box answered.
#include "window_test_kit.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace planibus;
using namespace planibus::test;

namespace {

// The instruction shown once a wrong placing has been corrected: the same question stays up and
// waits for another OK.
const QString again = QStringLiteral("Cliquez à nouveau sur OK pour continuer.");

// Reads the text of a control that must really be a QLabel, such as coord or consigne. The cast is
// unchecked, so passing a button or the edit box would be undefined behaviour.
QString caption(const Tfm& fm, Controle c) {
    return static_cast<QLabel*>(fm.control(c))->text();
}

// True only between a finished series and the next one. demarre is also visible in a freshly
// opened window, but there the grid and the marker show too, so this returns false.
bool isResting(const Tfm& fm) {
    return fm.control(Controle::demarre)->isVisible() &&
           !fm.control(Controle::repere)->isVisible() && !fm.control(Controle::pt)->isVisible() &&
           !fm.control(Controle::valid1)->isVisible() &&
           !fm.control(Controle::valid2)->isVisible() && !fm.control(Controle::rep)->isVisible();
}

} // namespace

// Each slot builds its own window and loads a known series before clicking demarre, so every
// question and target is fixed in advance. The marker carries over from one question to the next:
// a placing starts from wherever the previous question left A, which is why the moves below depend
// on the order of the questions. QVERIFY and QCOMPARE leave the slot at the first failure, so
// later steps can rely on the earlier ones having worked.
class SeriesTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this slot once, before the first test.
    void initTestCase() { quietenPlatformNoise(); }
    void perfectPlayScoresTenOutOfTen();
    void wrongAnswersGetTheirMessageOrCorrection();
    void wrongPlacingOnTheLastQuestionGivesTheScoreAfterTheSecondOk();
    void everyAnswerWrongScoresZero();
    void aNewSeriesStartsAfreshFromTheOrigin();
    void letterLeavesItsFirstPlaceOneAxisAtATime();
};

// Alternates placing and reading, reaching the targets by steps and by reflections, and typing
// some coordinates with an explicit plus sign, which still counts as right.
void SeriesTest::perfectPlayScoresTenOutOfTen() {
    WindowUnderTest w;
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

    QCOMPARE(caption(fm, Controle::consigne),
             QStringLiteral("Quelles sont les coordonnées du point A ?"));
    // A reading question puts the marker on its point. A node is 26 pixels wide and 25 high with
    // the origin at (706, 310), so (4;-1) gives 706 + 4 * 26 = 810 and 310 + 25 = 335.
    QCOMPARE(QPoint(fm.Left(Controle::pt), fm.Top(Controle::pt)), QPoint(810, 335));
    QVERIFY(type(fm, QStringLiteral("(4;-1)")));
    QVERIFY(click(fm, Controle::valid2));

    // From (4;-1): reflect in the y-axis, one step right, reflect in the x-axis, four up.
    QCOMPARE(caption(fm, Controle::coord), QStringLiteral("(-3;5)"));
    QVERIFY(click(fm, Controle::symh));
    QVERIFY(click(fm, Controle::droite));
    QVERIFY(click(fm, Controle::symv));
    QVERIFY(clickTimes(fm, Controle::haut, 4));
    QVERIFY(click(fm, Controle::valid1));

    QVERIFY(type(fm, QStringLiteral("(0;+7)")));
    QVERIFY(click(fm, Controle::valid2));

    // From (0;7), where the reading question left A, one right and one down reach (1;6).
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

    // The reflection alone takes (5;3) to (5;-3). The left and right steps cancel out, so only the
    // final node counts, not the path.
    QVERIFY(click(fm, Controle::symv));
    QVERIFY(click(fm, Controle::gauche));
    QVERIFY(click(fm, Controle::droite));
    QVERIFY(click(fm, Controle::valid1));

    QVERIFY(type(fm, QStringLiteral("(+9;+9)")));
    // Read before the last OK, because the end of a series puts the game's score back to 0; the
    // tenth point is then seen only in the message.
    QCOMPARE(fm.jeu().score(), 9);
    QVERIFY(click(fm, Controle::valid2));

    // Comparing the whole list also proves that the nine earlier right answers raised no box.
    QCOMPARE(pupil.texts, QStringList{scoreMessage(10)});
    QVERIFY(isResting(fm));
}

// The two kinds of mistake differ: a wrong placing keeps its question until a second OK, while a
// wrong reading moves on as soon as its box is closed.
void SeriesTest::wrongAnswersGetTheirMessageOrCorrection() {
    WindowUnderTest w;
    w.generateur.addSeries(seriesStartingWith(
        {placing(3, -2), reading(4, -1), placing(0, 1), reading(-2, 2), placing(-2, 3),
         reading(6, 6), placing(7, 7), reading(8, 8), placing(8, 7), reading(-5, 1)}));
    QVERIFY(w.show());
    Tfm& fm = w.fm;
    MessageAnswerer pupil;
    // Starts as true so that the check below fails if the callback never runs.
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
    // The red cross stands on the target (3;-2): 706 + 3 * 26 = 784 and 310 + 2 * 25 = 360. Its
    // letter sits 10 pixels left of it and 15 above.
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

    // The numbers are right; the space after the semicolon is what makes the answer wrong.
    QVERIFY(type(fm, QStringLiteral("(4; -1)")));
    QVERIFY(click(fm, Controle::valid2));
    QCOMPARE(pupil.texts.last(), wrongReadingMessage(4, -1));
    QCOMPARE(fm.jeu().numero(), 3);

    for (int question = 3; question <= 9; ++question)
        QVERIFY2(answerRight(fm), qPrintable(QString::number(question)));
    // Still the two boxes of questions 1 and 2, so the seven right answers in between were silent.
    QCOMPARE(pupil.texts.size(), 2);

    // Starts as false, and only the score box can set it: the callback also runs for the wrong
    // reading's box, which it ignores.
    bool lastQuestionOnScreen = false;
    pupil.whileUp = [&](QMessageBox& box) {
        if (box.text().startsWith(QStringLiteral("C'est")))
            lastQuestionOnScreen = fm.control(Controle::valid2)->isVisible() &&
                                   fm.control(Controle::repere)->isVisible();
    };
    // An empty edit box counts as a wrong answer.
    QVERIFY(type(fm, QString()));
    QVERIFY(click(fm, Controle::valid2));
    // The last OK raises two boxes in order, the correction and then the score: ten questions less
    // the two mistakes and the empty answer make 7. The extra parentheses keep the macro from
    // splitting the list at its comma.
    QCOMPARE(pupil.texts.mid(2), (QStringList{wrongReadingMessage(-5, 1), scoreMessage(7)}));
    QVERIFY(lastQuestionOnScreen);
    QVERIFY(isResting(fm));
    // The marker and its letter are back at the origin although hidden, not left on the last point
    // (-5;1).
    QCOMPARE(QPoint(fm.Left(Controle::pt), fm.Top(Controle::pt)), QPoint(706, 310));
    QCOMPARE(QPoint(fm.Left(Controle::nom), fm.Top(Controle::nom)), QPoint(696, 295));
}

// The score has to wait for the second OK, since the correction is shown in between; a single box
// after the first OK proves it.
void SeriesTest::wrongPlacingOnTheLastQuestionGivesTheScoreAfterTheSecondOk() {
    WindowUnderTest w;
    w.generateur.addSeries(seriesStartingWith(
        {reading(1, 1), reading(1, 2), reading(1, 3), reading(1, 4), reading(1, 5), reading(1, 6),
         reading(1, 7), reading(1, 8), reading(1, 9), placing(-1, -1)}));
    QVERIFY(w.show());
    Tfm& fm = w.fm;
    MessageAnswerer pupil;

    QVERIFY(click(fm, Controle::demarre));
    for (int question = 1; question <= 9; ++question)
        QVERIFY(answerRight(fm));
    QVERIFY(click(fm, Controle::valid1)); // A still on (1;9)
    QCOMPARE(pupil.texts, QStringList{wrongPlaceMessage()});
    QVERIFY(fm.control(Controle::corr)->isVisible());
    QVERIFY(click(fm, Controle::valid1));
    QCOMPARE(pupil.texts, (QStringList{wrongPlaceMessage(), scoreMessage(9)}));
    QVERIFY(isResting(fm));
    QVERIFY(!fm.control(Controle::corr)->isVisible());
}

// The boxes are dismissed with Escape here, which must let the series run on just as well.
void SeriesTest::everyAnswerWrongScoresZero() {
    WindowUnderTest w;
    w.generateur.addSeries(seriesStartingWith({}, {.placer = false, .y = 2, .fromX = -5}));
    QVERIFY(w.show());
    Tfm& fm = w.fm;
    MessageAnswerer pupil(Answer::Escape);

    QVERIFY(click(fm, Controle::demarre));
    for (int question = 1; question <= 10; ++question) {
        // A space after the semicolon makes any answer wrong.
        QVERIFY(type(fm, QStringLiteral("(%1; 2)").arg(question - 6)));
        QVERIFY(click(fm, Controle::valid2));
    }
    // Ten corrections and the score.
    QCOMPARE(pupil.texts.size(), 11);
    QCOMPARE(pupil.texts.first(), wrongReadingMessage(-5, 2));
    QCOMPARE(pupil.texts.last(), scoreMessage(0));
}

// The first series ends with A away from the origin and a full score, so anything left over from
// it would show in the second.
void SeriesTest::aNewSeriesStartsAfreshFromTheOrigin() {
    WindowUnderTest w;
    w.generateur.addSeries(seriesStartingWith({}, {.placer = false, .y = -4, .fromX = -5}));
    w.generateur.addSeries(seriesStartingWith({}, {.placer = true, .y = 0, .fromX = 0}));
    QVERIFY(w.show());
    Tfm& fm = w.fm;
    MessageAnswerer pupil;

    QVERIFY(click(fm, Controle::demarre));
    for (int question = 1; question <= 10; ++question)
        QVERIFY(answerRight(fm));
    QCOMPARE(pupil.texts, QStringList{scoreMessage(10)});

    QVERIFY(click(fm, Controle::demarre));
    QCOMPARE(fm.jeu().numero(), 1);
    QCOMPARE(fm.jeu().score(), 0);
    QCOMPARE(QPoint(fm.Left(Controle::pt), fm.Top(Controle::pt)), QPoint(706, 310));
    QCOMPARE(QPoint(fm.Left(Controle::nom), fm.Top(Controle::nom)), QPoint(696, 295));
    // The target is the origin, where A starts: OK at once is right.
    QVERIFY(click(fm, Controle::valid1));
    QCOMPARE(fm.jeu().score(), 1);
}

// The letter starts at a stored place that does not match its usual offset from the marker. Each
// axis is corrected only by a move on that axis.
void SeriesTest::letterLeavesItsFirstPlaceOneAxisAtATime() {
    WindowUnderTest w;
    w.generateur.addSeries(seriesStartingWith({placing(5, 5)}));
    QVERIFY(w.show());
    Tfm& fm = w.fm;
    const auto letter = [&fm] { return QPoint(fm.Left(Controle::nom), fm.Top(Controle::nom)); };
    QCOMPARE(letter(), QPoint(731, 320)); // lower right of the cross at start

    QVERIFY(click(fm, Controle::demarre));
    QVERIFY(click(fm, Controle::droite));
    QCOMPARE(QPoint(fm.Left(Controle::pt), fm.Top(Controle::pt)), QPoint(732, 310));
    // Only x has changed, to 732 - 10 = 722; y keeps its stored 320 until the reflection brings it
    // to 310 - 15 = 295.
    QCOMPARE(letter(), QPoint(722, 320));
    QVERIFY(click(fm, Controle::symv)); // A stays on y = 0, the letter comes up
    QCOMPARE(letter(), QPoint(722, 295));
}

// Supplies main() with the application object that widgets need, and runs the slots in the order
// they are declared. The moc file is included after it because a Q_OBJECT class is defined in this
// source file.
QTEST_MAIN(SeriesTest)
#include "tst_series.moc"
