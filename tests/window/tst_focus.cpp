// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Keyboard focus: its order, the keys that move it or press buttons, where it
// goes when the window becomes active, and that hiding a control drops it.
#include "tests/runner/test_runner.h"
#include "tests/window/window_test_kit.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>
#include <memory>

using namespace planibus;
using namespace planibus::test;

namespace {

// A placing and a reading question, in both orders: a second question of the
// other kind hides the first one's OK.
const std::vector<Question> placingFirst = seriesStartingWith({placing(3, -2), reading(4, -1)});
// Once the reading question is answered, the placing one brings valid1 back and hides valid2,
// which lets a test see the focused OK of a reading question disappear.
const std::vector<Question> readingFirst = seriesStartingWith({reading(4, -1), placing(3, -2)});

// One of the five keyboard controls, by name.
QWidget* named(const Tfm& fm, const QString& name) {
    // Goes by objectName(), the same names the data rows and focusedControl() use, so a row can
    // name its control as text. Renaming a control in the window means changing the rows too.
    for (Controle c : {Controle::demarre, Controle::valid1, Controle::rep, Controle::valid2,
                       Controle::Button3}) {
        if (fm.control(c)->objectName() == name)
            return fm.control(c);
    }
    // qFatal() ends the process, so a mistyped name in a row stops the run here and no caller has
    // to check for null.
    qFatal("no keyboard control named %s", qPrintable(name));
}

// Another window takes the activation, then the main window gets it back.
bool leaveAndComeBack(Tfm& fm) {
    // A plain top-level widget that lives only for this call. It has to be active before fm is
    // activated again, or fm would never have lost the activation and would have no change to
    // react to.
    QWidget elsewhere;
    elsewhere.resize(200, 100);
    elsewhere.show();
    elsewhere.activateWindow();
    // Activation is asked of the window system and comes later, so both directions wait for it. A
    // false return means the switch did not happen, and callers wrap the call in QVERIFY so that
    // it is not mistaken for a focus error.
    if (!QTest::qWaitForWindowActive(&elsewhere))
        return false;
    fm.activateWindow();
    return QTest::qWaitForWindowActive(&fm);
}

} // namespace

// Every test builds its own WindowUnderTest, so neither the focus nor the series of one test
// reaches the next. Qt Test pairs a slot with the one of the same name ending in _data and runs it
// once per row; renaming one without the other leaves the test without its rows.
class FocusTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { quietenPlatformNoise(); }
    void atStartNouvelleSerieHasTheFocusSoEnterStartsASeries();
    void enterOrSpacePressesTheFocusedButton_data();
    void enterOrSpacePressesTheFocusedButton();
    void focusMovesInStoredOrderSkippingHiddenControls_data();
    void focusMovesInStoredOrderSkippingHiddenControls();
    void tabWithNoFocusGoesToTheFirstOrLastVisibleControl_data();
    void tabWithNoFocusGoesToTheFirstOrLastVisibleControl();
    void keysWithoutADefaultButtonDoNothing_data();
    void keysWithoutADefaultButtonDoNothing();
    void arrowKeysInTheEditBoxMoveTheCursorNotTheFocus();
    void aClickedOkKeepsTheFocusUntilTheNextQuestionHidesIt();
    void hidingTheFocusedControlLeavesNoControlFocused_data();
    void hidingTheFocusedControlLeavesNoControlFocused();
    void activationFocusesTheFirstVisibleControlWhenNoneHasIt_data();
    void activationFocusesTheFirstVisibleControlWhenNoneHasIt();
    void activationKeepsTheFocusedControl();
    void afterTheScoreBoxNouvelleSerieIsShownWithoutTheFocus();
    void speedButtonsNeverTakeTheFocus();
    void clickingTheEditBoxOrAPushButtonGivesItTheFocus();
    void noOtherPartOfTheWindowTakesTheFocus();
    void destroyingTheWindowWithAFocusedControlRunsNoWindowCode_data();
    void destroyingTheWindowWithAFocusedControlRunsNoWindowCode();
};

