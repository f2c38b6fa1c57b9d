// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A whole series through the screen interface: presenting, judging, scoring,
// correcting and ending.
#include "exercise/textes.h"
#include "tests/exercise/game.h"
#include "tests/exercise/qt_text.h"
#include "tests/runner/test_runner.h"

#include <QTest>

using namespace planibus;
using namespace planibus::test;

namespace {

// Plays series through Jeu's click handlers and compares the score, the question number, the
// messages and the ordered log of screen writes with what a pupil should meet. Game::start queues
// the questions and clicks the start button; answers then go through valid1Click for placing and
// valid2Click for reading. A wrong placement takes two OKs, one to judge it and one to leave the
// correction, while a reading answer takes one. Log and messages accumulate, so a test that
// examines one step clears the log just before it.
const QString scoreTen = "C'est terminé. Votre score est 10 sur 10";
const QString scoreZero = "C'est terminé. Votre score est 0 sur 10";
const QString wrongPlace = QString::fromUtf8(textes::placementFaux);

// The writes that show one kind of question's controls and hide the other's:
// for placing, the keypad, its OK and the target; for reading, its OK and box.
QStringList answerControlsFor(bool placing) {
    const QString shown = placing ? "1" : "0";
    const QString hidden = placing ? "0" : "1";
    QStringList writes;
    for (const char* name : {"haut", "bas", "droite", "gauche", "symv", "symh", "valid1", "coord"})
        writes << QString("Visible %1 %2").arg(name, shown);
    // The last two controls get the opposite value, so nothing from the other kind of question
    // stays up.
    return writes << "Visible valid2 " + hidden << "Visible rep " + hidden;
}

} // namespace

class TestJeu : public QObject {
    Q_OBJECT

private slots:
    void perfectPlayScoresTenWithNoOtherMessage();
    void allWrongPlayScoresZeroWithTheRightCoordinates();
    void wrongLastAnswerGivesItsFeedbackBeforeTheScore_data();
    void wrongLastAnswerGivesItsFeedbackBeforeTheScore();
    void startingShowsTheGameAreaThenTheFirstQuestion();
    void placingQuestionShowsTargetAndKeypad_data();
    void placingQuestionShowsTargetAndKeypad();
    void placingQuestionLeavesAWhereItWas();
    void readingQuestionPutsAOnItsPointAndClearsTheBox();
    void targetOnOriginIsRightAtOnceForTheFirstQuestion();
    void correctionAppearsOnlyAfterTheMessageIsClosed();
    void correctionPlacesRedCrossAndLetterOnTheTarget_data();
    void correctionPlacesRedCrossAndLetterOnTheTarget();
    void secondOkAfterCorrectionScoresNothingEvenOnTarget();
    void rightAnswerMovesOnWithoutAMessage();
    void endOfSeriesRestoresTheRestingState();
    void secondSeriesStartsFresh();
    void quitCloses();
    void okBeforeAnySeriesDoesNothing_data();
    void okBeforeAnySeriesDoesNothing();
};

void TestJeu::perfectPlayScoresTenWithNoOtherMessage() {
    Game p;
    p.start(mixedSeries());
    for (int i = 1; i <= 10; ++i) {
        // Questions are numbered from 1; checking before each answer shows that a right one
        // advances by exactly one.
        QCOMPARE(int(p.jeu.numero()), i);
        p.answerRight();
    }
    QCOMPARE(qs(p.ecran.messages()), QStringList{scoreTen});
    // The welcome text and "Quitter" stay as the window shows them, all along.
    QCOMPARE(qs(p.ecran.log("Visible accueil")), QStringList{});
    // Nothing clears the log here, so an empty result covers everything since the Game was built.
    QCOMPARE(qs(p.ecran.log("Visible Button3")), QStringList{});
}

