// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Taps on a touch board: a tap works its button once, and the button does
// not keep the hover look once the finger lifts; the mouse still hovers.
#include "tests/runner/test_runner.h"
#include "tests/window/window_test_kit.h"

#include <QPointingDevice>
#include <QTest>
#include <QWindow>

using namespace planibus;
using namespace planibus::test;

namespace {

QPoint centreInWindow(Tfm& fm, Controle c) {
    QWidget* control = fm.control(c);
    return control->mapTo(&fm, control->rect().center());
}

// A finger down and up at the centre of `c`, through the window system.
void tap(Tfm& fm, Controle c) {
    static QPointingDevice* const touchscreen = QTest::createTouchDevice();
    QWindow* window = fm.windowHandle();
    const QPoint at = centreInWindow(fm, c);
    QTest::touchEvent(window, touchscreen).press(0, at, window);
    QTest::touchEvent(window, touchscreen).release(0, at, window);
    QCoreApplication::processEvents();
}

// Shown, with a series started on a placing question.
bool inAPlacingQuestion(WindowUnderTest& w) {
    w.generateur.addSeries(seriesStartingWith({placing(3, -2)}));
    return w.show() && click(w.fm, Controle::demarre);
}

} // namespace

class TapsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { quietenPlatformNoise(); }
    void aTapMovesAOneStepAndLeavesNoHover_data();
    void aTapMovesAOneStepAndLeavesNoHover();
    void aTapOnOkAnswersAndLeavesNoHover();
    void theMouseStillHoversAfterATap();
};

void TapsTest::aTapMovesAOneStepAndLeavesNoHover_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::newRow("up") << int(Controle::haut) << 0 << 1;
    QTest::newRow("down") << int(Controle::bas) << 0 << -1;
    QTest::newRow("left") << int(Controle::gauche) << -1 << 0;
    QTest::newRow("right") << int(Controle::droite) << 1 << 0;
}

void TapsTest::aTapMovesAOneStepAndLeavesNoHover() {
    QFETCH(int, button);
    QFETCH(int, dx);
    QFETCH(int, dy);
    WindowUnderTest w;
    QVERIFY(inAPlacingQuestion(w));
    const int x = pointX(w.fm);
    const int y = pointY(w.fm);
    const auto c = static_cast<Controle>(button);

    tap(w.fm, c);

    QCOMPARE(pointX(w.fm), x + dx);
    QCOMPARE(pointY(w.fm), y + dy);
    QTRY_VERIFY(!w.fm.control(c)->underMouse());
}

void TapsTest::aTapOnOkAnswersAndLeavesNoHover() {
    WindowUnderTest w;
    QVERIFY(inAPlacingQuestion(w));
    MessageAnswerer answerer;

    tap(w.fm, Controle::valid1);

    QTRY_COMPARE(answerer.texts, QStringList{wrongPlaceMessage()});
    QTRY_VERIFY(!w.fm.control(Controle::valid1)->underMouse());
}

void TapsTest::theMouseStillHoversAfterATap() {
    WindowUnderTest w;
    QVERIFY(inAPlacingQuestion(w));
    tap(w.fm, Controle::droite);
    QTRY_VERIFY(!w.fm.control(Controle::droite)->underMouse());

    QTest::mouseMove(w.fm.windowHandle(), centreInWindow(w.fm, Controle::gauche));

    QTRY_VERIFY(w.fm.control(Controle::gauche)->underMouse());
}

PLANIBUS_TEST_MAIN(TapsTest);
#include "tst_taps.moc"