// Shows the focus given at start by using it: Enter is sent without any click or setFocus() before
// it, so the series can start only if "Nouvelle série" really receives the key.
void FocusTest::atStartNouvelleSerieHasTheFocusSoEnterStartsASeries() {
    WindowUnderTest w;
    w.generateur.addSeries(placingFirst);
    QVERIFY(w.show());
    QCOMPARE(focusedControl(w.fm), QStringLiteral("demarre"));

    press(w.fm, Qt::Key_Return);
    QCOMPARE(w.fm.jeu().numero(), 1);
    QVERIFY(!w.fm.control(Controle::demarre)->isVisible());
    // "Nouvelle série" hid itself: nothing has the focus, so Enter does nothing.
    QCOMPARE(focusedControl(w.fm), QString());
    // Set up before the key, so that a box brought up by mistake would be recorded in texts and
    // fail the check below.
    MessageAnswerer pupil;
    press(w.fm, Qt::Key_Return);
    QVERIFY(pupil.texts.isEmpty());
}

void FocusTest::enterOrSpacePressesTheFocusedButton_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter of the keypad") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

// Tries each key on two buttons: first on demarre, which has the focus from the start, then on the
// OK of the placing question that this started.
void FocusTest::enterOrSpacePressesTheFocusedButton() {
    QFETCH(int, key);
    WindowUnderTest w;
    w.generateur.addSeries(placingFirst);
    QVERIFY(w.show());
    press(w.fm, Qt::Key(key));
    QVERIFY2(w.fm.control(Controle::valid1)->isVisible(), "a series started on demarre");

    MessageAnswerer pupil;
    // demarre dropped the focus when it hid itself, so OK has to be given it by hand before the
    // key can press it.
    w.fm.control(Controle::valid1)->setFocus(Qt::TabFocusReason);
    press(w.fm, Qt::Key(key)); // A is on the origin, not on (3;-2)
    // Comparing the whole list also proves that one key press brought up one box, not two.
    QCOMPARE(pupil.texts, QStringList{wrongPlaceMessage()});
}

void FocusTest::focusMovesInStoredOrderSkippingHiddenControls_data() {
    QTest::addColumn<bool>("inSeries");
    QTest::addColumn<bool>("placing");
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");

    // Values must be streamed in the order the columns were added, with the same types; going
    // through one lambda keeps that order in a single place. With inSeries false no series is
    // started, so placing then has no effect on which controls are visible.
    const auto row = [](const char* name, bool inSeries, bool placing, const char* from, int key,
                        const char* to) {
        QTest::newRow(name) << inSeries << placing << QString::fromLatin1(from) << key
                            << QString::fromLatin1(to);
    };
    row("start: Tab", false, false, "demarre", Qt::Key_Tab, "Button3");
    row("start: Tab wraps", false, false, "Button3", Qt::Key_Tab, "demarre");
    row("start: Shift+Tab", false, false, "demarre", Qt::Key_Backtab, "Button3");
    row("start: Right", false, false, "demarre", Qt::Key_Right, "Button3");
    row("start: Down", false, false, "demarre", Qt::Key_Down, "Button3");
    row("start: Up", false, false, "Button3", Qt::Key_Up, "demarre");
    row("start: Left", false, false, "Button3", Qt::Key_Left, "demarre");
    row("placing: Tab", true, true, "valid1", Qt::Key_Tab, "Button3");
    row("placing: Tab wraps", true, true, "Button3", Qt::Key_Tab, "valid1");
    row("placing: Shift+Tab", true, true, "valid1", Qt::Key_Backtab, "Button3");
    row("placing: Down", true, true, "valid1", Qt::Key_Down, "Button3");
    row("placing: Up", true, true, "Button3", Qt::Key_Up, "valid1");
    // With a reading question rep, valid2 and Button3 are visible, so Tab goes rep, valid2,
    // Button3 and round to rep again, passing over the hidden demarre and valid1. There is no
    // arrow row starting from rep, because the edit box keeps those keys for its cursor.
    row("reading: Tab from the edit box", true, false, "rep", Qt::Key_Tab, "valid2");
    row("reading: Tab", true, false, "valid2", Qt::Key_Tab, "Button3");
    row("reading: Tab wraps", true, false, "Button3", Qt::Key_Tab, "rep");
    row("reading: Shift+Tab", true, false, "valid2", Qt::Key_Backtab, "rep");
    row("reading: Left", true, false, "valid2", Qt::Key_Left, "rep");
    row("reading: Right", true, false, "valid2", Qt::Key_Right, "Button3");
    row("reading: Shift+Tab from the edit box wraps", true, false, "rep", Qt::Key_Backtab,
        "Button3");
}