void TestJeu::allWrongPlayScoresZeroWithTheRightCoordinates() {
    Game p;
    p.start(mixedSeries());
    for (int i = 1; i <= 10; ++i)
        p.answerWrong();
    const QString readingAnswer = "Non. Voici la réponse : les coordonnées de A sont ";
    // The series alternates placing and reading, starting with placing. The tenth answer gives its
    // own feedback first and the score after it.
    const QStringList expectedWrites = {
        wrongPlace, readingAnswer + "(4;-1).",  wrongPlace, readingAnswer + "(0;5).",
        wrongPlace, readingAnswer + "(-4;-7).", wrongPlace, readingAnswer + "(9;0).",
        wrongPlace, readingAnswer + "(2;6).",   scoreZero,
    };
    QCOMPARE(qs(p.ecran.messages()), expectedWrites);
}

void TestJeu::wrongLastAnswerGivesItsFeedbackBeforeTheScore_data() {
    QTest::addColumn<bool>("placer");
    QTest::addColumn<QStringList>("afterFirstOk");
    QTest::addColumn<QStringList>("afterSecondOk");
    QTest::newRow("reading: answer, then score")
        << false
        << QStringList{"Non. Voici la réponse : les coordonnées de A sont (-5;3).",
                       "C'est terminé. Votre score est 9 sur 10"}
        << QStringList{};
    // Messages accumulate, so the list after the second OK still begins with the first message.
    // The reading row leaves that list empty, as one OK ends its series and the list isn't
    // compared.
    QTest::newRow("placing: correction, score only on the next OK")
        << true << QStringList{wrongPlace}
        << QStringList{wrongPlace, "C'est terminé. Votre score est 9 sur 10"};
}

void TestJeu::wrongLastAnswerGivesItsFeedbackBeforeTheScore() {
    QFETCH(bool, placer);
    QFETCH(QStringList, afterFirstOk);
    QFETCH(QStringList, afterSecondOk);
    std::vector<Question> questions = mixedSeries();
    // The vector counts from 0, so index 9 is question 10.
    questions[9] = {placer, -5, 3};
    Game p;
    p.start(questions);
    for (int i = 1; i <= 9; ++i)
        p.answerRight();
    if (placer) {
        // Question 9 was a placing one, so A still stands on its target; OK without a move is
        // wrong for (-5;3).
        p.jeu.valid1Click();
        QCOMPARE(qs(p.ecran.messages()), afterFirstOk);
        QVERIFY(p.ecran.visible(Controle::corr));
        // The number stays at 10 while the correction shows; the next OK ends the series.
        QCOMPARE(int(p.jeu.numero()), 10);
        p.jeu.valid1Click();
        QCOMPARE(qs(p.ecran.messages()), afterSecondOk);
    } else {
        // The right answer with its coordinates swapped.
        p.ecran.type("(3;-5)");
        p.jeu.valid2Click();
        QCOMPARE(qs(p.ecran.messages()), afterFirstOk);
    }
    QVERIFY(p.ecran.visible(Controle::demarre));
}

void TestJeu::startingShowsTheGameAreaThenTheFirstQuestion() {
    Game p;
    p.ecran.clearLog();
    p.start(mixedSeries());
    // Keeps the five writes that open the game area; those of the first question come after them.
    const QStringList first = qs(p.ecran.log()).mid(0, 5);
    QCOMPARE(first, (QStringList{"Visible pt 1", "Visible nom 1", "Visible repere 1",
                                 "Visible consigne 1", "Visible demarre 0"}));
    QCOMPARE(int(p.jeu.numero()), 1);
    QCOMPARE(int(p.jeu.score()), 0);
}

void TestJeu::placingQuestionShowsTargetAndKeypad_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("cible");
    QTest::newRow("negative y") << 3 << -2 << "(3;-2)";
    QTest::newRow("zero x") << 0 << 7 << "(0;7)";
    QTest::newRow("corner") << -9 << -9 << "(-9;-9)";
}

