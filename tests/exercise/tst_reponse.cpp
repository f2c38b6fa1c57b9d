// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The typed answer of a reading question: exact school notation only.
#include "exercise/reponse.h"
#include "tests/exercise/game.h"
#include "tests/exercise/qt_text.h"
#include "tests/runner/test_runner.h"
#include "tests/support/answer_oracle.h"

#include <QTest>

using namespace planibus;
using namespace planibus::test;

// Drives reponseJuste and the test oracle through one shared table, so both are held to the same
// verdicts. Each row carries the target point, the typed text and the expected answer; Qt Test
// runs the test slot once per row after the slot of the same name ending in _data has filled the
// table. The last slot takes another path: it plays a Game up to its second question and asks the
// game itself, which has to pick the typed text and the current point on its own.
class TestReponse : public QObject {
    Q_OBJECT

private slots:
    void onlyTheSchoolNotationIsAccepted_data();
    void onlyTheSchoolNotationIsAccepted();
    // Qt Test pairs a data slot with its test by name, so the oracle needs its own. Forwarding
    // keeps a single table: a row added for reponseJuste is at once a row for the oracle.
    void theFuzzingOracleAgreesOnTheKnownCases_data() { onlyTheSchoolNotationIsAccepted_data(); }
    void theFuzzingOracleAgreesOnTheKnownCases();
    void judgesWhatRepHoldsForTheCurrentQuestion();
};

void TestReponse::onlyTheSchoolNotationIsAccepted_data() {
    // The columns are declared in the order in which each row streams its values, and QFETCH looks
    // them up by these names and types. Changing one means changing all the rows and both fetching
    // tests.
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");

    QTest::newRow("plain") << 3 << -2 << "(3;-2)" << true;
    QTest::newRow("plus on positive x") << 3 << -2 << "(+3;-2)" << true;
    QTest::newRow("space after semicolon") << 3 << -2 << "(3; -2)" << false;
    QTest::newRow("space before semicolon") << 3 << -2 << "(3 ;-2)" << false;
    QTest::newRow("leading space") << 3 << -2 << " (3;-2)" << false;
    QTest::newRow("trailing space") << 3 << -2 << "(3;-2) " << false;
    QTest::newRow("no parentheses") << 3 << -2 << "3;-2" << false;
    QTest::newRow("missing closing parenthesis") << 3 << -2 << "(3;-2" << false;
    QTest::newRow("square brackets") << 3 << -2 << "[3;-2]" << false;
    QTest::newRow("comma separator") << 3 << -2 << "(3,-2)" << false;
    // Both numbers belong to the point, but x comes first: for (3;-2) the text "(-2;3)" is wrong.
    QTest::newRow("numbers swapped") << 3 << -2 << "(-2;3)" << false;
    QTest::newRow("plus on negative") << 3 << -2 << "(3;+-2)" << false;
    QTest::newRow("leading zero") << 3 << -2 << "(03;-2)" << false;
    QTest::newRow("doubled plus") << 3 << -2 << "(++3;-2)" << false;
    QTest::newRow("empty") << 3 << -2 << "" << false;

    QTest::newRow("zero plain") << 0 << 5 << "(0;5)" << true;
    QTest::newRow("plus on y") << 0 << 5 << "(0;+5)" << true;
    // Zero takes no sign at all. Both "+0" and "-0" have the value 0, so comparing parsed numbers
    // alone would accept them; the notation has to be compared too.
    QTest::newRow("plus on zero") << 0 << 5 << "(+0;5)" << false;
    QTest::newRow("minus on zero") << 0 << 5 << "(-0;5)" << false;

    QTest::newRow("both negative") << -4 << -7 << "(-4;-7)" << true;
    QTest::newRow("sign dropped") << -4 << -7 << "(4;7)" << false;
    QTest::newRow("plus on a negative") << -4 << -7 << "(+-4;-7)" << false;

    QTest::newRow("both plain") << 2 << 6 << "(2;6)" << true;
    // The optional plus is independent for each number, so a point with two positive coordinates
    // has four right spellings, listed in these four rows.
    QTest::newRow("plus on y only") << 2 << 6 << "(2;+6)" << true;
    QTest::newRow("plus on x only") << 2 << 6 << "(+2;6)" << true;
    QTest::newRow("plus on both") << 2 << 6 << "(+2;+6)" << true;

    QTest::newRow("origin") << 0 << 0 << "(0;0)" << true;
    // 9 and -9 are the extreme coordinates in the table, here with the longest spelling each may
    // have.
    QTest::newRow("largest") << 9 << 9 << "(+9;+9)" << true;
    QTest::newRow("smallest") << -9 << -9 << "(-9;-9)" << true;

    // From here on the point is mostly (1;1), and many texts contain a piece of a right answer.
    // They fail a check that stops at the first match instead of requiring the whole text to fit.
    QTest::newRow("text after") << 1 << 1 << "(1;1)x" << false;
    QTest::newRow("third number") << 1 << 1 << "(1;1;1)" << false;
    QTest::newRow("doubled semicolon") << 1 << 1 << "(1;;1)" << false;
    QTest::newRow("doubled closing") << 1 << 1 << "(1;1))" << false;
    QTest::newRow("doubled opening") << 1 << 1 << "((1;1)" << false;
    QTest::newRow("sign without digits") << 1 << 1 << "(+;1)" << false;
    QTest::newRow("minus without digits") << 1 << 1 << "(1;-)" << false;
    QTest::newRow("missing number") << 1 << 1 << "(;1)" << false;
    // "(11;1)" begins with the right digit, so reading just one digit and ignoring the next would
    // wrongly accept it.
    QTest::newRow("two digits") << 1 << 1 << "(11;1)" << false;
    QTest::newRow("leading zero on negative") << -1 << 1 << "(-01;1)" << false;
    QTest::newRow("leading zero after plus") << 1 << 1 << "(+01;1)" << false;
    QTest::newRow("only parentheses") << 1 << 1 << "()" << false;
    // U+FF11 is a digit to Unicode, but in UTF-8 it is the three bytes EF BC 91, not the single
    // ASCII byte for 1.
    QTest::newRow("full-width digit") << 1 << 1 << "(\uFF11;1)" << false;
    // The mark is invisible on screen, yet it adds three bytes after the closing parenthesis, so
    // the text is no longer exact.
    QTest::newRow("right-to-left mark") << 1 << 1 << "(1;1)\u200F" << false;
}

void TestReponse::onlyTheSchoolNotationIsAccepted() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    // toStdString encodes as UTF-8, so the function judges bytes and not QChar units.
    QCOMPARE(reponseJuste(typed.toStdString(), x, y), right);
}

// The fuzzer checks reponseJuste against this oracle on any bytes; first it
// must give the expected answer on every case above.
void TestReponse::theFuzzingOracleAgreesOnTheKnownCases() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    QCOMPARE(oracleAccepts(typed.toStdString(), x, y), right);
}

void TestReponse::judgesWhatRepHoldsForTheCurrentQuestion() {
    Game p;
    p.start(mixedSeries());
    p.answerRight(); // question 2 reads (4;-1)
    p.ecran.type("(+4;-1)");
    QVERIFY(p.jeu.reponseJuste());
    p.ecran.type("(3;-2)"); // the first question's point
    // This text was right one question earlier. Refusing it shows that the point compared is that
    // of the current question, not the first one.
    QVERIFY(!p.jeu.reponseJuste());
    QVERIFY(p.ecran.log("Text (").empty());
}

PLANIBUS_TEST_GUILESS_MAIN(TestReponse);
#include "tst_reponse.moc"