void FocusTest::focusMovesInStoredOrderSkippingHiddenControls() {
    QFETCH(bool, inSeries);
    QFETCH(bool, placing);
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, to);
    WindowUnderTest w;
    w.generateur.addSeries(placing ? placingFirst : readingFirst);
    QVERIFY(w.show());
    if (inSeries)
        QVERIFY(click(w.fm, Controle::demarre));

    // A hidden widget does not take the focus from setFocus(), so a row naming a control that its
    // question hides fails at the next check, before the key is sent.
    named(w.fm, from)->setFocus(Qt::OtherFocusReason);
    QCOMPARE(focusedControl(w.fm), from);
    press(w.fm, Qt::Key(key));
    QCOMPARE(focusedControl(w.fm), to);
}

void FocusTest::tabWithNoFocusGoesToTheFirstOrLastVisibleControl_data() {
    QTest::addColumn<bool>("placing");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");
    QTest::newRow("placing: Tab") << true << int(Qt::Key_Tab) << QStringLiteral("valid1");
    QTest::newRow("placing: Shift+Tab")
        << true << int(Qt::Key_Backtab) << QStringLiteral("Button3");
    QTest::newRow("reading: Tab") << false << int(Qt::Key_Tab) << QStringLiteral("rep");
}

// Starts from the state a click on "Nouvelle série" leaves: the button has hidden itself and no
// control has the focus. That is checked before the key, since a focus left somewhere would turn
// this into an ordinary move to the next control.
void FocusTest::tabWithNoFocusGoesToTheFirstOrLastVisibleControl() {
    QFETCH(bool, placing);
    QFETCH(int, key);
    QFETCH(QString, to);
    WindowUnderTest w;
    w.generateur.addSeries(placing ? placingFirst : readingFirst);
    QVERIFY(w.show());
    QVERIFY(click(w.fm, Controle::demarre));
    QCOMPARE(focusedControl(w.fm), QString());
    press(w.fm, Qt::Key(key));
    QCOMPARE(focusedControl(w.fm), to);
}

void FocusTest::keysWithoutADefaultButtonDoNothing_data() {
    QTest::addColumn<QString>("focused"); // "" for no control
    QTest::addColumn<int>("key");
    QTest::newRow("Enter in the edit box") << QStringLiteral("rep") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter in the edit box") << QStringLiteral("rep") << int(Qt::Key_Enter);
    QTest::newRow("Escape in the edit box") << QStringLiteral("rep") << int(Qt::Key_Escape);
    QTest::newRow("Escape on OK") << QStringLiteral("valid2") << int(Qt::Key_Escape);
    QTest::newRow("Enter with no control focused") << QString() << int(Qt::Key_Return);
    QTest::newRow("Escape with no control focused") << QString() << int(Qt::Key_Escape);
}

