// A whole series through the screen interface: presenting, judging, scoring,
// correcting and ending.
#include "partie.h"
#include "qt_texte.h"

#include <QTest>

using namespace planibus;
using namespace planibus::test;

namespace {

// Plays whole series of ten questions through the game's click handlers and checks what reaches
// the screen. Each test builds its own Partie, which joins the game, a recording screen and a
// scripted draw source, so no state passes from one test to the next. demarrer starts a series
// from a given list, repondreJuste and repondreFaux answer the current question, and the results
// are read from the game's counters, the screen's messages or its journal, which is compared in
// exact order. Calling oublier just before the step under test keeps earlier entries out of that
// comparison.
const QString scoreDix = "C'est terminé. Votre score est 10 sur 10";
const QString scoreZero = "C'est terminé. Votre score est 0 sur 10";
const QString placementFaux = "Non, regardez la reponse...";

} // namespace

// Qt Test runs the private slots in the order declared. A slot whose name ends in _data is not a
// test: it fills the table for the slot of the same name, which then runs once per row.
class TestSerie : public QObject {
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
    void creationSeedsTheSourceOnce();
};

void TestSerie::perfectPlayScoresTenWithNoOtherMessage() {
    Partie p;
    p.demarrer(serieMelangee());
    for (int i = 1; i <= 10; ++i) {
        // Read before each answer, so a question skipped or asked twice fails at that step and not
        // only in the final score.
        QCOMPARE(int(p.jeu.numero()), i);
        p.repondreJuste();
    }
    QCOMPARE(qs(p.ecran.messages()), QStringList{scoreDix});
}

// In serieMelangee the odd questions are placings and the even ones readings, so the two kinds of
// feedback alternate: ten of them and the score make eleven messages. A wrong placing needs a
// second OK to move on but still adds one message only.
void TestSerie::allWrongPlayScoresZeroWithTheRightCoordinates() {
    Partie p;
    p.demarrer(serieMelangee());
    for (int i = 1; i <= 10; ++i)
        p.repondreFaux();
    const QString lecture = "Non. Voici la réponse : les coordonnées de A sont ";
    const QStringList attendus = {
        placementFaux, lecture + "(4;-1).",  placementFaux, lecture + "(0;5).",
        placementFaux, lecture + "(-4;-7).", placementFaux, lecture + "(9;0).",
        placementFaux, lecture + "(2;6).",   scoreZero,
    };
    QCOMPARE(qs(p.ecran.messages()), attendus);
}

void TestSerie::wrongLastAnswerGivesItsFeedbackBeforeTheScore_data() {
    QTest::addColumn<bool>("placer");
    QTest::addColumn<QStringList>("apresPremierOk");
    QTest::addColumn<QStringList>("apresSecondOk");
    // A wrong reading has no correction stage: the same OK shows the answer and, on question 10,
    // the score. The last column is empty because the reading branch clicks no second OK.
    QTest::newRow("reading: answer, then score")
        << false
        << QStringList{"Non. Voici la réponse : les coordonnées de A sont (-5;3).",
                       "C'est terminé. Votre score est 9 sur 10"}
        << QStringList{};
    // The lists are cumulative: messages() still holds the first text when the second OK adds the
    // score.
    QTest::newRow("placing: correction, score only on the next OK")
        << true << QStringList{placementFaux}
        << QStringList{placementFaux, "C'est terminé. Votre score est 9 sur 10"};
}

void TestSerie::wrongLastAnswerGivesItsFeedbackBeforeTheScore() {
    QFETCH(bool, placer);
    QFETCH(QStringList, apresPremierOk);
    QFETCH(QStringList, apresSecondOk);
    std::vector<Question> questions = serieMelangee();
    // The vector counts from 0 and the game from 1, so this is question 10. Its point has to
    // differ from the nine others, because tirerSerie draws a point again when it meets a
    // duplicate.
    questions[9] = {placer, -5, 3};
    Partie p;
    p.demarrer(questions);
    for (int i = 1; i <= 9; ++i)
        p.repondreJuste();
    if (placer) {
        // A is not moved: it still stands on the target of question 9, which makes this OK wrong
        // for (-5;3).
        p.jeu.valid1Click();
        QCOMPARE(qs(p.ecran.messages()), apresPremierOk);
        QVERIFY(p.ecran.visible(Controle::corr));
        QCOMPARE(int(p.jeu.numero()), 10);
        p.jeu.valid1Click();
        QCOMPARE(qs(p.ecran.messages()), apresSecondOk);
    } else {
        // The right numbers in the wrong order: A is on (-5;3), and x comes first.
        p.ecran.taper("(3;-5)");
        p.jeu.valid2Click();
        QCOMPARE(qs(p.ecran.messages()), apresPremierOk);
    }
    QVERIFY(p.ecran.visible(Controle::demarre));
}

