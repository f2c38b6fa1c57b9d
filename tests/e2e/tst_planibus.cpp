// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the real program on a private X display, looks at it through
// screenshots, drives it with real pointer events, and reads it over AT-SPI
// as a screen reader does.

#include "pictures/catalogue.h"
#include "tests/e2e/accessibility_bus.h"
#include "tests/e2e/layout.h"
#include "tests/e2e/message_boxes.h"
#include "tests/e2e/picture_checks.h"
#include "tests/e2e/run_in_session.h"
#include "tests/e2e/screen_layout.h"
#include "tests/e2e/x_session.h"
#include "tests/e2e/x_windows.h"
#include "tests/e2e/xdotool.h"
#include "tests/runner/test_runner.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <functional>
#include <optional>

using namespace planibus::e2e;
using planibus::Controle;
namespace pictures = planibus::pictures;

namespace {

constexpr int windowTimeoutMs = 10000;
constexpr int screenTimeoutMs = 5000;
constexpr int exitTimeoutMs = 5000;
constexpr int settleIntervalMs = 150;
constexpr int boxTimeoutMs = 20000;  // answering wrong until a box is up
constexpr int answerTimeoutMs = 400; // one OK's box, when it has one
constexpr int stepTimeoutMs = 2000;  // one OK's box, or the next step it shows
constexpr int boxPlaceTimeoutMs = 2000;
constexpr int boxCloseTimeoutMs = 3000;
constexpr int staysOnTopMs = 500;
// Beside the buttons and under the welcome text, where the layout puts no
// control (initTestCase checks): nothing to click there, no tooltip to show.
constexpr QPoint emptyPartOfTheWindow(20, 600);
// A projector's screen, smaller than every other size here.
constexpr QSize smallScreen(640, 480);
// Enough for text or a button's frame, far more than stray pixels.
constexpr int drawnAtLeast = 20;

// The window at rest after a series: "Nouvelle série" back, no instruction.
bool showsTheEnd(const ScreenLayout& screen) {
    return screen.drawnPixels(layout::of(Controle::demarre)) >= drawnAtLeast &&
           screen.drawnPixels(layout::of(Controle::consigne)) == 0;
}

QImage grabScreen() {
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

// Two equal screenshots in a row: the program has finished painting.
QImage settledScreen() {
    const QDeadlineTimer deadline(screenTimeoutMs);
    QImage last = grabScreen();
    while (!deadline.hasExpired()) {
        QTest::qWait(settleIntervalMs);
        QImage next = grabScreen();
        if (next == last) {
            break;
        }
        last = std::move(next);
    }
    return last;
}

// Kept beside the test for whoever reads a failure.
QString keep(const QImage& screen, const QString& name) {
    QString path = QFileInfo(name + ".png").absoluteFilePath();
    screen.save(path);
    return path;
}

QString joined(const Problems& problems) {
    return problems.join('\n');
}

QString drawnOrHidden(const ScreenLayout& screen, QRect area) {
    return screen.drawnPixels(area) >= drawnAtLeast ? "drawn" : "not drawn";
}

struct NamedArea {
    const char* name;
    QRect area;
};
using NamedAreas = QList<NamedArea>;

// Read once the layout is: the kit reads it on first use.
NamedAreas keypad() {
    NamedAreas areas;
    for (const Controle c : {Controle::haut, Controle::gauche, Controle::bas, Controle::droite,
                             Controle::symv, Controle::symh, Controle::valid1})
        areas.append({planibus::nomDe(c), layout::of(c)});
    return areas;
}

NamedAreas typing() {
    return {{"rep", layout::repLeftOfCoord()}, {"valid2", layout::of(Controle::valid2)}};
}

// coord sizes itself to its caption: room for "(3;-2)".
QRect coordWithRoomForItsText() {
    QRect coord = layout::of(Controle::coord);
    coord.setWidth(40);
    return coord;
}

bool allDrawn(const ScreenLayout& screen, const NamedAreas& areas) {
    return std::all_of(areas.begin(), areas.end(), [&](const NamedArea& named) {
        return screen.drawnPixels(named.area) >= drawnAtLeast;
    });
}

bool noneDrawn(const ScreenLayout& screen, const NamedAreas& areas) {
    return std::all_of(areas.begin(), areas.end(),
                       [&](const NamedArea& named) { return screen.drawnPixels(named.area) == 0; });
}

QString states(const ScreenLayout& screen, const NamedAreas& areas) {
    QStringList parts;
    for (const NamedArea& named : areas) {
        parts << QString("%1 %2").arg(named.name, drawnOrHidden(screen, named.area));
    }
    return parts.join(", ");
}

// A maximised window leaves only the title bar and thin borders.
bool isMaximised(QSize client) {
    const QSize screen = QGuiApplication::primaryScreen()->size();
    return client.width() >= screen.width() - 10 && client.height() >= screen.height() - 60;
}

// The letter's glyph lies in the left part of its 12 x 23 box, clear of the
// cross even when it stands above left of it.
bool letterShownAt(const ScreenLayout& screen, QPoint corner) {
    return darkPixelsOverWhiteGrid(screen, QRect(corner, QSize(10, 23))) >= 10;
}

// Point A's cross and letter lie over the grid; the letter's box gets some room,
// since the font that stands in decides its exact size.
QList<QRect> drawnOverGrid(QPoint crossCorner, QPoint letterCorner) {
    return {QRect(crossCorner, QSize(layout::crossSide(), layout::crossSide())),
            QRect(letterCorner, QSize(16, 25))};
}

} // namespace

class PlanibusEndToEnd : public QObject {
    Q_OBJECT

public:
    // The display belongs to main, which stops it once the application object
    // has closed its connection to it.
    PlanibusEndToEnd(const XSession& session, QString sessionError)
        : session_(session), sessionError_(std::move(sessionError)) {}

private slots:
    void initTestCase();
    void windowStartsMaximised();
    void windowClassIsTheOneTheDesktopEntryNames();
    void startShowsTheWholeGridWithWindowColourForWhite();
    void startShowsPointAOnTheOrigin();
    void startShowsOnlyTheRestingControls();
    void screenReaderFindsTheWindowAndPointAOnTheOrigin();
    void newSeriesHidesItsButtonAndShowsTheInstruction();
    void firstQuestionOffersExactlyOneWayToAnswer();
    void screenReaderTellsWherePointAStandsInTheFirstQuestion();
    void screenReaderHearsEachMoveOfPointAOnce();
    void aClickOnTheWindowLeavesTheBoxOnTopWithTheKeyboard();
    void aMinimisedBoxComesBackWithTheWindow();
    void aRolledUpBoxUnrollsAndTakesReturn();
    void anOpenBoxFollowsAShrinkingScreen();
    void everyBoxOfTheSeriesIsCentredFrameIncluded();
    void quitEndsTheProgramWithCodeZero();
    void cleanupTestCase();

private:
    void startProgram();
    void startAccessibilityBus();
    std::optional<AccessibilityBus::Seen> readOverAtSpi(const QString& name, int timeoutMs);
    qsizetype pointAChanges() const;
    std::optional<AccessibilityBus::Seen> pointAHeardUpToNow();
    void findWindow();
    void waitUntilMaximised();
    ScreenLayout screenNow(const QString& name);
    bool waitForScreen(const std::function<bool(const ScreenLayout&)>& isReady,
                       int timeoutMs = screenTimeoutMs);
    MessageBoxWatch boxWatch() const;
    QString openBox();
    QImage shownInstruction(const ScreenLayout& screen) const;
    bool showsTheWindow(const ScreenLayout& screen) const;
    void noteCentring(const QString& box);
    QString staysOnTopProblem(const QString& box);
    bool seriesOver();
    void clickLayout(QRect control);
    QString programOutput();
    void checkPlacingQuestion(const ScreenLayout& screen);
    void checkReadingQuestion(const ScreenLayout& screen);

