// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What assistive tools read from the window: labels and buttons their text,
// glyph buttons what they do, the edit box its question, pictures a short name, the two
// crosses the grid node they stand on, the main window its caption as a
// window, and the message box its text.
#include "tests/runner/test_runner.h"
#include "tests/window/window_test_kit.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <vector>

using namespace planibus;
using namespace planibus::test;

namespace {

// Checks names, descriptions and roles through QAccessible, the way an assistive tool gets them,
// and not through the widgets' own properties. Each test makes its own window, scripts a series if
// it needs one, shows the window, clicks, and then queries. The series has to be added before
// demarre is clicked, since that click starts it. An object without an interface gives a marker
// text, so a comparison fails with a readable message instead of dereferencing null.
QString spokenName(QObject* object) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

QString description(QObject* object) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(QAccessible::Description) : QStringLiteral("<no interface>");
}

// A marker's description once the window has told its place, which it does
// when the handler that moved it is done.
QString placeOf(QWidget* marker) {
    // Runs what the window left for after the handler; without this the description could still be
    // that of the previous place.
    QCoreApplication::processEvents();
    return description(marker);
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this slot once before the tests, and calls a slot ending in _data before the
    // test it is named after, to fill that test's table.
    void initTestCase() { quietenPlatformNoise(); }
    void everyControlHasAName_data();
    void everyControlHasAName();
    void aLabelIsReadWithItsCurrentCaption();
    void eachControlIsDescribedOnce_data();
    void eachControlIsDescribedOnce();
    void theEditBoxIsNamedByItsQuestion();
    void theMessageBoxIsReadWithItsText();
    void theMainWindowIsAWindowNamedByItsCaption();
    void pointAStartsDescribedAsTheOrigin();
    void eachMoveOfATellsItsNewPlace_data();
    void eachMoveOfATellsItsNewPlace();
    void reflectionsTellTheMirroredPlace();
    void aReadingQuestionTellsThePlaceItPutsAOn();
    void theCorrectionCrossTellsTheTarget();
};

// Controls and roles travel through the table as int, and the test casts the control back. The
// expected names are those of a window just shown, with no series started.
void AccessibilityTest::everyControlHasAName_data() {
    QTest::addColumn<int>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    // The tag names the row in a failure report and can select it on the command line, as in
    // everyControlHasAName:haut.
    const auto row = [](const char* tag, Controle c, const QString& name, QAccessible::Role role) {
        QTest::newRow(tag) << int(c) << name << int(role);
    };
    row("repere", Controle::repere, QStringLiteral("Repère"), QAccessible::Graphic);
    row("pt", Controle::pt, QStringLiteral("Point A"), QAccessible::Graphic);
    row("corr", Controle::corr, QStringLiteral("Correction"), QAccessible::Graphic);
    // The move buttons are named by what they do, from their hints' words.
    row("haut", Controle::haut, QStringLiteral("Déplacer A vers le haut"), QAccessible::Button);
    row("gauche", Controle::gauche, QStringLiteral("Déplacer A vers la gauche"),
        QAccessible::Button);
    row("bas", Controle::bas, QStringLiteral("Déplacer A vers le bas"), QAccessible::Button);
    row("droite", Controle::droite, QStringLiteral("Déplacer A vers la droite"),
        QAccessible::Button);
    row("symv", Controle::symv,
        QStringLiteral("Déplacer A par une symétrie par rapport à l'axe des abscisses"),
        QAccessible::Button);
    row("symh", Controle::symh,
        QStringLiteral("Déplacer A par une symétrie par rapport à l'axe des ordonnées"),
        QAccessible::Button);
    row("nom", Controle::nom, QStringLiteral("A"), QAccessible::StaticText);
    row("corr2", Controle::corr2, QStringLiteral("A"), QAccessible::StaticText);
    row("consigne", Controle::consigne,
        QStringLiteral("Déplacer le point A pour que ses coordonnées soient :"),
        QAccessible::StaticText);
    row("accueil", Controle::accueil,
        QStringLiteral("Bienvenue dans Planibus. Vous allez devoir placer des points dans un "
                       "repère ou lire des coordonnées. Chaque bonne réponse rapporte 1 point. "
                       "Il y a dix questions en tout. Cliquez sur Nouvelle série."),
        QAccessible::StaticText);
    row("valid1", Controle::valid1, QStringLiteral("OK"), QAccessible::Button);
    row("valid2", Controle::valid2, QStringLiteral("OK"), QAccessible::Button);
    row("demarre", Controle::demarre, QStringLiteral("Nouvelle série"), QAccessible::Button);
    row("Button3", Controle::Button3, QStringLiteral("Quitter"), QAccessible::Button);
    // The edit box is named by the instruction it answers (at start, the stored one).
    row("rep", Controle::rep,
        QStringLiteral("Déplacer le point A pour que ses coordonnées soient :"),
        QAccessible::EditableText);
}

