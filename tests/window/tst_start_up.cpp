// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start and end: shown maximised with its restored place kept for later, and
// closed without a question by "Quitter" or the close box.
#include "tests/runner/test_runner.h"
#include "tests/window/window_test_kit.h"
#include "window/controls/picture_box.h"
#include "window/controls/speed_button.h"
#include "window/desktop/start_up.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace planibus;
using namespace planibus::test;

class StartUpTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { quietenPlatformNoise(); }
    void theWindowStartsMaximised();
    void nothingIsPaintedBeforeEveryControlExists();
    void shownBeforeItsControlsItShowsWhatItShowsShownAfter();
    void restoredItStandsAtItsStoredPlaceFrameIncluded();
    void quitterClosesTheWindowAndEndsTheProgram();
    void theCloseBoxClosesWithoutAsking();
    void afterTheFirstFrameTheHiddenControlsPicturesAreReady();
};

void StartUpTest::theWindowStartsMaximised() {
    ScriptedGenerateur generateur;
    Tfm fm(generateur, window::showAtStart);
    QVERIFY(QTest::qWaitForWindowActive(&fm));
    QTRY_VERIFY(fm.isMaximized());
    QCOMPARE(QApplication::focusWidget(), fm.control(Controle::demarre));
}

namespace {

// Notes whether any widget was painted while it watches.
class PaintWatch final : public QObject {
public:
    PaintWatch() { qApp->installEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        painted = painted || event->type() == QEvent::Paint;
        return false;
    }
};

// What a pupil sees of the window's controls, and a screen reader hears of
// their names: which show, where, at what size.
QStringList shownState(const Tfm& fm) {
    QStringList state;
    for (std::size_t i = 0; i < nombreDeControles; ++i) {
        const QWidget* w = fm.control(Controle(i));
        state << QStringLiteral("%1 %2 %3,%4 %5x%6 %7")
                     .arg(w->objectName())
                     .arg(w->isVisible())
                     .arg(w->mapTo(&fm, QPoint()).x())
                     .arg(w->mapTo(&fm, QPoint()).y())
                     .arg(w->width())
                     .arg(w->height())
                     .arg(w->accessibleName());
    }
    return state;
}

} // namespace

// The window goes on the screen before its controls are made, so that the
// desktop maps it meanwhile; no frame is painted until they all exist.
void StartUpTest::nothingIsPaintedBeforeEveryControlExists() {
    ScriptedGenerateur generateur;
    PaintWatch watch;
    Tfm fm(generateur, window::showAtStart);
    QVERIFY(fm.isVisible());
    QVERIFY(!watch.painted);
    QVERIFY(QTest::qWaitForWindowExposed(&fm));
    QVERIFY(watch.painted);
}

void StartUpTest::shownBeforeItsControlsItShowsWhatItShowsShownAfter() {
    ScriptedGenerateur early;
    ScriptedGenerateur late;
    Tfm shownFirst(early, window::showAtStart);
    Tfm shownLast(late);
    window::showAtStart(shownLast);
    QVERIFY(QTest::qWaitForWindowExposed(&shownFirst));
    QVERIFY(QTest::qWaitForWindowExposed(&shownLast));
    QTRY_VERIFY(shownFirst.isMaximized() && shownLast.isMaximized());
    QCOMPARE(shownFirst.size(), shownLast.size());
    QCOMPARE(shownState(shownFirst), shownState(shownLast));
    QCOMPARE(shownFirst.grab().toImage(), shownLast.grab().toImage());
}

void StartUpTest::restoredItStandsAtItsStoredPlaceFrameIncluded() {
    ScriptedGenerateur generateur;
    Tfm fm(generateur, window::showAtStart);
    QVERIFY(QTest::qWaitForWindowExposed(&fm));
    QTRY_VERIFY(fm.isMaximized());
    fm.showNormal();
    QTRY_COMPARE(fm.frameGeometry(), QRect(192, 114, 696, 480));
    QVERIFY2(fm.windowHandle()->frameMargins() != QMargins(), "this platform draws a frame");
}

// The first click of a series draws no glyph and no picture: the idle time
// after the first frame has made them, for the hidden controls too.
void StartUpTest::afterTheFirstFrameTheHiddenControlsPicturesAreReady() {
    WindowUnderTest w;
    QVERIFY(w.show());
    const Tfm& fm = w.fm;
    const auto* correction = qobject_cast<const window::PictureBox*>(fm.control(Controle::corr));
    QVERIFY(correction != nullptr && !correction->isVisible());
    QTRY_VERIFY(correction->pictureReady());
    for (Controle c : {Controle::haut, Controle::bas, Controle::gauche, Controle::droite,
                       Controle::symv, Controle::symh}) {
        const auto* button = qobject_cast<const window::SpeedButton*>(fm.control(c));
        QVERIFY(button != nullptr && !button->isVisible());
        QVERIFY(button->glyphReady());
    }
}

namespace {

// Runs the program's event loop until it ends by itself, doing `act` in it;
// gives up after five seconds with exit code -1.
int runUntilTheEnd(const std::function<void()>& act) {
    QTimer::singleShot(0, qApp, act);
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(-1); });
    return QApplication::exec();
}

} // namespace

void StartUpTest::quitterClosesTheWindowAndEndsTheProgram() {
    WindowUnderTest w;
    QVERIFY(w.show());
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    MessageAnswerer nobody;
    QCOMPARE(runUntilTheEnd([&] { click(w.fm, Controle::Button3); }), 0);
    QVERIFY(!w.fm.isVisible());
    QCOMPARE(lastClosed.count(), 1);
    QVERIFY2(nobody.texts.isEmpty(), "nothing asks for confirmation");
}

void StartUpTest::theCloseBoxClosesWithoutAsking() {
    WindowUnderTest w;
    QVERIFY(w.show());
    MessageAnswerer nobody;
    // The window system's close request, as the title bar's close box sends it.
    QCOMPARE(runUntilTheEnd([&] { w.fm.windowHandle()->close(); }), 0);
    QVERIFY(!w.fm.isVisible());
    QVERIFY(nobody.texts.isEmpty());
}

PLANIBUS_TEST_MAIN(StartUpTest);
#include "tst_start_up.moc"