void TestSerie::startingShowsTheGameAreaThenTheFirstQuestion() {
    Partie p;
    p.ecran.oublier();
    p.demarrer(serieMelangee());
    // The first five entries show the game area; what follows them comes from the first question,
    // whose own output is checked in the tests below.
    const QStringList debut = qs(p.ecran.journal()).mid(0, 5);
    // The extra parentheses keep the preprocessor from splitting the macro's argument at the
    // commas inside the braces.
    QCOMPARE(debut, (QStringList{"Visible pt 1", "Visible nom 1", "Visible repere 1",
                                 "Visible consigne 1", "Visible demarre 0"}));
    QCOMPARE(int(p.jeu.numero()), 1);
    QCOMPARE(int(p.jeu.score()), 0);
}

void TestSerie::placingQuestionShowsTargetAndKeypad_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("cible");
    QTest::newRow("negative y") << 3 << -2 << "(3;-2)";
    QTest::newRow("zero x") << 0 << 7 << "(0;7)";
    QTest::newRow("corner") << -9 << -9 << "(-9;-9)";
}

void TestSerie::placingQuestionShowsTargetAndKeypad() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, cible);
    std::vector<Question> questions = serieMelangee();
    questions[0] = {true, static_cast<std::int8_t>(x), static_cast<std::int8_t>(y)};
    Partie p;
    p.generateur.ajouterSerie(questions);
    // The steps are called one by one instead of through demarrer, so that oublier can fall
    // between afficherJeu and poserQuestion and the journal holds the work of poserQuestion alone.
    p.jeu.tirerSerie();
    p.jeu.afficherJeu(true);
    p.ecran.oublier();
    p.jeu.poserQuestion();
    // The list is complete, so it also proves that pt and nom are not moved. The target's text is
    // set before coord is made visible.
    const QStringList attendu = {
        "Caption consigne Déplacer le point A pour que ses coordonnées soient :",
        "Caption coord " + cible,
        "Visible haut 1",
        "Visible bas 1",
        "Visible droite 1",
        "Visible gauche 1",
        "Visible symv 1",
        "Visible symh 1",
        "Visible valid1 1",
        "Visible coord 1",
        "Visible valid2 0",
        "Visible rep 0",
    };
    QCOMPARE(qs(p.ecran.journal()), attendu);
}

void TestSerie::placingQuestionLeavesAWhereItWas() {
    Partie p;
    p.demarrer(serieMelangee()); // 1 placing, 2 reading on (4;-1), 3 placing
    p.repondreJuste();
    p.repondreJuste();
    QVERIFY(p.jeu.serie()[3].placer); // A stays on (4;-1)
    // One unit is 26 pixels across and 25 down, counted from the origin at left 706 and top 310,
    // with y growing upwards: (4;-1) gives 706 + 4 * 26 = 810 and 310 + 25 = 335.
    QCOMPARE(p.ecran.Left(Controle::pt), 810);
    QCOMPARE(p.ecran.Top(Controle::pt), 335);
}

void TestSerie::readingQuestionPutsAOnItsPointAndClearsTheBox() {
    std::vector<Question> questions = serieMelangee();
    questions[0] = {false, 4, -1};
    // Question 2 of serieMelangee already uses (4;-1). It takes (3;-2) in exchange, so the ten
    // points stay distinct and none is drawn again.
    questions[1] = {true, 3, -2};
    Partie p;
    // Text is left in the box first; otherwise clearing it could not be told from a box that was
    // empty all along.
    p.ecran.taper("(1;1)");
    p.generateur.ajouterSerie(questions);
    p.jeu.tirerSerie();
    p.jeu.afficherJeu(true);
    p.ecran.oublier();
    p.jeu.poserQuestion();
    // The letter sits 15 pixels above A and 10 to its left: 335 - 15 = 320 and 810 - 10 = 800.
    const QStringList attendu = {
        "Caption consigne Quelles sont les coordonnées du point A ?",
        "Visible haut 0",
        "Visible bas 0",
        "Visible droite 0",
        "Visible gauche 0",
        "Visible symv 0",
        "Visible symh 0",
        "Visible valid1 0",
        "Visible coord 0",
        "Visible valid2 1",
        "Visible rep 1",
        "Text ",
        "Top pt 335",
        "Left pt 810",
        "Top nom 320",
        "Left nom 800",
    };
    QCOMPARE(qs(p.ecran.journal()), attendu);
    QCOMPARE(qs(p.ecran.Text()), QString());
}

void TestSerie::targetOnOriginIsRightAtOnceForTheFirstQuestion() {
    std::vector<Question> questions = serieMelangee();
    questions[0] = {true, 0, 0};
    Partie p;
    p.demarrer(questions);
    // A starts the series on the origin, so OK without any move is already right for (0;0).
    p.jeu.valid1Click();
    QCOMPARE(int(p.jeu.score()), 1);
    QCOMPARE(int(p.jeu.numero()), 2);
    QVERIFY(p.ecran.messages().empty());
}

