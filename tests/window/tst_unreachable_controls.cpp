// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A control the pupil cannot reach does nothing, whatever presses it: a
// hidden one, one behind an open message box, and any of them once the
// window is closing. Assistive tools press hidden buttons too, and input may
// still be queued when "Quitter" closes the window.
#include "exercise/grille.h"
#include "tests/runner/test_runner.h"
#include "tests/window/window_test_kit.h"

#include <QMouseEvent>
#include <QTest>
#include <utility>

using namespace planibus;
using namespace planibus::test;

namespace {

// Presses as an assistive tool would and lets the press land; false when
// the press started nothing to land.
bool pressAndLand(QWidget* control) {
    // The two steps are joined here for tests that need nothing between them.
    // inputQueuedBeforeQuitDoesNothing() calls them apart, to close the window after the press and
    // before it lands.
    return landPress(pressAsAssistiveTool(control));
}

QPoint placeOf(const Tfm& fm, Controle c) {
    return {fm.Left(c), fm.Top(c)};
}

// The click is posted, not sent: it waits in the event queue behind whatever was posted earlier.
// It is also addressed to the widget itself, so it arrives even if the control has been hidden
// meanwhile.
void postClick(QWidget* control) {
    const QPointF inside = QRectF(control->rect()).center();
    const QPointF global = control->mapToGlobal(inside);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // A mouse event lists the buttons held after it: the left one for a press, none for its
        // release.
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        // The event queue takes ownership of a posted event and deletes it, so it must come from
        // new.
        QCoreApplication::postEvent(
            control, new QMouseEvent(type, inside, global, Qt::LeftButton, held, Qt::NoModifier));
    }
}

// Reading questions from (-4;5) to (5;5).
std::vector<Question> readingSeries() {
    // The x coordinate rises by one with each question, from -4 to 5 over ten questions.
    // noBoxOpensOnceTheWindowIsClosing() relies on the last point being (5;5).
    return seriesStartingWith({}, {.placer = false, .y = 5, .fromX = -4});
}

// Needs a series already started, and a MessageAnswerer alive, since the last answer brings up the
// score box. Stops at the first question that cannot be answered.
bool playRight(Tfm& fm) {
    for (int question = 1; question <= questionsParSerie; ++question) {
        if (!answerRight(fm))
            return false;
    }
    return true;
}

} // namespace

class UnreachableControlsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { quietenPlatformNoise(); }
    void hiddenOkBeforeTheFirstSeriesDoesNothing_data();
    void hiddenOkBeforeTheFirstSeriesDoesNothing();
    void controlsBehindTheMessageBoxDoNothing_data();
    void controlsBehindTheMessageBoxDoNothing();
    void hiddenOkAtRestLeavesTheNextSeriesWhole_data();
    void hiddenOkAtRestLeavesTheNextSeriesWhole();
    void inputQueuedBeforeQuitDoesNothing_data();
    void inputQueuedBeforeQuitDoesNothing();
    void noBoxOpensOnceTheWindowIsClosing();
};

void UnreachableControlsTest::hiddenOkBeforeTheFirstSeriesDoesNothing_data() {
    QTest::addColumn<int>("ok");
    QTest::newRow("valid1") << int(Controle::valid1);
    QTest::newRow("valid2") << int(Controle::valid2);
}

void UnreachableControlsTest::hiddenOkBeforeTheFirstSeriesDoesNothing() {
    QFETCH(int, ok);
    WindowUnderTest w;
    QVERIFY(w.show());
    MessageAnswerer pupil;
    // The result is checked so that the test cannot pass merely because no press took place.
    QVERIFY(pressAndLand(w.fm.control(Controle(ok))));
    QCOMPARE(pupil.texts, QStringList{});
    // No question has been put yet: the number becomes 1 once a series starts.
    QCOMPARE(int(w.fm.jeu().numero()), 0);
    QVERIFY(w.fm.control(Controle::demarre)->isVisible());
    QVERIFY(!w.fm.control(Controle::corr)->isVisible());
}

