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

const QString wrongPlace = QStringLiteral("Non, regardez la reponse...");
const QString again = QStringLiteral("Cliquez à nouveau sur OK pour continuer.");

QString caption(const Tfm& fm, Controle c) {
    return static_cast<QLabel*>(fm.control(c))->text();
}

QString score(int points) {
    return QStringLiteral("C'est terminé. Votre score est %1 sur 10").arg(points);
}

QString readingAnswer(const char* coordinates) {
    return QStringLiteral("Non. Voici la réponse : les coordonnées de A sont %1.")
        .arg(QLatin1String(coordinates));
}

bool isResting(const Tfm& fm) {
    return fm.control(Controle::demarre)->isVisible() &&
           !fm.control(Controle::repere)->isVisible() && !fm.control(Controle::pt)->isVisible() &&
           !fm.control(Controle::valid1)->isVisible() &&
           !fm.control(Controle::valid2)->isVisible() && !fm.control(Controle::rep)->isVisible();
}

} // namespace

class SeriesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { quietenPlatformNoise(); }
    void perfectPlayScoresTenOutOfTen();
    void wrongAnswersGetTheirMessageOrCorrection();
    void wrongPlacingOnTheLastQuestionGivesTheScoreAfterTheSecondOk();
    void everyAnswerWrongScoresZero();
    void aNewSeriesStartsAfreshFromTheOrigin();
    void letterLeavesItsFirstPlaceOneAxisAtATime();
};

void SeriesTest::perfectPlayScoresTenOutOfTen() {
    WindowUnderTest w;
    w.generateur.addSeries({{true, 2, 1},
                            {false, 4, -1},
                            {true, -3, 5},
                            {false, 0, 7},
                            {true, 1, 6},
                            {false, -9, -9},
                            {true, -8, -9},
                            {false, 5, 3},
                            {true, 5, -3},
                            {false, 9, 9}});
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

    QVERIFY(click(fm, Controle::symv));
    QVERIFY(click(fm, Controle::gauche));
    QVERIFY(click(fm, Controle::droite));
    QVERIFY(click(fm, Controle::valid1));

    QVERIFY(type(fm, QStringLiteral("(+9;+9)")));
    QCOMPARE(fm.jeu().score(), 9);
    QVERIFY(click(fm, Controle::valid2));

    QCOMPARE(pupil.texts, QStringList{score(10)});
    QVERIFY(isResting(fm));
}

void SeriesTest::wrongAnswersGetTheirMessageOrCorrection() {
    WindowUnderTest w;
    w.generateur.addSeries({{true, 3, -2},
                            {false, 4, -1},
                            {true, 0, 1},
                            {false, -2, 2},
                            {true, -2, 3},
                            {false, 6, 6},
                            {true, 7, 7},
                            {false, 8, 8},
                            {true, 8, 7},
                            {false, -5, 1}});
    QVERIFY(w.show());
    Tfm& fm = w.fm;
    MessageAnswerer pupil;
    bool correctionShownDuringBox = true;
    pupil.whileUp = [&](QMessageBox&) {
        correctionShownDuringBox = fm.control(Controle::corr)->isVisible();
    };

    QVERIFY(click(fm, Controle::demarre));
    QVERIFY(click(fm, Controle::valid1)); // A on the origin, target (3;-2)
    QCOMPARE(pupil.texts, QStringList{wrongPlace});
    QVERIFY(!correctionShownDuringBox); // placed only once the box is closed
    QVERIFY(fm.control(Controle::corr)->isVisible());
    QVERIFY(fm.control(Controle::corr2)->isVisible());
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

    QVERIFY(type(fm, QStringLiteral("(4; -1)")));
    QVERIFY(click(fm, Controle::valid2));
    QCOMPARE(pupil.texts.last(), readingAnswer("(4;-1)"));
    QCOMPARE(fm.jeu().numero(), 3);

    for (int question = 3; question <= 9; ++question)
        QVERIFY2(answerRight(fm), qPrintable(QString::number(question)));
    QCOMPARE(pupil.texts.size(), 2);

    bool lastQuestionOnScreen = false;
    pupil.whileUp = [&](QMessageBox& box) {
        if (box.text().startsWith(QStringLiteral("C'est")))
            lastQuestionOnScreen = fm.control(Controle::valid2)->isVisible() &&
                                   fm.control(Controle::repere)->isVisible();
    };
    QVERIFY(type(fm, QString()));
    QVERIFY(click(fm, Controle::valid2));
    QCOMPARE(pupil.texts.mid(2), (QStringList{readingAnswer("(-5;1)"), score(7)}));
    QVERIFY(lastQuestionOnScreen);
    QVERIFY(isResting(fm));
    QCOMPARE(QPoint(fm.Left(Controle::pt), fm.Top(Controle::pt)), QPoint(706, 310));
    QCOMPARE(QPoint(fm.Left(Controle::nom), fm.Top(Controle::nom)), QPoint(696, 295));
}