void TestJeu::placingQuestionShowsTargetAndKeypad() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, cible);
    std::vector<Question> questions = mixedSeries();
    // The casts are needed because brace initialisation refuses to narrow an int variable.
    questions[0] = {true, static_cast<std::int8_t>(x), static_cast<std::int8_t>(y)};
    Game p;
    // Takes the steps of a start one by one, so that the log can be cleared after the area is
    // shown and holds just what poserQuestion writes.
    p.generateur.addSeries(questions);
    p.jeu.tirerSerie();
    p.jeu.afficherJeu(true);
    p.ecran.clearLog();
    p.jeu.poserQuestion();
    QStringList expected = {
        "Caption consigne Déplacer le point A pour que ses coordonnées soient :",
        "Caption coord " + cible,
    };
    expected << answerControlsFor(true);
    QCOMPARE(qs(p.ecran.log()), expected);
}

void TestJeu::placingQuestionLeavesAWhereItWas() {
    Game p;
    p.start(mixedSeries()); // 1 placing, 2 reading on (4;-1), 3 placing
    p.answerRight();
    p.answerRight();
    // serie() is indexed by the question number, from 1, so entry 3 is the current question after
    // two answers.
    QVERIFY(p.jeu.serie()[3].placer); // A stays on (4;-1)
    // 706 + 4 * 26 = 810 and 310 + 25 = 335: question 2 put A there itself, and question 3 must
    // not send it back to the origin.
    QCOMPARE(p.ecran.Left(Controle::pt), 810);
    QCOMPARE(p.ecran.Top(Controle::pt), 335);
}

void TestJeu::readingQuestionPutsAOnItsPointAndClearsTheBox() {
    std::vector<Question> questions = mixedSeries();
    // Swaps the first two questions, so that a reading one opens the series.
    questions[0] = {false, 4, -1};
    questions[1] = {true, 3, -2};
    Game p;
    // Leaves an old answer in the box, so that there is something to clear.
    p.ecran.type("(1;1)");
    p.generateur.addSeries(questions);
    p.jeu.tirerSerie();
    p.jeu.afficherJeu(true);
    p.ecran.clearLog();
    p.jeu.poserQuestion();
    QStringList expected = {"Caption consigne Quelles sont les coordonnées du point A ?"};
    expected << answerControlsFor(false);
    // The letter again goes 15 above and 10 left of A, and Top is written before Left for both.
    expected << QStringList{"Text ", "Top pt 335", "Left pt 810", "Top nom 320", "Left nom 800"};
    QCOMPARE(qs(p.ecran.log()), expected);
    QCOMPARE(qs(p.ecran.Text()), QString());
}

void TestJeu::targetOnOriginIsRightAtOnceForTheFirstQuestion() {
    std::vector<Question> questions = mixedSeries();
    // A starts on the origin, so this target needs no move at all and OK must still count it.
    questions[0] = {true, 0, 0};
    Game p;
    p.start(questions);
    p.jeu.valid1Click();
    QCOMPARE(int(p.jeu.score()), 1);
    QCOMPARE(int(p.jeu.numero()), 2);
    QVERIFY(p.ecran.messages().empty());
}

void TestJeu::correctionAppearsOnlyAfterTheMessageIsClosed() {
    Game p;
    p.start(mixedSeries());
    // The starting value makes the comparison fail if the callback never runs; an empty list would
    // look the same as no writes.
    QStringList crossWritesWhileUp{"not called"};
    QString instructionWhileUp;
    // Called while the message is up, so it sees the screen between the judgement and the
    // correction.
    p.ecran.whileMessageUp = [&](const std::string&) {
        // "Visible corr" also matches the writes of corr2.
        crossWritesWhileUp = qs(p.ecran.log("Visible corr"));
        instructionWhileUp = qs(p.ecran.caption(Controle::consigne));
    };
    p.jeu.valid1Click();
    QCOMPARE(crossWritesWhileUp, QStringList{});
    QCOMPARE(instructionWhileUp, QString("Déplacer le point A pour que ses coordonnées soient :"));
    QCOMPARE(qs(p.ecran.caption(Controle::consigne)),
             QString("Cliquez à nouveau sur OK pour continuer."));
    QVERIFY(p.jeu.correctionAffichee());
}