void AccessibilityTest::everyControlHasAName() {
    QFETCH(int, control);
    QFETCH(QString, name);
    QFETCH(int, role);
    // A new window for each row, so that no row depends on what another did.
    WindowUnderTest w;
    QVERIFY(w.show());
    QWidget* c = w.fm.control(Controle(control));
    // Must come before the role check: a failed QCOMPARE leaves the test, so a control without an
    // interface stops here and role() is not called on null.
    QCOMPARE(spokenName(c), name);
    QCOMPARE(int(QAccessible::queryAccessibleInterface(c)->role()), role);
}

// A description says what the name does not, or nothing: a screen reader
// reads both, and the same words twice.
void AccessibilityTest::eachControlIsDescribedOnce_data() {
    QTest::addColumn<int>("control");
    QTest::addColumn<QString>("described");
    // An empty string stands for no description. The six move buttons already have their hint's
    // words as their name, so nothing is left to add.
    const QString none;
    const QString validate = QStringLiteral("Cliquez ici pour valider votre réponse");
    for (Controle c : {Controle::haut, Controle::bas, Controle::gauche, Controle::droite,
                       Controle::symv, Controle::symh})
        QTest::newRow(nomDe(c)) << int(c) << none;
    // Both validation buttons are named just OK, so the description has to say what pressing them
    // does.
    QTest::newRow("valid1") << int(Controle::valid1) << validate;
    QTest::newRow("valid2") << int(Controle::valid2) << validate;
    // The name of coord is its caption, the coordinates, so the instruction goes in its
    // description. For rep it is the other way round: the instruction is the name, and the
    // description gives the writing rule.
    QTest::newRow("coord") << int(Controle::coord)
                           << QStringLiteral(
                                  "Déplacer le point A pour que ses coordonnées soient :");
    QTest::newRow("rep") << int(Controle::rep)
                         << QStringLiteral("Ecrivez les coordonnées de A en respectant les "
                                           "conventions d'écriture");
}

void AccessibilityTest::eachControlIsDescribedOnce() {
    QFETCH(int, control);
    QFETCH(QString, described);
    WindowUnderTest w;
    QVERIFY(w.show());
    QCOMPARE(description(w.fm.control(Controle(control))), described);
}

// At start rep is named by the stored placing instruction. The first question here is a reading
// one, so the name passes only if it followed the change of question.
void AccessibilityTest::theEditBoxIsNamedByItsQuestion() {
    WindowUnderTest w;
    w.generateur.addSeries(seriesStartingWith({reading(2, 3)}));
    QVERIFY(w.show());
    QVERIFY(click(w.fm, Controle::demarre));
    QCOMPARE(spokenName(w.fm.control(Controle::rep)),
             QStringLiteral("Quelles sont les coordonnées du point A ?"));
}

void AccessibilityTest::aLabelIsReadWithItsCurrentCaption() {
    WindowUnderTest w;
    // The scripted draws for this question are 1 for placing, then 9 - 3 = 6 and 9 + 2 = 11; the
    // window has to turn them back into (3;-2).
    w.generateur.addSeries(seriesStartingWith({placing(3, -2)}));
    QVERIFY(w.show());
    QVERIFY(click(w.fm, Controle::demarre));
    QCOMPARE(spokenName(w.fm.control(Controle::coord)), QStringLiteral("(3;-2)"));
}

void AccessibilityTest::theMessageBoxIsReadWithItsText() {
    WindowUnderTest w;
    QVERIFY(w.show());
    MessageAnswerer pupil;
    QString name;
    // The name is read while the box is up and copied out for the check below. If the box never
    // came up, name would stay empty and the comparison would fail.
    pupil.whileUp = [&](QMessageBox& box) { name = spokenName(&box); };
    w.fm.ShowMessage("C'est terminé. Votre score est 10 sur 10");
    QCOMPARE(name, QStringLiteral("C'est terminé. Votre score est 10 sur 10"));
}

void AccessibilityTest::theMainWindowIsAWindowNamedByItsCaption() {
    WindowUnderTest w;
    QVERIFY(w.show());
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&w.fm);
    // Checked on its own because face is dereferenced directly below, without the fallback that
    // spokenName has.
    QVERIFY(face != nullptr);
    QCOMPARE(int(face->role()), int(QAccessible::Window));
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("PLANIBUS"));
}