// Looks for each trace a stray press of OK could leave: a message, a move to the next question, a
// changed answer or a moved focus. The question asks for (4;-1), so (1;1) is sure to be refused if
// it is ever submitted.
void FocusTest::keysWithoutADefaultButtonDoNothing() {
    QFETCH(QString, focused);
    QFETCH(int, key);
    WindowUnderTest w;
    w.generateur.addSeries(readingFirst);
    QVERIFY(w.show());
    QVERIFY(click(w.fm, Controle::demarre));
    // Put in with setText() rather than type(), which would leave the focus in the edit box and
    // spoil the rows that need it elsewhere or nowhere.
    w.fm.setText("(1;1)"); // wrong: pressing OK would bring up a message
    if (!focused.isEmpty())
        named(w.fm, focused)->setFocus(Qt::OtherFocusReason);
    MessageAnswerer pupil;

    press(w.fm, Qt::Key(key));
    QVERIFY(pupil.texts.isEmpty());
    QCOMPARE(w.fm.jeu().numero(), 1);
    QCOMPARE(w.fm.Text(), std::string("(1;1)"));
    QCOMPARE(focusedControl(w.fm), focused);
}

void FocusTest::arrowKeysInTheEditBoxMoveTheCursorNotTheFocus() {
    WindowUnderTest w;
    w.generateur.addSeries(readingFirst);
    QVERIFY(w.show());
    QVERIFY(click(w.fm, Controle::demarre));
    QVERIFY(type(w.fm, QStringLiteral("(4;-1)")));
    // The cast is not checked at run time, so rep has to stay a QLineEdit.
    auto* edit = static_cast<QLineEdit*>(w.fm.control(Controle::rep));
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Down, Qt::Key_Right})
        press(w.fm, key);
    QCOMPARE(focusedControl(w.fm), QStringLiteral("rep"));
    press(w.fm, Qt::Key_Left);
    // "(4;-1)" has six characters, so typing leaves the cursor at 6. The loop ends with Right,
    // which brings it back to 6 after the first Left, and the last Left takes it to 5.
    QCOMPARE(edit->cursorPosition(), 5);
}

// A wrong placing answer takes two OKs: the first brings the message and the correction while the
// question number stays at 1, the second goes on to question 2. The second is sent as a key, which
// works only if the clicked button still has the focus.
void FocusTest::aClickedOkKeepsTheFocusUntilTheNextQuestionHidesIt() {
    WindowUnderTest w;
    w.generateur.addSeries(placingFirst);
    QVERIFY(w.show());
    MessageAnswerer pupil;
    QVERIFY(click(w.fm, Controle::demarre));

    QVERIFY(click(w.fm, Controle::valid1)); // wrong: correction shown
    QCOMPARE(focusedControl(w.fm), QStringLiteral("valid1"));
    press(w.fm, Qt::Key_Return); // the second OK, by keyboard
    QCOMPARE(w.fm.jeu().numero(), 2);
    // A reading question hid valid1: the pupil clicks into the edit box to type.
    QCOMPARE(focusedControl(w.fm), QString());
    QVERIFY(type(w.fm, QStringLiteral("(4;-1)")));
    QCOMPARE(focusedControl(w.fm), QStringLiteral("rep"));
}

void FocusTest::hidingTheFocusedControlLeavesNoControlFocused_data() {
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("hidden");
    QTest::newRow("Quitter hidden") << QStringLiteral("Button3") << int(Controle::Button3);
    QTest::newRow("Nouvelle série hidden") << QStringLiteral("demarre") << int(Controle::demarre);
}

// Needs no series, as demarre and Button3 are both visible at start. In each row one is hidden
// while the other stays available, which is just when the focus could slip across.
void FocusTest::hidingTheFocusedControlLeavesNoControlFocused() {
    QFETCH(QString, focused);
    QFETCH(int, hidden);
    WindowUnderTest w;
    QVERIFY(w.show());
    named(w.fm, focused)->setFocus(Qt::OtherFocusReason);
    w.fm.setVisible(Controle(hidden), false);
    // Qt itself would pass the focus on to the other button.
    QCOMPARE(focusedControl(w.fm), QString());
    // A window's focusWidget() is the child that would get the focus at its next activation, even
    // when nothing shows it now. Checking it as well catches a focus that was handed on inside the
    // window.
    QVERIFY(w.fm.focusWidget() == nullptr || !w.fm.content()->isAncestorOf(w.fm.focusWidget()));
}