void TestJeu::correctionPlacesRedCrossAndLetterOnTheTarget_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::newRow("(3;-2)") << 3 << -2 << 784 << 360;
    QTest::newRow("top-left corner") << -9 << 9 << 472 << 85;
    QTest::newRow("bottom-right corner") << 9 << -9 << 940 << 535;
}

void TestJeu::correctionPlacesRedCrossAndLetterOnTheTarget() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, left);
    QFETCH(int, top);
    std::vector<Question> questions = mixedSeries();
    questions[0] = {true, static_cast<std::int8_t>(x), static_cast<std::int8_t>(y)};
    Game p;
    p.start(questions);
    p.ecran.clearLog();
    // A is still on the origin and no row targets it, so this OK is wrong without a move.
    p.jeu.valid1Click();
    // The cross and its letter are placed before they are made visible, so neither shows up at an
    // old position. For (3;-2), corr goes to Left 784, Top 360 and corr2 to Left 774, Top 345.
    const QStringList expected = {
        "ShowMessage Non, regardez la reponse...",
        QString("Top corr %1").arg(top),
        QString("Left corr %1").arg(left),
        "Visible corr 1",
        QString("Top corr2 %1").arg(top - 15),
        QString("Left corr2 %1").arg(left - 10),
        "Visible corr2 1",
        "Caption consigne Cliquez à nouveau sur OK pour continuer.",
    };
    QCOMPARE(qs(p.ecran.log()), expected);
    // The question stays current and its buttons stay visible, since a second OK is needed to go
    // on.
    QCOMPARE(int(p.jeu.numero()), 1);
    QVERIFY(p.ecran.visible(Controle::valid1));
    QVERIFY(p.ecran.visible(Controle::droite));
}

void TestJeu::secondOkAfterCorrectionScoresNothingEvenOnTarget() {
    Game p;
    p.start(mixedSeries());
    p.jeu.valid1Click();
    // A can still be moved during the correction. pointPlace is then true, so the displayed
    // correction is what keeps the next OK from scoring.
    p.moveOnto(3, -2);
    QVERIFY(p.jeu.pointPlace());
    // This drops the messages as well as the log: the first OK showed one, yet the list must be
    // empty at the end.
    p.ecran.clearLog();
    p.jeu.valid1Click();
    QCOMPARE(int(p.jeu.score()), 0);
    QCOMPARE(int(p.jeu.numero()), 2);
    QVERIFY(!p.jeu.correctionAffichee());
    QVERIFY(!p.ecran.visible(Controle::corr));
    QVERIFY(!p.ecran.visible(Controle::corr2));
    // The correction is hidden before anything of the next question is written.
    const QStringList first = qs(p.ecran.log()).mid(0, 2);
    QCOMPARE(first, (QStringList{"Visible corr 0", "Visible corr2 0"}));
    QVERIFY(p.ecran.messages().empty());
}

void TestJeu::rightAnswerMovesOnWithoutAMessage() {
    Game p;
    p.start(mixedSeries());
    p.answerRight();
    // A leading plus sign is accepted, so this counts as (4;-1).
    p.ecran.type("(+4;-1)");
    p.jeu.valid2Click();
    QCOMPARE(int(p.jeu.score()), 2);
    QCOMPARE(int(p.jeu.numero()), 3);
    QVERIFY(p.ecran.messages().empty());
}