void UnreachableControlsTest::controlsBehindTheMessageBoxDoNothing_data() {
    QTest::addColumn<int>("control");
    QTest::newRow("OK") << int(Controle::valid1);
    QTest::newRow("move right") << int(Controle::droite);
    QTest::newRow("reflect") << int(Controle::symh);
    QTest::newRow("Quitter") << int(Controle::Button3);
}

void UnreachableControlsTest::controlsBehindTheMessageBoxDoNothing() {
    QFETCH(int, control);
    WindowUnderTest w;
    w.generateur.addSeries(seriesStartingWith({placing(3, -2)}));
    QVERIFY(w.show());
    Tfm& fm = w.fm;
    MessageAnswerer pupil;
    // What is seen while the box is up is stored and checked after it closes, because a QVERIFY
    // failing inside the lambda would leave only the lambda and let the test run on.
    QPoint placeDuringBox;
    bool visibleDuringBox = false;
    bool pressed = false; // once: a box it wrongly opened must not press again
    bool landed = false;
    pupil.whileUp = [&](QMessageBox&) {
        if (std::exchange(pressed, true))
            return;
        landed = pressAndLand(fm.control(Controle(control)));
        placeDuringBox = placeOf(fm, Controle::pt);
        visibleDuringBox = fm.isVisible();
    };

    QVERIFY(click(fm, Controle::demarre));
    QVERIFY(click(fm, Controle::droite)); // A on (1;0), the target is (3;-2)
    // The wrong answer opens the box, and `whileUp` runs while it is open, so the values it stores
    // are ready when this click returns.
    QVERIFY(click(fm, Controle::valid1));
    QVERIFY(landed);
    QCOMPARE(pupil.texts, QStringList{wrongPlaceMessage()});
    // A second box opened on top of the first would make this 2.
    QCOMPARE(pupil.mostAtOnce, 1);
    // A is still on (1;0). Had the press worked, "move right" would have put it on (2;0) and
    // "reflect" on (-1;0).
    QCOMPARE(placeDuringBox, QPoint(grille::marqueurLeft(1), grille::marqueurTop(0)));
    QVERIFY(visibleDuringBox);
    // This is the check that matters for the "Quitter" row, both during the box and after it.
    QVERIFY(fm.isVisible());
    // Still the first question, with its correction shown: the wrong answer was handled once, and
    // the press behind the box neither answered again nor moved on.
    QCOMPARE(int(fm.jeu().numero()), 1);
    QVERIFY(fm.jeu().correctionAffichee());
}

void UnreachableControlsTest::hiddenOkAtRestLeavesTheNextSeriesWhole_data() {
    QTest::addColumn<int>("ok");
    QTest::newRow("valid1") << int(Controle::valid1);
    QTest::newRow("valid2") << int(Controle::valid2);
}

void UnreachableControlsTest::hiddenOkAtRestLeavesTheNextSeriesWhole() {
    QFETCH(int, ok);
    WindowUnderTest w;
    w.generateur.addSeries(seriesStartingWith({placing(3, -2)}));
    w.generateur.addSeries(seriesStartingWith({placing(-4, 6)}));
    QVERIFY(w.show());
    Tfm& fm = w.fm;
    MessageAnswerer pupil;
    QVERIFY(click(fm, Controle::demarre));
    QVERIFY(playRight(fm));
    QCOMPARE(pupil.texts, QStringList{scoreMessage(10)});

    // The first series is over and the next has not begun, so the hidden button has no question to
    // answer.
    QVERIFY(pressAndLand(fm.control(Controle(ok))));
    QCOMPARE(pupil.texts, QStringList{scoreMessage(10)});
    QVERIFY(!fm.control(Controle::corr)->isVisible());
    QVERIFY(!fm.control(Controle::corr2)->isVisible());
    QVERIFY(!fm.jeu().correctionAffichee());

    QVERIFY(click(fm, Controle::demarre));
    QVERIFY(playRight(fm));
    // A second full score shows that the stray press used up no question and cost no point. Had it
    // counted as an answer, the ten right answers would no longer have matched the series.
    QCOMPARE(pupil.texts, (QStringList{scoreMessage(10), scoreMessage(10)}));
}