void FocusTest::activationFocusesTheFirstVisibleControlWhenNoneHasIt_data() {
    QTest::addColumn<bool>("placing");
    QTest::addColumn<QString>("first");
    QTest::newRow("placing question") << true << QStringLiteral("valid1");
    QTest::newRow("reading question") << false << QStringLiteral("rep");
}

// The answer depends on the question: valid1 is first when placing, rep when reading. The check
// before leaving matters, because a control that already had the focus would simply keep it.
void FocusTest::activationFocusesTheFirstVisibleControlWhenNoneHasIt() {
    QFETCH(bool, placing);
    QFETCH(QString, first);
    WindowUnderTest w;
    w.generateur.addSeries(placing ? placingFirst : readingFirst);
    QVERIFY(w.show());
    QVERIFY(click(w.fm, Controle::demarre));
    QCOMPARE(focusedControl(w.fm), QString());
    QVERIFY(leaveAndComeBack(w.fm));
    QCOMPARE(focusedControl(w.fm), first);
}

void FocusTest::activationKeepsTheFocusedControl() {
    WindowUnderTest w;
    QVERIFY(w.show());
    // Button3 is chosen because demarre is visible too and comes first: if coming back always
    // focused the first visible control, the result would be demarre.
    w.fm.control(Controle::Button3)->setFocus(Qt::TabFocusReason);
    QVERIFY(leaveAndComeBack(w.fm));
    QCOMPARE(focusedControl(w.fm), QStringLiteral("Button3"));
}

void FocusTest::afterTheScoreBoxNouvelleSerieIsShownWithoutTheFocus() {
    WindowUnderTest w;
    // No question is set by hand, so the whole series comes from the second argument, whose placer
    // = false makes each one a reading question. That is why the last OK is valid2.
    w.generateur.addSeries(seriesStartingWith({}, {.placer = false, .y = 3, .fromX = -5}));
    QVERIFY(w.show());
    MessageAnswerer pupil;
    QString focusWhileScoreUp;
    pupil.whileUp = [&](QMessageBox&) {
        // Asks the window, not the application: while the box is up the active window is the box,
        // but fm still remembers which of its children had the focus.
        QWidget* kept = w.fm.focusWidget();
        focusWhileScoreUp = kept ? kept->objectName() : QString();
    };
    QVERIFY(click(w.fm, Controle::demarre));
    for (int question = 1; question <= 10; ++question)
        QVERIFY(answerRight(w.fm));

    // Ten right answers bring up no message of their own, so the single text is the score. Had the
    // box never come, focusWhileScoreUp would still be empty and the next check would fail.
    QCOMPARE(pupil.texts.size(), 1);
    QCOMPARE(focusWhileScoreUp, QStringLiteral("valid2")); // the last OK, still shown
    QVERIFY(w.fm.control(Controle::demarre)->isVisible());
    QCOMPARE(focusedControl(w.fm), QString());
    // Only the next activation hands it the focus.
    QVERIFY(leaveAndComeBack(w.fm));
    QCOMPARE(focusedControl(w.fm), QStringLiteral("demarre"));
}

// Checks both sides: with no control focused a click on a speed button must not give it the focus,
// and with valid1 focused a click must not take the focus away. A placing question is used so that
// valid1 is visible for the second part.
void FocusTest::speedButtonsNeverTakeTheFocus() {
    WindowUnderTest w;
    w.generateur.addSeries(placingFirst);
    QVERIFY(w.show());
    QVERIFY(click(w.fm, Controle::demarre));
    for (Controle c : {Controle::haut, Controle::bas, Controle::gauche, Controle::droite,
                       Controle::symv, Controle::symh}) {
        QCOMPARE(w.fm.control(c)->focusPolicy(), Qt::NoFocus);
        QVERIFY(click(w.fm, c));
        QCOMPARE(focusedControl(w.fm), QString());
    }
    w.fm.control(Controle::valid1)->setFocus(Qt::TabFocusReason);
    QVERIFY(click(w.fm, Controle::droite));
    QCOMPARE(focusedControl(w.fm), QStringLiteral("valid1"));
}

