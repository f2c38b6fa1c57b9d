// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program on a laptop, the primary screen, and a projector to its
// right (Xorg's dummy driver), under openbox, which sends the maximised
// window to the next screen on Super+Shift+Right: the window starts on the
// laptop, its boxes and its restored frame follow it to the projector, and a
// box open there when the projector is unplugged comes back to the laptop.

#include "tests/e2e/layout.h"
#include "tests/e2e/message_boxes.h"
#include "tests/e2e/run_in_session.h"
#include "tests/e2e/x_session.h"
#include "tests/e2e/x_windows.h"
#include "tests/e2e/xdotool.h"
#include "tests/runner/test_runner.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

using namespace planibus::e2e;
using planibus::Controle;

namespace {

constexpr QRect laptop(0, 0, 1280, 1024);
constexpr QRect projector(1280, 0, 1024, 768);
// The projector's RandR output, as two_screens.xorg.conf names it.
const QString projectorOutput = QStringLiteral("DUMMY1");
// The restored frame, from the top-left corner of the window's screen.
constexpr QRect restoredFrame(192, 114, 696, 480);
constexpr int windowTimeoutMs = 10000;
constexpr int moveTimeoutMs = 5000;
constexpr int boxTimeoutMs = 20000;
constexpr int answerTimeoutMs = 400;
constexpr int boxPlaceTimeoutMs = 3000;
constexpr int exitTimeoutMs = 5000;
// Beside the buttons and under the welcome text, where the layout puts no
// control.
constexpr QPoint emptyPartOfTheWindow(20, 600);

QString describe(const std::optional<QRect>& r) {
    return r ? QString("%1,%2 %3x%4").arg(r->x()).arg(r->y()).arg(r->width()).arg(r->height())
             : QStringLiteral("unknown");
}

// Maximised on `screen`: the frame fills it but for a few pixels.
bool fills(const std::optional<QRect>& frame, QRect screen) {
    return frame && screen.contains(*frame) && frame->width() >= screen.width() - 10 &&
           frame->height() >= screen.height() - 10;
}

} // namespace

class TwoScreensEndToEnd : public QObject {
    Q_OBJECT

public:
    TwoScreensEndToEnd(const XSession& session, QString sessionError)
        : session_(session), sessionError_(std::move(sessionError)) {}

private slots:
    void initTestCase();
    void theWindowStartsMaximisedOnTheLaptop();
    void sentToTheProjectorItStaysMaximisedThere();
    void aBoxOnTheProjectorIsCentredThereAndTakesTheKeys();
    void restoredItStandsAtItsPlaceOnTheProjector();
    void aBoxOnAnUnpluggedProjectorComesToTheLaptop();
    void quitEndsTheProgramWithCodeZero();
    void cleanupTestCase();

private:
    std::optional<QRect> frame() const { return frameGeometry(session_, window_); }
    bool waitForFrame(QRect screen);
    MessageBoxWatch boxWatch() const;
    QString openBox();
    void clickLayout(QRect control);

    const XSession& session_;
    QString sessionError_;
    QProcess program_;
    QString window_;
};

void TwoScreensEndToEnd::initTestCase() {
    const QString missing = session_.missingTool();
    if (!missing.isEmpty())
        QSKIP(qPrintable("two screens need " + missing +
                         " (scripts/setup tests installs Xorg and its dummy driver)"));
    QVERIFY2(session_.isRunning(), qPrintable("no X display: " + sessionError_));
    QVERIFY2(layout::readError().isEmpty(), qPrintable(layout::readError()));
    const QString path = qEnvironmentVariable("PLANIBUS_EXECUTABLE");
    QVERIFY2(QFileInfo(path).isExecutable(), qPrintable(path + " is not an executable file"));
    endWithTheTest(program_);
    program_.setProcessEnvironment(session_.environment());
    program_.start(path, {});
    QVERIFY2(program_.waitForStarted(), qPrintable(program_.errorString()));
    const QStringList windows = waitForWindows(session_, "PLANIBUS", windowTimeoutMs);
    QVERIFY2(windows.size() == 1, "no single window titled PLANIBUS within 10 s");
    window_ = windows.first();
}

bool TwoScreensEndToEnd::waitForFrame(QRect screen) {
    return QTest::qWaitFor([&] { return fills(frame(), screen); }, moveTimeoutMs);
}

void TwoScreensEndToEnd::theWindowStartsMaximisedOnTheLaptop() {
    QVERIFY2(waitForFrame(laptop), qPrintable("the window's frame is at " + describe(frame())));
}