void SeriesTest::wrongPlacingOnTheLastQuestionGivesTheScoreAfterTheSecondOk() {
    WindowUnderTest w;
    w.generateur.addSeries({{false, 1, 1},
                            {false, 1, 2},
                            {false, 1, 3},
                            {false, 1, 4},
                            {false, 1, 5},
                            {false, 1, 6},
                            {false, 1, 7},
                            {false, 1, 8},
                            {false, 1, 9},
                            {true, -1, -1}});
    QVERIFY(w.show());
    Tfm& fm = w.fm;
    MessageAnswerer pupil;

    QVERIFY(click(fm, Controle::demarre));
    for (int question = 1; question <= 9; ++question)
        QVERIFY(answerRight(fm));
    QVERIFY(click(fm, Controle::valid1)); // A still on (1;9)
    QCOMPARE(pupil.texts, QStringList{wrongPlace});
    QVERIFY(fm.control(Controle::corr)->isVisible());
    QVERIFY(click(fm, Controle::valid1));
    QCOMPARE(pupil.texts, (QStringList{wrongPlace, score(9)}));
    QVERIFY(isResting(fm));
    QVERIFY(!fm.control(Controle::corr)->isVisible());
}

void SeriesTest::everyAnswerWrongScoresZero() {
    WindowUnderTest w;
    std::vector<Question> series;
    for (int i = 0; i < 10; ++i)
        series.push_back({false, static_cast<std::int8_t>(i - 5), 2});
    w.generateur.addSeries(series);
    QVERIFY(w.show());
    Tfm& fm = w.fm;
    MessageAnswerer pupil(Answer::Escape);

    QVERIFY(click(fm, Controle::demarre));
    for (int question = 1; question <= 10; ++question) {
        // A space after the semicolon makes any answer wrong.
        QVERIFY(type(fm, QStringLiteral("(%1; 2)").arg(question - 6)));
        QVERIFY(click(fm, Controle::valid2));
    }
    QCOMPARE(pupil.texts.size(), 11);
    QCOMPARE(pupil.texts.first(), readingAnswer("(-5;2)"));
    QCOMPARE(pupil.texts.last(), score(0));
}

void SeriesTest::aNewSeriesStartsAfreshFromTheOrigin() {
    WindowUnderTest w;
    std::vector<Question> first;
    for (int i = 0; i < 10; ++i)
        first.push_back({false, static_cast<std::int8_t>(i - 5), -4});
    w.generateur.addSeries(first);
    w.generateur.addSeries({{true, 0, 0},
                            {true, 1, 0},
                            {true, 2, 0},
                            {true, 3, 0},
                            {true, 4, 0},
                            {true, 5, 0},
                            {true, 6, 0},
                            {true, 7, 0},
                            {true, 8, 0},
                            {true, 9, 0}});
    QVERIFY(w.show());
    Tfm& fm = w.fm;
    MessageAnswerer pupil;

    QVERIFY(click(fm, Controle::demarre));
    for (int question = 1; question <= 10; ++question)
        QVERIFY(answerRight(fm));
    QCOMPARE(pupil.texts, QStringList{score(10)});

    QVERIFY(click(fm, Controle::demarre));
    QCOMPARE(fm.jeu().numero(), 1);
    QCOMPARE(fm.jeu().score(), 0);
    QCOMPARE(QPoint(fm.Left(Controle::pt), fm.Top(Controle::pt)), QPoint(706, 310));
    QCOMPARE(QPoint(fm.Left(Controle::nom), fm.Top(Controle::nom)), QPoint(696, 295));
    // The target is the origin, where A starts: OK at once is right.
    QVERIFY(click(fm, Controle::valid1));
    QCOMPARE(fm.jeu().score(), 1);
}

void SeriesTest::letterLeavesItsFirstPlaceOneAxisAtATime() {
    WindowUnderTest w;
    w.generateur.addSeries(placingSeriesFrom(5, 5));
    QVERIFY(w.show());
    Tfm& fm = w.fm;
    const auto letter = [&fm] { return QPoint(fm.Left(Controle::nom), fm.Top(Controle::nom)); };
    QCOMPARE(letter(), QPoint(731, 320)); // lower right of the cross at start

    QVERIFY(click(fm, Controle::demarre));
    QVERIFY(click(fm, Controle::droite));
    QCOMPARE(QPoint(fm.Left(Controle::pt), fm.Top(Controle::pt)), QPoint(732, 310));
    QCOMPARE(letter(), QPoint(722, 320));
    QVERIFY(click(fm, Controle::symv)); // A stays on y = 0, the letter comes up
    QCOMPARE(letter(), QPoint(722, 295));
}

QTEST_MAIN(SeriesTest)
#include "tst_series.moc"