void TestSerie::correctionAppearsOnlyAfterTheMessageIsClosed() {
    Partie p;
    p.demarrer(serieMelangee());
    // Starts as true so that the test fails if the callback never runs.
    bool croixPendantMessage = true;
    QString consignePendantMessage;
    // Runs while the message is open, the one moment when the screen before the correction can be
    // read: once valid1Click returns, the correction is already shown.
    p.ecran.pendantMessage = [&](const std::string&) {
        croixPendantMessage = p.ecran.visible(Controle::corr) || p.ecran.visible(Controle::corr2);
        consignePendantMessage = qs(p.ecran.caption(Controle::consigne));
    };
    p.jeu.valid1Click();
    QVERIFY(!croixPendantMessage);
    QCOMPARE(consignePendantMessage,
             QString("Déplacer le point A pour que ses coordonnées soient :"));
    QCOMPARE(qs(p.ecran.caption(Controle::consigne)),
             QString("Cliquez à nouveau sur OK pour continuer."));
    QVERIFY(p.jeu.correctionAffichee());
}

void TestSerie::correctionPlacesRedCrossAndLetterOnTheTarget_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    // left is 706 + 26 * x and top is 310 - 25 * y: here 706 + 78 = 784 and 310 + 50 = 360. The
    // two corners check both signs at the ends of the range.
    QTest::newRow("(3;-2)") << 3 << -2 << 784 << 360;
    QTest::newRow("top-left corner") << -9 << 9 << 472 << 85;
    QTest::newRow("bottom-right corner") << 9 << -9 << 940 << 535;
}

void TestSerie::correctionPlacesRedCrossAndLetterOnTheTarget() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, left);
    QFETCH(int, top);
    std::vector<Question> questions = serieMelangee();
    questions[0] = {true, static_cast<std::int8_t>(x), static_cast<std::int8_t>(y)};
    Partie p;
    p.demarrer(questions);
    p.ecran.oublier();
    p.jeu.valid1Click();
    // The order is part of the rule: the message comes first, then each mark is positioned before
    // it is made visible, so neither appears at a former place.
    const QStringList attendu = {
        "ShowMessage Non, regardez la reponse...",
        QString("Top corr %1").arg(top),
        QString("Left corr %1").arg(left),
        "Visible corr 1",
        QString("Top corr2 %1").arg(top - 15),
        QString("Left corr2 %1").arg(left - 10),
        "Visible corr2 1",
        "Caption consigne Cliquez à nouveau sur OK pour continuer.",
    };
    QCOMPARE(qs(p.ecran.journal()), attendu);
    QCOMPARE(int(p.jeu.numero()), 1);
    // The placing controls stay on screen during the correction; valid1 is needed for the second
    // OK, which leads to question 2.
    QVERIFY(p.ecran.visible(Controle::valid1));
    QVERIFY(p.ecran.visible(Controle::droite));
}

void TestSerie::secondOkAfterCorrectionScoresNothingEvenOnTarget() {
    Partie p;
    p.demarrer(serieMelangee());
    p.jeu.valid1Click();
    // A is brought onto the target during the correction, so a second OK judged like the first
    // would wrongly give a point.
    p.amenerSur(3, -2);
    QVERIFY(p.jeu.pointPlace());
    // Drops the first OK's message as well, so the empty list at the end speaks for the second OK
    // alone.
    p.ecran.oublier();
    p.jeu.valid1Click();
    QCOMPARE(int(p.jeu.score()), 0);
    QCOMPARE(int(p.jeu.numero()), 2);
    QVERIFY(!p.jeu.correctionAffichee());
    QVERIFY(!p.ecran.visible(Controle::corr));
    QVERIFY(!p.ecran.visible(Controle::corr2));
    // Both marks are hidden before the next question writes anything.
    const QStringList debut = qs(p.ecran.journal()).mid(0, 2);
    QCOMPARE(debut, (QStringList{"Visible corr 0", "Visible corr2 0"}));
    QVERIFY(p.ecran.messages().empty());
}

void TestSerie::rightAnswerMovesOnWithoutAMessage() {
    Partie p;
    p.demarrer(serieMelangee());
    p.repondreJuste();
    // A plus sign before a coordinate is accepted, so this is right for (4;-1).
    p.ecran.taper("(+4;-1)");
    p.jeu.valid2Click();
    QCOMPARE(int(p.jeu.score()), 2);
    QCOMPARE(int(p.jeu.numero()), 3);
    QVERIFY(p.ecran.messages().empty());
}