void UnreachableControlsTest::inputQueuedBeforeQuitDoesNothing_data() {
    // `reading` chooses the kind of series in which the queued control is visible, as the test
    // requires before it queues anything.
    QTest::addColumn<bool>("reading");
    QTest::addColumn<int>("queued");
    QTest::addColumn<bool>("byAssistiveTool");
    QTest::newRow("click on placing OK") << false << int(Controle::valid1) << false;
    QTest::newRow("click on reading OK") << true << int(Controle::valid2) << false;
    QTest::newRow("click on a move") << false << int(Controle::haut) << false;
    QTest::newRow("press on placing OK") << false << int(Controle::valid1) << true;
    QTest::newRow("press on reading OK") << true << int(Controle::valid2) << true;
}

void UnreachableControlsTest::inputQueuedBeforeQuitDoesNothing() {
    QFETCH(bool, reading);
    QFETCH(int, queued);
    QFETCH(bool, byAssistiveTool);
    WindowUnderTest w;
    w.generateur.addSeries(reading ? readingSeries() : seriesStartingWith({placing(3, -2)}));
    QVERIFY(w.show());
    Tfm& fm = w.fm;
    MessageAnswerer pupil;
    QVERIFY(click(fm, Controle::demarre));
    QWidget* late = fm.control(Controle(queued));
    // The control can be reached when the input is made; only the closing that comes in between
    // makes it unreachable.
    QVERIFY(late->isVisible());
    const QPoint pointBefore = placeOf(fm, Controle::pt);

    if (byAssistiveTool) {
        // The press begins while the window is open, "Quitter" closes the window, and only then
        // does the press land.
        const AssistivePress press = pressAsAssistiveTool(late);
        QVERIFY(click(fm, Controle::Button3));
        QVERIFY(!fm.isVisible());
        QVERIFY(landPress(press));
    } else {
        // Posted events are delivered in order, so "Quitter" must be posted first for the second
        // click to find the window already closing.
        postClick(fm.control(Controle::Button3));
        postClick(late);
        QCoreApplication::processEvents();
    }
    // A second pass lets anything the late input may itself have queued run before the checks.
    QCoreApplication::processEvents();
    QVERIFY(!fm.isVisible());
    QCOMPARE(pupil.texts, QStringList{});
    QCOMPARE(int(fm.jeu().numero()), 1);
    // This catches the queued move, which would shift A without opening a box or changing the
    // question number.
    QCOMPARE(placeOf(fm, Controle::pt), pointBefore);
    QVERIFY(!fm.control(Controle::corr)->isVisible());
}

// A box that a handler would open after the window system closed the window
// (the last reading answer wrong, then the score) stays shut.
void UnreachableControlsTest::noBoxOpensOnceTheWindowIsClosing() {
    WindowUnderTest w;
    w.generateur.addSeries(readingSeries());
    QVERIFY(w.show());
    Tfm& fm = w.fm;
    MessageAnswerer pupil;
    QVERIFY(click(fm, Controle::demarre));
    // Stops one short of the full series, so that the last question is still open for the wrong
    // answer below.
    for (int question = 1; question < questionsParSerie; ++question)
        QVERIFY(answerRight(fm));
    // Closes the window while the correction box is up, so the handler that opened the box carries
    // on in a closing window.
    pupil.whileUp = [&](QMessageBox&) { fm.close(); };
    // Wrong on purpose, since the last point is (5;5).
    QVERIFY(type(fm, QStringLiteral("(0;0)")));
    QVERIFY(click(fm, Controle::valid2));
    // One text only: the score, which would have followed as the second, was never shown.
    QCOMPARE(pupil.texts, QStringList{wrongReadingMessage(5, 5)});
    QVERIFY(!fm.isVisible());
}

PLANIBUS_TEST_MAIN(UnreachableControlsTest);
#include "tst_unreachable_controls.moc"