    const XSession& session_;
    QString sessionError_;
    AccessibilityBus bus_;
    QString busError_;
    QString pointAPath_; // where point A is on the accessibility bus
    qsizetype pointAChangesAtStart_ = 0;
    QProcess program_;
    QString window_;
    QPoint clientOrigin_;
    QSize clientSize_;
    std::optional<ScreenLayout> start_;
    std::optional<ScreenLayout> question_;
    int boxesSeen_ = 0;
    QStringList centringProblems_; // one for each box seen off the screen's centre
};

void PlanibusEndToEnd::initTestCase() {
    const QString missing = session_.missingTool();
    if (!missing.isEmpty()) {
        QSKIP(qPrintable(missing + " is not installed: the end-to-end test needs Xvfb, " +
                         session_.windowManager().name +
                         ", dbus-daemon, xdotool, x11-utils and x11-xserver-utils (scripts/setup "
                         "installs them)"));
    }
    QVERIFY2(session_.isRunning(), qPrintable("no X display: " + sessionError_));
    QVERIFY2(layout::readError().isEmpty(), qPrintable(layout::readError()));
    QVERIFY2(!layout::anyControlCovers(emptyPartOfTheWindow),
             "the layout has a control where the test clicks on the bare window");
    qInfo("window manager: %s", qPrintable(session_.windowManager().command.join(' ')));
    // Each step needs the one before it.
    for (const auto step : {&PlanibusEndToEnd::startProgram, &PlanibusEndToEnd::findWindow,
                            &PlanibusEndToEnd::waitUntilMaximised}) {
        (this->*step)();
        if (QTest::currentTestFailed()) {
            return;
        }
    }
    // Away from every control, so no hover or tooltip shows in the screenshots.
    QVERIFY(movePointer(session_, clientOrigin_ + emptyPartOfTheWindow));
    start_ = screenNow("planibus_start");
}

void PlanibusEndToEnd::startProgram() {
    const QString path = qEnvironmentVariable("PLANIBUS_EXECUTABLE");
    QVERIFY2(!path.isEmpty(), "PLANIBUS_EXECUTABLE must name the planibus program");
    QVERIFY2(QFileInfo(path).isExecutable(), qPrintable(path + " is not an executable file"));
    endWithTheTest(program_);
    startAccessibilityBus();
    program_.setProcessEnvironment(busError_.isEmpty() ? bus_.environment(session_.environment())
                                                       : session_.environment());
    program_.start(path, {});
    QVERIFY2(program_.waitForStarted(screenTimeoutMs), qPrintable(program_.errorString()));
}

// Without the bus the program still runs; only the screen-reader checks fail.
void PlanibusEndToEnd::startAccessibilityBus() {
    const QString missing = AccessibilityBus::missingTool();
    if (!missing.isEmpty())
        busError_ = missing + " is not installed (scripts/setup tests installs dbus-daemon and "
                              "at-spi2-core)";
    // Listening before the program starts, it learns of the listener as it
    // starts: no change can go untold for want of a listener.
    else if (bus_.start(&busError_))
        bus_.listenToDescriptions(&busError_);
}

std::optional<AccessibilityBus::Seen> PlanibusEndToEnd::readOverAtSpi(const QString& name,
                                                                      int timeoutMs) {
    if (!busError_.isEmpty())
        return std::nullopt;
    return bus_.find(QStringLiteral("planibus"), name, timeoutMs);
}

void PlanibusEndToEnd::findWindow() {
    const QStringList windows = waitForWindows(session_, "PLANIBUS", windowTimeoutMs);
    QVERIFY2(program_.state() == QProcess::Running,
             qPrintable("planibus ended before showing its window: " + programOutput()));
    QVERIFY2(!windows.isEmpty(),
             qPrintable("no visible window titled exactly \"PLANIBUS\" within 10 s; visible: " +
                        visibleWindowTitles(session_).join(", ") +
                        "; planibus said: " + programOutput()));
    QVERIFY2(windows.size() == 1,
             qPrintable("several windows titled PLANIBUS: " + windows.join(' ')));
    window_ = windows.first();
}

// The manager may map the window first and maximise it just after.
void PlanibusEndToEnd::waitUntilMaximised() {
    const QDeadlineTimer deadline(screenTimeoutMs);
    do {
        const std::optional<QSize> size = clientSize(session_, window_);
        QVERIFY2(size, "xdotool cannot tell the window's size");
        clientSize_ = *size;
        if (isMaximised(clientSize_)) {
            break;
        }
        QTest::qWait(100);
    } while (!deadline.hasExpired());
    const std::optional<QPoint> origin = clientOrigin(session_, window_);
    QVERIFY2(origin, "xdotool cannot tell where the window's client area is");
    clientOrigin_ = *origin;
}

ScreenLayout PlanibusEndToEnd::screenNow(const QString& name) {
    const QImage screen = settledScreen();
    // Read again once the screen is still: some managers (kwin_x11) resize a
    // window to maximise it a moment before they move it.
    if (const std::optional<QPoint> origin = clientOrigin(session_, window_))
        clientOrigin_ = *origin;
    // One name per window manager, since the tests under each may run at once.
    const QString file = session_.windowManager().name + "_" + name;
    qInfo("%s", qPrintable("screenshot: " + keep(screen, file)));
    return ScreenLayout(screen, clientOrigin_);
}

bool PlanibusEndToEnd::waitForScreen(const std::function<bool(const ScreenLayout&)>& isReady,
                                     int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    do {
        if (isReady(ScreenLayout(grabScreen(), clientOrigin_))) {
            return true;
        }
        QTest::qWait(50);
    } while (!deadline.hasExpired());
    return false;
}

void PlanibusEndToEnd::clickLayout(QRect control) {
    QVERIFY2(clickAt(session_, clientOrigin_ + control.center()), "xdotool could not click");
}

QString PlanibusEndToEnd::programOutput() {
    return QString::fromLocal8Bit(program_.readAllStandardOutput() +
                                  program_.readAllStandardError());
}

void PlanibusEndToEnd::windowStartsMaximised() {
    const QSize screen = QGuiApplication::primaryScreen()->size();
    QVERIFY2(isMaximised(clientSize_),
             qPrintable(QString("client area %1 x %2 on a %3 x %4 screen: not maximised")
                            .arg(clientSize_.width())
                            .arg(clientSize_.height())
                            .arg(screen.width())
                            .arg(screen.height())));
}

// A dock or task switcher tells the window belongs to the desktop entry by its
// class, which the entry names in StartupWMClass.
void PlanibusEndToEnd::windowClassIsTheOneTheDesktopEntryNames() {
    const QString path = qEnvironmentVariable("PLANIBUS_DESKTOP_ENTRY");
    QFile entry(path);
    QVERIFY2(entry.open(QIODevice::ReadOnly | QIODevice::Text),
             qPrintable("cannot read the desktop entry " + path));
    const QString key = "StartupWMClass=";
    QString windowClass;
    for (const QString& line : QString::fromUtf8(entry.readAll()).split('\n')) {
        if (line.startsWith(key)) {
            windowClass = line.mid(key.size());
        }
    }
    QVERIFY2(!windowClass.isEmpty(), qPrintable(path + " has no StartupWMClass"));
    QVERIFY2(windowsOfClass(session_, windowClass).contains(window_),
             qPrintable("the window's class is not " + windowClass + ", the desktop entry's"));
}

void PlanibusEndToEnd::startShowsTheWholeGridWithWindowColourForWhite() {
    QVERIFY(start_);
    const ScreenLayout& screen = *start_;
    QVERIFY2(screen.showsWindowColour(layout::repereMargin()),
             qPrintable(QString("the grid control's margin beyond its picture shows %1, not the "
                                "window colour %2: the image is not transparent")
                            .arg(describe(screen.at(layout::repereMargin())),
                                 describe(screen.windowColour()))));
    const Problems problems =
        gridProblems(screen, drawnOverGrid(layout::crossOnOrigin(), layout::letterAtStart())) +
        fixedGridPixelProblems(screen);
    QVERIFY2(problems.isEmpty(), qPrintable(joined(problems)));
}

void PlanibusEndToEnd::startShowsPointAOnTheOrigin() {
    QVERIFY(start_);
    const Problems cross = crossOnOriginProblems(*start_);
    QVERIFY2(cross.isEmpty(), qPrintable(joined(cross)));
    const QList<QPoint> nodes = nodesWithACross(*start_);
    QVERIFY2(nodes == QList<QPoint>{QPoint(0, 0)},
             qPrintable(QString("crosses stand on %1 grid nodes; only the origin should have one")
                            .arg(nodes.size())));
    QVERIFY2(letterShownAt(*start_, layout::letterAtStart()),
             qPrintable("no letter A drawn at " + describe(layout::letterAtStart()) +
                        ", beside point A"));
}

void PlanibusEndToEnd::startShowsOnlyTheRestingControls() {
    QVERIFY(start_);
    const ScreenLayout& screen = *start_;
    QVERIFY2(screen.drawnPixels(layout::of(Controle::demarre)) >= drawnAtLeast,
             "\"Nouvelle série\" is not drawn where demarre stands");
    QVERIFY2(screen.drawnPixels(layout::of(Controle::Button3)) >= drawnAtLeast,
             "\"Quitter\" is not drawn where Button3 stands");
    QVERIFY2(screen.drawnPixels(layout::of(Controle::consigne)) == 0,
             "something is drawn where the instruction goes, before any question");
    QVERIFY2(noneDrawn(screen, keypad()),
             qPrintable("the keypad must be hidden at start: " + states(screen, keypad())));
    QVERIFY2(
        noneDrawn(screen, typing()),
        qPrintable("the edit box and its OK must be hidden at start: " + states(screen, typing())));
}

void PlanibusEndToEnd::screenReaderFindsTheWindowAndPointAOnTheOrigin() {
    QVERIFY2(busError_.isEmpty(), qPrintable("no accessibility bus: " + busError_));
    // The program shows itself on the bus a moment after its window.
    const auto window = readOverAtSpi(QStringLiteral("PLANIBUS"), windowTimeoutMs);
    QVERIFY2(window, "no object named PLANIBUS in planibus over AT-SPI within 10 s");
    QCOMPARE(window->role, QStringLiteral("frame"));
    const auto pointA = readOverAtSpi(QStringLiteral("Point A"), screenTimeoutMs);
    QVERIFY2(pointA, "no object named \"Point A\" over AT-SPI");
    QCOMPARE(pointA->role, QStringLiteral("graphic"));
    QCOMPARE(pointA->description, QStringLiteral("(0;0)"));
    pointAPath_ = pointA->path;
    pointAChangesAtStart_ = bus_.descriptionChanges().count(pointAPath_);
}

void PlanibusEndToEnd::newSeriesHidesItsButtonAndShowsTheInstruction() {
    QVERIFY(start_);
    clickLayout(layout::of(Controle::demarre));
    const bool hidden = waitForScreen([](const ScreenLayout& screen) {
        return screen.drawnPixels(layout::of(Controle::demarre)) == 0;
    });
    question_ = screenNow("planibus_first_question");
    QVERIFY2(hidden, "\"Nouvelle série\" is still drawn 5 s after a click on it");
    QVERIFY2(question_->drawnPixels(layout::of(Controle::consigne)) >= drawnAtLeast,
             "no instruction drawn in consigne for the first question");
    QVERIFY2(question_->drawnPixels(layout::of(Controle::Button3)) >= drawnAtLeast,
             "\"Quitter\" is no longer drawn during the series");
}

void PlanibusEndToEnd::firstQuestionOffersExactlyOneWayToAnswer() {
    QVERIFY(question_);
    const ScreenLayout& screen = *question_;
    const bool placing = allDrawn(screen, keypad()) && noneDrawn(screen, typing());
    const bool reading = allDrawn(screen, typing()) && noneDrawn(screen, keypad());
    QVERIFY2(placing || reading,
             qPrintable("the first question must show either the keypad or the edit box with "
                        "its OK, not both nor a part: " +
                        states(screen, keypad()) + "; " + states(screen, typing())));
    if (placing) {
        checkPlacingQuestion(screen);
    } else {
        checkReadingQuestion(screen);
    }
}

// What a screen reader tells of A is where the screen shows it.
void PlanibusEndToEnd::screenReaderTellsWherePointAStandsInTheFirstQuestion() {
    QVERIFY(question_);
    QVERIFY2(busError_.isEmpty(), qPrintable("no accessibility bus: " + busError_));
    const QList<QPoint> nodes = nodesWithACross(*question_);
    QVERIFY2(nodes.size() == 1, "point A must stand on exactly one grid node");
    const auto pointA = readOverAtSpi(QStringLiteral("Point A"), screenTimeoutMs);
    QVERIFY2(pointA, "no object named \"Point A\" over AT-SPI");
    QCOMPARE(pointA->description,
             QStringLiteral("(%1;%2)").arg(nodes.first().x()).arg(nodes.first().y()));
}

qsizetype PlanibusEndToEnd::pointAChanges() const {
    return bus_.descriptionChanges().count(pointAPath_) - pointAChangesAtStart_;
}

// The program answers a call only once it has done what came before it, so by
// its answer every change it told of before has reached us: handed on here.
std::optional<AccessibilityBus::Seen> PlanibusEndToEnd::pointAHeardUpToNow() {
    auto pointA = readOverAtSpi(QStringLiteral("Point A"), screenTimeoutMs);
    QCoreApplication::processEvents();
    return pointA;
}

// A reading question puts A on its point once: one change, never the
// half-moved place between its Top and its Left, and none when that point is
// the origin. In a placing question A stays until moved, and each move is one
// change.
void PlanibusEndToEnd::screenReaderHearsEachMoveOfPointAOnce() {
    QVERIFY(question_);
    QVERIFY2(!pointAPath_.isEmpty(), "point A was not found over AT-SPI");
    const QList<QPoint> nodes = nodesWithACross(*question_);
    QVERIFY2(nodes.size() == 1, "point A must stand on exactly one grid node");
    const bool placing = allDrawn(*question_, keypad());
    qsizetype changes = nodes.first() == QPoint(0, 0) ? 0 : 1;
    QString place = QStringLiteral("(%1;%2)").arg(nodes.first().x()).arg(nodes.first().y());
    if (placing) {
        clickLayout(layout::of(Controle::droite));
        ++changes;
        place = QStringLiteral("(1;0)");
    }
    QTRY_VERIFY_WITH_TIMEOUT(pointAChanges() >= changes, screenTimeoutMs);
    const auto pointA = pointAHeardUpToNow();
    QVERIFY2(pointA, "no object named \"Point A\" over AT-SPI");
    QCOMPARE(pointAChanges(), changes);
    QCOMPARE(pointA->description, place);
}

void PlanibusEndToEnd::checkPlacingQuestion(const ScreenLayout& screen) {
    qInfo("the first question is a placing question");
    const struct {
        const char* name;
        QRect button;
        pictures::Bitmap glyph;
    } glyphs[] = {
        {"haut", layout::of(Controle::haut), pictures::upGlyph()},
        {"bas", layout::of(Controle::bas), pictures::downGlyph()},
        {"gauche", layout::of(Controle::gauche), pictures::leftGlyph()},
        {"droite", layout::of(Controle::droite), pictures::rightGlyph()},
        {"symv", layout::of(Controle::symv), pictures::verticalReflectionGlyph()},
        {"symh", layout::of(Controle::symh), pictures::horizontalReflectionGlyph()},
    };
    Problems problems =
        fixedGlyphPixelProblems(screen, layout::of(Controle::haut), layout::of(Controle::bas));
    for (const auto& g : glyphs) {
        problems << glyphProblems(screen, g.button, g.glyph, g.name);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(joined(problems)));
    QVERIFY2(screen.darkPixels(layout::of(Controle::valid1)) >= 5, "valid1 shows no \"OK\" text");
    QVERIFY2(screen.darkPixels(coordWithRoomForItsText()) >= 10,
             "no target coordinates drawn in coord");
    const QList<QPoint> nodes = nodesWithACross(screen);
    QVERIFY2(nodes == QList<QPoint>{QPoint(0, 0)},
             "in a first placing question point A must stay alone on the origin");
    const Problems grid =
        gridProblems(screen, drawnOverGrid(layout::crossOnOrigin(), layout::letterAtStart()));
    QVERIFY2(grid.isEmpty(), qPrintable(joined(grid)));
}

void PlanibusEndToEnd::checkReadingQuestion(const ScreenLayout& screen) {
    qInfo("the first question is a reading question");
    QVERIFY2(screen.darkPixels(layout::of(Controle::valid2)) >= 5, "valid2 shows no \"OK\" text");
    const QList<QPoint> nodes = nodesWithACross(screen);
    QVERIFY2(nodes.size() == 1,
             qPrintable(QString("point A must stand on exactly one grid node, found %1 crosses")
                            .arg(nodes.size())));
    const QPoint node = nodes.first();
    qInfo("point A stands on (%d;%d)", node.x(), node.y());
    const QPoint cross = layout::crossOnNode(node.x(), node.y());
    const QPoint letter = cross + layout::letterFromCross();
    QVERIFY2(letterShownAt(screen, letter),
             qPrintable("no letter A drawn above left of point A, at " + describe(letter)));
    const Problems grid = gridProblems(screen, drawnOverGrid(cross, letter));
    QVERIFY2(grid.isEmpty(), qPrintable(joined(grid)));
}

MessageBoxWatch PlanibusEndToEnd::boxWatch() const {
    return MessageBoxWatch(session_, program_.processId(), window_);
}

// Answers wrong until a box is up: OK with point A where it stands, or OK with
// nothing typed, whichever of the two is shown. After each click, a box comes
// up, or the program moves on without one (the OK that ends a correction, a
// right placing answer by chance), which its instruction shows. Empty once
// the series is over ("Nouvelle série" shown), or if no box came within 20 s.
QString PlanibusEndToEnd::openBox() {
    const MessageBoxWatch boxes = boxWatch();
    const QDeadlineTimer deadline(boxTimeoutMs);
    while (!deadline.hasExpired()) {
        if (QString up = boxes.waitForBox(0); !up.isEmpty())
            return up;
        const ScreenLayout before(grabScreen(), clientOrigin_);
        if (!showsTheWindow(before)) {
            QTest::qWait(50);
            continue;
        }
        if (showsTheEnd(before))
            return {};
        for (const QRect ok : {layout::of(Controle::valid2), layout::of(Controle::valid1)}) {
            if (before.drawnPixels(ok) >= drawnAtLeast)
                clickLayout(ok);
        }
        const QImage instruction = shownInstruction(before);
        const QDeadlineTimer answered(stepTimeoutMs);
        do {
            if (QString up = boxes.waitForBox(0); !up.isEmpty())
                return up;
            QTest::qWait(50);
        } while (shownInstruction(ScreenLayout(grabScreen(), clientOrigin_)) == instruction &&
                 !answered.hasExpired());
    }
    return {};
}

// The instruction as drawn: it changes at each step of a question, and lies
// where no tooltip of the OK buttons reaches.
QImage PlanibusEndToEnd::shownInstruction(const ScreenLayout& screen) const {
    return screen.part(layout::of(Controle::consigne));
}

void PlanibusEndToEnd::noteCentring(const QString& box) {
    ++boxesSeen_;
    const QRect screen(QPoint(), QGuiApplication::primaryScreen()->size());
    const QString problem = boxWatch().centringProblem(box, screen, boxPlaceTimeoutMs);
    if (!problem.isEmpty())
        centringProblems_ << QString("box %1: %2").arg(boxesSeen_).arg(problem);
}

// Above the main window at every look for a while after a click behind it:
// the window manager may raise the window a moment after the click.
QString PlanibusEndToEnd::staysOnTopProblem(const QString& box) {
    const MessageBoxWatch boxes = boxWatch();
    const QDeadlineTimer deadline(staysOnTopMs);
    do {
        if (QString problem = boxes.onTopProblem(box, 0); !problem.isEmpty())
            return problem;
        QTest::qWait(50);
    } while (!deadline.hasExpired());
    return {};
}

bool PlanibusEndToEnd::seriesOver() {
    return waitForScreen([this](const ScreenLayout& screen) {
        return showsTheWindow(screen) && showsTheEnd(screen);
    });
}

// The window drawn in full where the screenshot was taken, not, say, the
// desktop's frame while it restores the window: its colour where no control
// stands, as at the start.
bool PlanibusEndToEnd::showsTheWindow(const ScreenLayout& screen) const {
    return start_ && screen.windowColour() == start_->windowColour() &&
           screen.showsWindowColour(layout::repereMargin());
}

void PlanibusEndToEnd::aClickOnTheWindowLeavesTheBoxOnTopWithTheKeyboard() {
    const QString box = openBox();
    QVERIFY2(!box.isEmpty(), "no message box came up for wrong answers within 20 s");
    noteCentring(box);
    QVERIFY(clickAt(session_, clientOrigin_ + emptyPartOfTheWindow));
    const QString onTop = staysOnTopProblem(box);
    QVERIFY2(onTop.isEmpty(), qPrintable("after a click on the main window, " + onTop));
    QVERIFY2(QTest::qWaitFor([&] { return activeWindow(session_) == box; }, boxPlaceTimeoutMs),
             qPrintable(QString("after a click on the main window, the window manager holds %1 "
                                "active, not the box %2")
                            .arg(activeWindow(session_), box)));
    QVERIFY2(boxWatch().returnClosesIt(box, boxCloseTimeoutMs),
             "after a click on the main window, Return does not reach the box");
}

// Some managers offer a minimise button on the box whatever its hints say.
// A box they hide must come back when the pupil goes back to the program: by
// a click on the main window if that is still shown, else by switching to it
// as a taskbar or Alt+Tab does.
void PlanibusEndToEnd::aMinimisedBoxComesBackWithTheWindow() {
    const QString box = openBox();
    QVERIFY2(!box.isEmpty(), "no message box came up for wrong answers within 20 s");
    noteCentring(box);
    const MessageBoxWatch boxes = boxWatch();
    QVERIFY(runXdotool(session_, {"windowminimize", box}).succeeded);
    if (boxes.waitUntilGone(box, boxPlaceTimeoutMs)) {
        // The window may be going down with the box just as it is clicked.
        if (isMapped(session_, window_))
            QVERIFY(clickAt(session_, clientOrigin_ + emptyPartOfTheWindow));
        if (!boxes.waitUntilMapped(box, answerTimeoutMs) && !isMapped(session_, window_))
            QVERIFY(runXdotool(session_, {"windowactivate", window_}).succeeded);
    } else {
        qInfo("%s refused to minimise the box", qPrintable(session_.windowManager().name));
    }
    QVERIFY2(boxes.waitUntilMapped(box, boxCloseTimeoutMs),
             qPrintable(QString("a minimised box stays hidden after going back to the window "
                                "(main window %1)")
                            .arg(isMapped(session_, window_) ? "shown" : "hidden too")));
    const QString onTop = boxes.onTopProblem(box, boxPlaceTimeoutMs);
    QVERIFY2(onTop.isEmpty(), qPrintable(onTop));
    QVERIFY2(boxes.returnClosesIt(box, boxCloseTimeoutMs),
             "once back, the box does not get Return");
}

// Managers roll a window up to its title bar on a button or, under Xfce's,
// a turn of the mouse wheel over it; a box rolled up would leave nothing to
// answer while the window behind it takes no input.
void PlanibusEndToEnd::aRolledUpBoxUnrollsAndTakesReturn() {
    const QString box = openBox();
    QVERIFY2(!box.isEmpty(), "no message box came up for wrong answers within 20 s");
    noteCentring(box);
    PropertyWatch states(session_, box, "_NET_WM_STATE");
    const auto rolledUp = [](const QString& value) { return value.contains("SHADED"); };
    QVERIFY(QTest::qWaitFor([&] { return !states.valuesSoFar().isEmpty(); }, boxPlaceTimeoutMs));
    QVERIFY(rollUp(session_, box));
    // Rolled up once, as the manager tells, then unrolled.
    const auto unrolledAfter = [&] {
        const QStringList values = states.valuesSoFar();
        const auto first = std::find_if(values.begin(), values.end(), rolledUp);
        return first != values.end() && !rolledUp(values.last());
    };
    if (!QTest::qWaitFor([&] { return unrolledAfter(); }, boxPlaceTimeoutMs)) {
        const QStringList values = states.valuesSoFar();
        QVERIFY2(std::none_of(values.begin(), values.end(), rolledUp),
                 "a box rolled up by the window manager stays rolled up");
        qInfo("%s did not roll the box up, or unrolled it before it was seen",
              qPrintable(session_.windowManager().name));
    }
    QVERIFY2(boxWatch().returnClosesIt(box, boxCloseTimeoutMs),
             "once unrolled, the box does not get Return");
}

void PlanibusEndToEnd::anOpenBoxFollowsAShrinkingScreen() {
    const QSize fullScreen = QGuiApplication::primaryScreen()->size();
    const QString box = openBox();
    QVERIFY2(!box.isEmpty(), "no message box came up for wrong answers within 20 s");
    noteCentring(box);
    QString error;
    QVERIFY2(resizeScreen(session_, smallScreen, &error), qPrintable(error));
    const QString onSmall =
        boxWatch().centringProblem(box, QRect(QPoint(), smallScreen), boxPlaceTimeoutMs);
    const bool restored = resizeScreen(session_, fullScreen, &error);
    QVERIFY2(onSmall.isEmpty(), qPrintable("once the screen is 640 x 480, " + onSmall));
    QVERIFY2(restored, qPrintable(error));
    QVERIFY2(boxWatch().returnClosesIt(box, boxCloseTimeoutMs), "the box does not get Return");
    // The screen this test measures on, and where the window's client area
    // now starts.
    QVERIFY(QTest::qWaitFor([&] { return QGuiApplication::primaryScreen()->size() == fullScreen; },
                            screenTimeoutMs));
    waitUntilMaximised();
}

// The boxes of the series to its end, the score's included, each measured on
// the frame the window manager drew; the boxes opened above count too.
void PlanibusEndToEnd::everyBoxOfTheSeriesIsCentredFrameIncluded() {
    // Ten questions, then the score.
    for (int boxes = 0; boxes <= 10; ++boxes) {
        const QString box = openBox();
        if (box.isEmpty())
            break;
        noteCentring(box);
        QVERIFY2(boxWatch().returnClosesIt(box, boxCloseTimeoutMs), "the box does not get Return");
    }
    QVERIFY2(seriesOver(),
             "the series did not end after ten boxes and the score's, or no box came up for "
             "wrong answers within 20 s");
    qInfo("%d boxes seen in all", boxesSeen_);
    QVERIFY2(centringProblems_.isEmpty(),
             qPrintable(QString("%1 of %2 boxes not centred on the screen (within 3 pixels):\n")
                            .arg(centringProblems_.size())
                            .arg(boxesSeen_) +
                        centringProblems_.join('\n')));
}

void PlanibusEndToEnd::quitEndsTheProgramWithCodeZero() {
    QVERIFY2(program_.state() == QProcess::Running,
             qPrintable("planibus is no longer running: " + programOutput()));
    clickLayout(layout::of(Controle::Button3));
    QVERIFY2(program_.waitForFinished(exitTimeoutMs),
             "planibus is still running 5 s after a click on \"Quitter\"");
    // A sanitizer's report ends the program with a non-zero code; say what it said.
    QVERIFY2(program_.exitStatus() == QProcess::NormalExit && program_.exitCode() == 0,
             qPrintable(
                 QString("planibus ended with code %1 (%2); it said: %3")
                     .arg(program_.exitCode())
                     .arg(program_.exitStatus() == QProcess::NormalExit ? "normal exit" : "crashed")
                     .arg(programOutput())));
}

void PlanibusEndToEnd::cleanupTestCase() {
    stopProcess(program_);
    bus_.stop();
}

// The test runner may ask Qt for the offscreen platform; that would see
// nothing, so runInSession sets xcb.
static int runEndToEndTest(int argc, char** argv) {
    return runInSession<PlanibusEndToEnd>(argc, argv);
}
PLANIBUS_TEST_OWN_MAIN(runEndToEndTest);

#include "tst_planibus.moc"
