// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What start-up leaves until the first frame is on the screen runs once,
// after the window has painted that frame, and never before.
#include "tests/runner/test_runner.h"
#include "window/desktop/after_first_frame.h"

#include <QRasterWindow>
#include <QTest>

using namespace planibus::window;

namespace {

class CountedWindow final : public QRasterWindow {
public:
    int painted = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++painted; }
};

} // namespace

class TestAfterFirstFrame : public QObject {
    Q_OBJECT

private slots:
    void runsOnceAfterTheFirstPaint();
    void aWindowAlreadyShownRunsItAtTheNextTurn();
};

void TestAfterFirstFrame::runsOnceAfterTheFirstPaint() {
    CountedWindow window;
    window.resize(200, 100);
    int runs = 0;
    int paintedBefore = -1;
    afterFirstFrame(window, [&] {
        ++runs;
        paintedBefore = window.painted;
    });
    QCoreApplication::processEvents();
    QCOMPARE(runs, 0); // not shown: nothing on the screen yet

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(runs, 1);
    QVERIFY(paintedBefore >= 1);

    const int paintedOnce = window.painted;
    window.hide();
    window.show();
    QTRY_VERIFY(window.painted > paintedOnce); // exposed and painted again
    QCoreApplication::sendPostedEvents();      // whatever that expose queued
    QCOMPARE(runs, 1);
}

void TestAfterFirstFrame::aWindowAlreadyShownRunsItAtTheNextTurn() {
    CountedWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    int runs = 0;
    afterFirstFrame(window, [&] { ++runs; });
    QCOMPARE(runs, 0);
    QTRY_COMPARE(runs, 1);
}

PLANIBUS_TEST_MAIN(TestAfterFirstFrame);
#include "tst_after_first_frame.moc"