// No series is started and nothing is clicked, so these descriptions must be there from the moment
// the window is shown.
void AccessibilityTest::pointAStartsDescribedAsTheOrigin() {
    WindowUnderTest w;
    QVERIFY(w.show());
    QCOMPARE(description(w.fm.control(Controle::pt)), QStringLiteral("(0;0)"));
    // The correction cross waits off the grid, on no node.
    QCOMPARE(description(w.fm.control(Controle::corr)), QString());
}

// Each click moves A by one node. The second place in each row shows that the description is
// renewed at every move and not just set once.
void AccessibilityTest::eachMoveOfATellsItsNewPlace_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QStringList>("places");
    QTest::newRow("right") << int(Controle::droite) << QStringList{"(1;0)", "(2;0)"};
    QTest::newRow("left") << int(Controle::gauche) << QStringList{"(-1;0)", "(-2;0)"};
    QTest::newRow("up") << int(Controle::haut) << QStringList{"(0;1)", "(0;2)"};
    // Moving down lowers y on the grid although a widget's top grows downwards, so a missing sign
    // change would show here as (0;1).
    QTest::newRow("down: below the axis") << int(Controle::bas) << QStringList{"(0;-1)", "(0;-2)"};
}

void AccessibilityTest::eachMoveOfATellsItsNewPlace() {
    QFETCH(int, button);
    QFETCH(QStringList, places);
    WindowUnderTest w;
    w.generateur.addSeries(seriesStartingWith({placing(3, -2)}));
    QVERIFY(w.show());
    QVERIFY(click(w.fm, Controle::demarre));
    QStringList told;
    // The place is read after every click, not once at the end, so a missed update shows as a
    // wrong entry at that step.
    for (qsizetype i = 0; i < places.size(); ++i) {
        QVERIFY(click(w.fm, Controle(button)));
        told << placeOf(w.fm.control(Controle::pt));
    }
    QCOMPARE(told, places);
}

void AccessibilityTest::reflectionsTellTheMirroredPlace() {
    WindowUnderTest w;
    w.generateur.addSeries(seriesStartingWith({placing(3, -2)}));
    QVERIFY(w.show());
    QVERIFY(click(w.fm, Controle::demarre));
    // Three steps right and two up bring A to (3;2), off both axes. On an axis, one of the
    // reflections would leave A where it is and prove nothing. Then symv negates y, giving (3;-2),
    // and symh negates x, giving (-3;-2).
    QVERIFY(clickTimes(w.fm, Controle::droite, 3));
    QVERIFY(clickTimes(w.fm, Controle::haut, 2));
    QVERIFY(click(w.fm, Controle::symv));
    QCOMPARE(placeOf(w.fm.control(Controle::pt)), QStringLiteral("(3;-2)"));
    QVERIFY(click(w.fm, Controle::symh));
    QCOMPARE(placeOf(w.fm.control(Controle::pt)), QStringLiteral("(-3;-2)"));
}

// No move button is pressed: starting the series is enough to put A on the point to be read.
void AccessibilityTest::aReadingQuestionTellsThePlaceItPutsAOn() {
    WindowUnderTest w;
    w.generateur.addSeries(seriesStartingWith({reading(-5, 7)}));
    QVERIFY(w.show());
    QVERIFY(click(w.fm, Controle::demarre));
    QCOMPARE(placeOf(w.fm.control(Controle::pt)), QStringLiteral("(-5;7)"));
}

void AccessibilityTest::theCorrectionCrossTellsTheTarget() {
    WindowUnderTest w;
    w.generateur.addSeries(seriesStartingWith({placing(-4, 7)}));
    QVERIFY(w.show());
    QVERIFY(click(w.fm, Controle::demarre));
    // A goes to (0;2), which differs from the target (-4;7) in both coordinates, so neither marker
    // can pass with the other's place.
    QVERIFY(clickTimes(w.fm, Controle::haut, 2));
    // Made before the click on valid1, so that it is in place for the message a wrong answer
    // brings up.
    MessageAnswerer pupil;
    QVERIFY(click(w.fm, Controle::valid1)); // A is on (0;2): wrong
    QWidget* corr = w.fm.control(Controle::corr);
    // The cross may not be visible yet when the click returns; QTRY_VERIFY keeps processing events
    // until it is, or fails after a timeout.
    QTRY_VERIFY(corr->isVisible());
    QCOMPARE(placeOf(corr), QStringLiteral("(-4;7)"));
    // The correction must leave A, and what is said of it, where the pupil put it.
    QCOMPARE(placeOf(w.fm.control(Controle::pt)), QStringLiteral("(0;2)"));
}

// Registers the class under this file's base name, tst_accessibility, so renaming the file renames
// the suite. The tests need widgets, hence the variant that creates a QApplication.
PLANIBUS_TEST_MAIN(AccessibilityTest);
#include "tst_accessibility.moc"