void TwoScreensEndToEnd::sentToTheProjectorItStaysMaximisedThere() {
    QVERIFY(runXdotool(session_, {"windowactivate", "--sync", window_}).succeeded);
    QVERIFY(runXdotool(session_, {"key", "super+shift+Right"}).succeeded);
    QVERIFY2(waitForFrame(projector), qPrintable("the window's frame is at " + describe(frame())));
}

MessageBoxWatch TwoScreensEndToEnd::boxWatch() const {
    return MessageBoxWatch(session_, program_.processId(), window_);
}

void TwoScreensEndToEnd::clickLayout(QRect control) {
    const std::optional<QPoint> origin = clientOrigin(session_, window_);
    QVERIFY2(origin, "xdotool cannot tell where the window's client area is");
    QVERIFY(clickAt(session_, *origin + control.center()));
}

// "Nouvelle série" starts a series whenever none runs, and the OK that shows
// answers wrong (nothing moved or typed) until a box is up; where a control
// is hidden a click does nothing. Empty if no box came within 20 s.
QString TwoScreensEndToEnd::openBox() {
    const MessageBoxWatch boxes = boxWatch();
    const QDeadlineTimer deadline(boxTimeoutMs);
    while (!deadline.hasExpired()) {
        for (const Controle control : {Controle::demarre, Controle::valid1, Controle::valid2}) {
            clickLayout(layout::of(control));
            if (QString up = boxes.waitForBox(answerTimeoutMs); !up.isEmpty())
                return up;
        }
    }
    return {};
}

void TwoScreensEndToEnd::aBoxOnTheProjectorIsCentredThereAndTakesTheKeys() {
    QVERIFY(fills(frame(), projector));
    const QString box = openBox();
    QVERIFY2(!box.isEmpty(), "no message box came up for wrong answers within 20 s");
    const QString problem = boxWatch().centringProblem(box, projector, boxPlaceTimeoutMs);
    QVERIFY2(problem.isEmpty(), qPrintable("on the projector, " + problem));
    clickLayout(QRect(emptyPartOfTheWindow, QSize(1, 1)));
    QVERIFY2(boxWatch().returnClosesIt(box, boxPlaceTimeoutMs),
             "after a click on the window behind it, Return does not reach the box");
}

void TwoScreensEndToEnd::restoredItStandsAtItsPlaceOnTheProjector() {
    QVERIFY(fills(frame(), projector));
    QVERIFY(setMaximised(session_, window_, false));
    const QRect expected = restoredFrame.translated(projector.topLeft());
    const bool placed = QTest::qWaitFor([&] { return frame() == expected; }, moveTimeoutMs);
    QVERIFY2(placed, qPrintable("restored, the window's frame is at " + describe(frame()) +
                                ", not " + describe(expected)));
    QVERIFY(setMaximised(session_, window_, true));
    QVERIFY2(waitForFrame(projector), qPrintable("the window's frame is at " + describe(frame())));
}

void TwoScreensEndToEnd::aBoxOnAnUnpluggedProjectorComesToTheLaptop() {
    QVERIFY(fills(frame(), projector));
    const QString box = openBox();
    QVERIFY2(!box.isEmpty(), "no message box came up for wrong answers within 20 s");
    QVERIFY(turnOff(session_, projectorOutput));
    const QString problem = boxWatch().centringProblem(box, laptop, boxPlaceTimeoutMs);
    QVERIFY2(problem.isEmpty(), qPrintable("once the projector is unplugged, " + problem));
    QVERIFY(runXdotool(session_, {"windowactivate", "--sync", box}).succeeded);
    QVERIFY2(boxWatch().returnClosesIt(box, boxPlaceTimeoutMs),
             "once the projector is unplugged, Return does not close the box");
}

void TwoScreensEndToEnd::quitEndsTheProgramWithCodeZero() {
    QVERIFY2(program_.state() == QProcess::Running, "planibus is no longer running");
    QVERIFY(waitForFrame(laptop));
    clickLayout(layout::of(Controle::Button3));
    QVERIFY2(program_.waitForFinished(exitTimeoutMs),
             "planibus is still running 5 s after a click on \"Quitter\"");
    QCOMPARE(program_.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program_.exitCode(), 0);
}

void TwoScreensEndToEnd::cleanupTestCase() {
    stopProcess(program_);
}

static int runTwoScreensTest(int argc, char** argv) {
    const QTemporaryDir settings;
    return runInSession<TwoScreensEndToEnd>(argc, argv, openboxSendingToScreen(settings),
                                            Screens::laptopAndProjector);
}
PLANIBUS_TEST_OWN_MAIN(runTwoScreensTest);

#include "tst_two_screens.moc"