void FocusTest::clickingTheEditBoxOrAPushButtonGivesItTheFocus() {
    WindowUnderTest w;
    w.generateur.addSeries(readingFirst);
    QVERIFY(w.show());
    QVERIFY(click(w.fm, Controle::demarre));
    QVERIFY(click(w.fm, Controle::rep));
    QCOMPARE(focusedControl(w.fm), QStringLiteral("rep"));
    MessageAnswerer pupil;
    // The wrong reading answer goes straight to question 2 after its box, without a second OK as
    // in placing. The focus can therefore not be read on valid2 afterwards, only seen to be gone.
    QVERIFY(click(w.fm, Controle::valid2)); // empty answer: wrong, moves on
    QCOMPARE(pupil.texts.size(), 1);
    QCOMPARE(w.fm.jeu().numero(), 2); // a placing question: valid2 hidden
    QCOMPARE(focusedControl(w.fm), QString());
}

void FocusTest::noOtherPartOfTheWindowTakesTheFocus() {
    WindowUnderTest w;
    QVERIFY(w.show());
    w.fm.control(Controle::Button3)->setFocus(Qt::TabFocusReason);
    // Clicks on a label, a picture and the bare background leave it there.
    QTest::mouseClick(w.fm.control(Controle::accueil), Qt::LeftButton);
    QTest::mouseClick(w.fm.control(Controle::repere), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(w.fm.content(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(focusedControl(w.fm), QStringLiteral("Button3"));

    // Two controls are visible at start, so six Tabs go round three times. The names come from the
    // application's focus widget, so a stop that is not a keyboard control would be recorded too
    // and make the sets differ.
    QSet<QString> reached;
    for (int i = 0; i < 6; ++i) {
        press(w.fm, Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    // The extra parentheses keep the comma inside the braces from being read as one between macro
    // arguments.
    QCOMPARE(reached, (QSet<QString>{QStringLiteral("demarre"), QStringLiteral("Button3")}));
}

void FocusTest::destroyingTheWindowWithAFocusedControlRunsNoWindowCode_data() {
    QTest::addColumn<QString>("focused");
    QTest::addColumn<bool>("inSeries");
    QTest::addColumn<bool>("quit");
    QTest::newRow("Nouvelle série at rest") << QStringLiteral("demarre") << false << false;
    QTest::newRow("Quitter at rest") << QStringLiteral("Button3") << false << false;
    QTest::newRow("edit box in a series") << QStringLiteral("rep") << true << false;
    QTest::newRow("OK in a series") << QStringLiteral("valid2") << true << false;
    QTest::newRow("after a click on Quitter") << QStringLiteral("Button3") << false << true;
}

// Destroying the window takes the focus from its control while only the
// QWidget part of fm is left: nothing of Tfm may run then. The sanitized build
// stops here when something does; otherwise the focus must just be gone.
void FocusTest::destroyingTheWindowWithAFocusedControlRunsNoWindowCode() {
    QFETCH(QString, focused);
    QFETCH(bool, inSeries);
    QFETCH(bool, quit);
    // Held by pointer so that the window can be destroyed in the middle of the test, with a check
    // still to come after it.
    auto w = std::make_unique<WindowUnderTest>();
    w->generateur.addSeries(readingFirst);
    QVERIFY(w->show());
    if (inSeries)
        QVERIFY(click(w->fm, Controle::demarre));
    named(w->fm, focused)->setFocus(Qt::TabFocusReason);
    // Without this check a row whose control never got the focus would pass without testing
    // anything.
    QCOMPARE(focusedControl(w->fm), focused);
    if (quit)
        QVERIFY(click(w->fm, Controle::Button3));
    w.reset();
    // The window no longer exists, so the application is asked instead of focusedControl().
    QCOMPARE(QApplication::focusWidget(), nullptr);
}

// The class with Q_OBJECT is declared in this .cpp file, so its generated code has to be included
// here, after the class, or the test would not link.
PLANIBUS_TEST_MAIN(FocusTest);
#include "tst_focus.moc"