void TestJeu::endOfSeriesRestoresTheRestingState() {
    Game p;
    p.start(mixedSeries());
    for (int i = 1; i <= 9; ++i)
        p.answerRight();
    QString instructionWhileScoreUp;
    p.ecran.whileMessageUp = [&](const std::string&) {
        instructionWhileScoreUp = qs(p.ecran.caption(Controle::consigne));
    };
    // Cleared after nine answers, so the log holds the writes of the tenth alone.
    p.ecran.clearLog();
    p.answerRight();
    // Question 10 is a reading one, and its instruction is still there while the score shows: the
    // screen is reset only once the message is closed.
    QCOMPARE(instructionWhileScoreUp, QString("Quelles sont les coordonnées du point A ?"));
    QStringList expected = {"ShowMessage " + scoreTen, "Visible pt 0",       "Visible nom 0",
                            "Visible repere 0",        "Visible consigne 0", "Visible demarre 1"};
    // The reset sets the controls as for a reading question, then hides that question's OK and box
    // too, so no answer control remains. A and its letter go back to the origin last.
    expected << answerControlsFor(false);
    expected << QStringList{"Visible valid2 0", "Visible rep 0", "Top pt 310",
                            "Left pt 706",      "Top nom 295",   "Left nom 696"};
    QCOMPARE(qs(p.ecran.log()), expected);
    // The number returns to 1, not to the 0 of a Game that has played no series.
    QCOMPARE(int(p.jeu.numero()), 1);
    QCOMPARE(int(p.jeu.score()), 0);
    QVERIFY(!p.jeu.correctionAffichee());
}

void TestJeu::secondSeriesStartsFresh() {
    Game p;
    p.start(mixedSeries());
    for (int i = 1; i <= 10; ++i)
        p.answerRight();
    std::vector<Question> second = mixedSeries();
    // One column right of the origin, so a single click reaches it only if A was put back after
    // the first series.
    second[0] = {true, 1, 0};
    p.start(second);
    QCOMPARE(int(p.jeu.numero()), 1);
    QCOMPARE(int(p.jeu.score()), 0);
    QCOMPARE(p.ecran.Left(Controle::pt), 706);
    QCOMPARE(p.ecran.Top(Controle::pt), 310);
    p.jeu.droiteClick();
    QCOMPARE(p.ecran.Left(Controle::nom), 722);
    // The letter is already at 310 - 15 = 295 without any vertical move, because the end of the
    // first series placed it.
    QCOMPARE(p.ecran.Top(Controle::nom), 295);
    p.jeu.valid1Click();
    for (int i = 2; i <= 10; ++i)
        p.answerWrong();
    // One right answer and nine wrong ones give 1; points carried over from the perfect first
    // series would show here.
    QCOMPARE(qs(p.ecran.messages()).last(), QString("C'est terminé. Votre score est 1 sur 10"));
}

void TestJeu::quitCloses() {
    Game p;
    p.jeu.Button3Click();
    QVERIFY(p.ecran.closed);
    // Compares the whole log, so building the Game must leave no entry either.
    QCOMPARE(qs(p.ecran.log()), QStringList{"Close"});
}

void TestJeu::okBeforeAnySeriesDoesNothing_data() {
    QTest::addColumn<bool>("placing");
    QTest::newRow("valid1") << true;
    QTest::newRow("valid2") << false;
}

// There is no current question before the first series: OK judges nothing.
void TestJeu::okBeforeAnySeriesDoesNothing() {
    QFETCH(bool, placing);
    Game p;
    p.ecran.clearLog();
    // The row picks which OK is clicked; neither may throw or write to the screen.
    QVERIFY_THROWS_NO_EXCEPTION(placing ? p.jeu.valid1Click() : p.jeu.valid2Click());
    QCOMPARE(qs(p.ecran.log()), QStringList{});
    // Numbers start at 1 once a series is drawn, so 0 means that no question is current.
    QCOMPARE(int(p.jeu.numero()), 0);
    QCOMPARE(int(p.jeu.score()), 0);
    QVERIFY(!p.jeu.correctionAffichee());
}

PLANIBUS_TEST_GUILESS_MAIN(TestJeu);
#include "tst_jeu.moc"