void TestSerie::endOfSeriesRestoresTheRestingState() {
    Partie p;
    p.demarrer(serieMelangee());
    for (int i = 1; i <= 9; ++i)
        p.repondreJuste();
    QString consignePendantScore;
    p.ecran.pendantMessage = [&](const std::string&) {
        consignePendantScore = qs(p.ecran.caption(Controle::consigne));
    };
    p.ecran.oublier();
    p.repondreJuste();
    // The score is announced while the last question is still on screen; the clearing comes after
    // the message is closed.
    QCOMPARE(consignePendantScore, QString("Quelles sont les coordonnées du point A ?"));
    // valid2 and rep are shown and then hidden: switching the placing controls off brings the
    // reading pair on, as for a reading question, so the pair has to be hidden afterwards or it
    // would stay in view between series. A and its letter then return to the origin.
    const QStringList attendu = {
        "ShowMessage " + scoreDix,
        "Visible pt 0",
        "Visible nom 0",
        "Visible repere 0",
        "Visible consigne 0",
        "Visible demarre 1",
        "Visible haut 0",
        "Visible bas 0",
        "Visible droite 0",
        "Visible gauche 0",
        "Visible symv 0",
        "Visible symh 0",
        "Visible valid1 0",
        "Visible coord 0",
        "Visible valid2 1",
        "Visible rep 1",
        "Visible valid2 0",
        "Visible rep 0",
        "Top pt 310",
        "Left pt 706",
        "Top nom 295",
        "Left nom 696",
    };
    QCOMPARE(qs(p.ecran.journal()), attendu);
    // After a series the number rests at 1, unlike the 0 it has before the first one.
    QCOMPARE(int(p.jeu.numero()), 1);
    QCOMPARE(int(p.jeu.score()), 0);
    QVERIFY(!p.jeu.correctionAffichee());
    QVERIFY(p.ecran.visible(Controle::accueil));
    QVERIFY(p.ecran.visible(Controle::Button3));
}

void TestSerie::secondSeriesStartsFresh() {
    Partie p;
    p.demarrer(serieMelangee());
    for (int i = 1; i <= 10; ++i)
        p.repondreJuste();
    std::vector<Question> deuxieme = serieMelangee();
    // One step right of the origin, so a single droiteClick reaches it only if A did not keep its
    // place from the first series.
    deuxieme[0] = {true, 1, 0};
    p.demarrer(deuxieme);
    QCOMPARE(int(p.jeu.numero()), 1);
    QCOMPARE(int(p.jeu.score()), 0);
    QCOMPARE(p.ecran.Left(Controle::pt), 706);
    QCOMPARE(p.ecran.Top(Controle::pt), 310);
    p.jeu.droiteClick();
    // The letter moves with A by one unit: 696 + 26 = 722.
    QCOMPARE(p.ecran.Left(Controle::nom), 722);
    QCOMPARE(p.ecran.Top(Controle::nom), 295);
    p.jeu.valid1Click();
    for (int i = 2; i <= 10; ++i)
        p.repondreFaux();
    // messages() still holds the first series' score, so only the last entry is compared. The
    // point comes from question 1, the nine others being wrong.
    QCOMPARE(qs(p.ecran.messages()).last(), QString("C'est terminé. Votre score est 1 sur 10"));
}

void TestSerie::quitCloses() {
    Partie p;
    p.jeu.Button3Click();
    QVERIFY(p.ecran.ferme);
    // With no call to oublier, this also shows that creation leaves the journal empty.
    QCOMPARE(qs(p.ecran.journal()), QStringList{"Close"});
}

void TestSerie::okBeforeAnySeriesDoesNothing_data() {
    QTest::addColumn<bool>("placing");
    QTest::newRow("valid1") << true;
    QTest::newRow("valid2") << false;
}

// There is no current question before the first series: OK judges nothing.
void TestSerie::okBeforeAnySeriesDoesNothing() {
    QFETCH(bool, placing);
    Partie p;
    p.ecran.oublier();
    QVERIFY_THROWS_NO_EXCEPTION(placing ? p.jeu.valid1Click() : p.jeu.valid2Click());
    QCOMPARE(qs(p.ecran.journal()), QStringList{});
    // 0 means that no question is current; an OK must not advance it.
    QCOMPARE(int(p.jeu.numero()), 0);
    QCOMPARE(int(p.jeu.score()), 0);
    QVERIFY(!p.jeu.correctionAffichee());
}

void TestSerie::creationSeedsTheSourceOnce() {
    Partie p;
    QCOMPARE(p.generateur.graines, 1);
    p.demarrer(serieMelangee());
    // graines counts the seedings: starting a series must not add one to that made at creation.
    QCOMPARE(p.generateur.graines, 1);
}

// The guiless main creates no GUI application, so the tests run without a display.
QTEST_GUILESS_MAIN(TestSerie)
#include "tst_serie.moc"
