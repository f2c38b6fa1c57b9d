// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A window smaller than its controls scrolls; scrolling and resizing never
// change a layout position, so answers are judged the same.
#include "tests/runner/test_runner.h"
#include "tests/window/window_test_kit.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace planibus;
using namespace planibus::test;

namespace {

// The client area of the restored window (696 x 480 with its frame).
const QSize restoredClient(680, 441);

void scrollToEnd(Tfm& fm) {
    QScrollArea* area = fm.scrollArea();
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
}

bool barsShown(const Tfm& fm) {
    return fm.scrollArea()->horizontalScrollBar()->isVisible() &&
           fm.scrollArea()->verticalScrollBar()->isVisible();
}

bool noBars(const Tfm& fm) {
    return !fm.scrollArea()->horizontalScrollBar()->isVisible() &&
           !fm.scrollArea()->verticalScrollBar()->isVisible();
}

// The control lies wholly inside the visible part of the window.
bool inView(const Tfm& fm, Controle c) {
    const QWidget* w = fm.control(c);
    const QRect shown(w->mapTo(fm.scrollArea()->viewport(), QPoint()), w->size());
    return fm.scrollArea()->viewport()->rect().contains(shown);
}

// The widgets, other than the one focused now, that receive the focus.
class FocusEventsSeen final : public QObject {
public:
    FocusEventsSeen() : focused_(QApplication::focusWidget()) { qApp->installEventFilter(this); }
    QStringList focusedElsewhere;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn && watched->isWidgetType() && watched != focused_)
            focusedElsewhere << watched->objectName();
        return false;
    }

private:
    const QObject* focused_;
};

// Both kinds, down a diagonal from (-4;0) to (5;-9).
std::vector<Question> diagonalSeries() {
    return seriesStartingWith({placing(-4, 0), reading(-3, -1), placing(-2, -2), reading(-1, -3),
                               placing(0, -4), reading(1, -5), placing(2, -6), reading(3, -7),
                               placing(4, -8), reading(5, -9)});
}

// Notes the content's minimum size at the moment a message box is shown,
// before any event loop has run.
class ExtentAtBoxShow final : public QObject {
public:
    explicit ExtentAtBoxShow(const Tfm& fm) : fm_(fm) { qApp->installEventFilter(this); }
    QSize noted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched))
            noted = fm_.content()->minimumSize();
        return false;
    }

private:
    const Tfm& fm_;
};

} // namespace

class ScrollingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { quietenPlatformNoise(); }
    void theRestoredWindowShowsScrollBarsWhileTheGridShows();
    void aMaximisedWindowOnASmallScreenScrollsToo();
    void scrollingChangesNoJudgement();
    void layoutPositionsIgnoreTheScrolling();
    void aControlTakingTheFocusIsScrolledIntoView_data();
    void aControlTakingTheFocusIsScrolledIntoView();
    void theScrollBarsFollowAHandlerByTheTimeItReturns();
    void theScrollBarsFollowWritesMadeBeforeAMessageBox();
    void theScrollBarsFollowAResizeBeforeTheNextPaint();
    void aWindowHoldingItsContentShowsItWithoutAScrollArea();
    void theFocusStaysPutWhenTheWindowFirstNeedsScrolling();
};

void ScrollingTest::theRestoredWindowShowsScrollBarsWhileTheGridShows() {
    WindowUnderTest w;
    w.generateur.addSeries(seriesStartingWith({}, {.placer = false, .y = 0, .fromX = -5}));
    QVERIFY(w.show(restoredClient));
    QVERIFY(barsShown(w.fm));

    MessageAnswerer pupil;
    QVERIFY(click(w.fm, Controle::demarre));
    for (int question = 1; question <= 10; ++question)
        QVERIFY(answerRight(w.fm));
    QCOMPARE(pupil.texts.size(), 1);
    // At rest the welcome text and two buttons fit: no scroll bars.
    QCOMPARE(w.fm.content()->minimumSize(), QSize(447, 273));
    QVERIFY(noBars(w.fm));
}

void ScrollingTest::aMaximisedWindowOnASmallScreenScrollsToo() {
    WindowUnderTest w;
    w.fm.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&w.fm));
    QTRY_VERIFY(w.fm.isMaximized());
    const QSize client = w.fm.size();
    if (client.width() >= 965 && client.height() >= 573)
        QSKIP("the screen holds the whole grid");
    QTRY_VERIFY(client.width() >= 965 || w.fm.scrollArea()->horizontalScrollBar()->isVisible());
    QTRY_VERIFY(client.height() >= 573 || w.fm.scrollArea()->verticalScrollBar()->isVisible());
}

void ScrollingTest::scrollingChangesNoJudgement() {
    WindowUnderTest w;
    w.generateur.addSeries(diagonalSeries());
    QVERIFY(w.show(restoredClient));
    MessageAnswerer pupil;
    QVERIFY(click(w.fm, Controle::demarre));
    scrollToEnd(w.fm);
    QVERIFY(w.fm.scrollArea()->horizontalScrollBar()->value() > 0);
    QVERIFY(w.fm.scrollArea()->verticalScrollBar()->value() > 0);

    // Every question answered right with the window scrolled to its far corner.
    for (int question = 1; question <= 10; ++question) {
        scrollToEnd(w.fm);
        QVERIFY2(answerRight(w.fm), qPrintable(QString::number(question)));
    }
    QCOMPARE(pupil.texts, QStringList{scoreMessage(10)});
}

void ScrollingTest::layoutPositionsIgnoreTheScrolling() {
    WindowUnderTest w;
    QVERIFY(w.show(restoredClient));
    scrollToEnd(w.fm);
    QCOMPARE(QPoint(w.fm.Left(Controle::pt), w.fm.Top(Controle::pt)), QPoint(706, 310));
    QCOMPARE(QPoint(w.fm.Left(Controle::repere), w.fm.Top(Controle::repere)), QPoint(465, 73));
    w.fm.setLeft(Controle::pt, 940);
    w.fm.setTop(Controle::pt, 535);
    QCOMPARE(w.fm.control(Controle::pt)->pos(), QPoint(940, 535));
    // On screen it sits where the layout puts it, less the scrolled distance.
    const QScrollArea* area = w.fm.scrollArea();
    const QPoint scrolled(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value());
    QCOMPARE(w.fm.control(Controle::pt)->mapTo(area->viewport(), QPoint()),
             QPoint(940, 535) - scrolled);
}

void ScrollingTest::aControlTakingTheFocusIsScrolledIntoView_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("focused");
    QTest::newRow("Tab") << int(Qt::Key_Tab) << int(Controle::demarre);
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << int(Controle::Button3);
}

void ScrollingTest::aControlTakingTheFocusIsScrolledIntoView() {
    QFETCH(int, key);
    QFETCH(int, focused);
    WindowUnderTest w;
    QVERIFY(w.show({260, 180}));
    w.fm.control(Controle::demarre)->clearFocus();
    scrollToEnd(w.fm);
    QVERIFY(!inView(w.fm, Controle(focused)));
    press(w.fm, Qt::Key(key));
    QCOMPARE(QApplication::focusWidget(), w.fm.control(Controle(focused)));
    QVERIFY(inView(w.fm, Controle(focused)));
}

// The last OK of a series hides the grid; the scroll bars are gone when its
// handler returns, without waiting for the event loop.
void ScrollingTest::theScrollBarsFollowAHandlerByTheTimeItReturns() {
    WindowUnderTest w;
    w.generateur.addSeries(seriesStartingWith({placing(0, 0)}));
    QVERIFY(w.show(restoredClient));
    MessageAnswerer pupil;
    QVERIFY(click(w.fm, Controle::demarre));
    for (int question = 1; question < 10; ++question)
        QVERIFY(answerRight(w.fm));
    const Question& last = w.fm.jeu().serie()[10];
    QVERIFY(moveA(w.fm, last.x, last.y));
    QVERIFY(barsShown(w.fm));

    static_cast<QAbstractButton*>(w.fm.control(Controle::valid1))->click();
    QCOMPARE(pupil.texts.size(), 1);
    QCOMPARE(w.fm.content()->minimumSize(), QSize(447, 273));
    QVERIFY(noBars(w.fm));
}

// What was written before a message box is in place while the box is up.
void ScrollingTest::theScrollBarsFollowWritesMadeBeforeAMessageBox() {
    WindowUnderTest w;
    QVERIFY(w.show(restoredClient));
    QVERIFY(barsShown(w.fm));
    MessageAnswerer pupil;
    ExtentAtBoxShow extent(w.fm);
    for (Controle c : {Controle::repere, Controle::pt, Controle::nom, Controle::coord})
        w.fm.setVisible(c, false);
    w.fm.ShowMessage("Bonjour");
    QCOMPARE(pupil.texts, QStringList{QStringLiteral("Bonjour")});
    QCOMPARE(extent.noted, QSize(447, 273));
    QVERIFY(noBars(w.fm));
}

// The desktop maximises the new window and may have it painted straight
// after: the bars are in place once the resize is told, before the event
// loop's next turn, so no frame shows the bars of the size before.
void ScrollingTest::theScrollBarsFollowAResizeBeforeTheNextPaint() {
    WindowUnderTest w;
    QVERIFY(w.show(restoredClient));
    QVERIFY(barsShown(w.fm));
    w.fm.resize(1200, 900);
    QVERIFY(noBars(w.fm));
    w.fm.resize(restoredClient);
    QVERIFY(barsShown(w.fm));
}

// A maximised window on a large screen never makes the scroll area; the
// content then covers the window, and its controls stand where they would
// in an unscrolled area.
void ScrollingTest::aWindowHoldingItsContentShowsItWithoutAScrollArea() {
    WindowUnderTest w;
    QVERIFY(w.show({1000, 620}));
    QCOMPARE(w.fm.scrollArea(), nullptr);
    QCOMPARE(w.fm.content()->geometry(), w.fm.rect());
    QCOMPARE(w.fm.control(Controle::pt)->mapTo(&w.fm, QPoint()), QPoint(706, 310));

    w.fm.resize(restoredClient);
    QVERIFY(w.fm.scrollArea() != nullptr);
    QVERIFY(barsShown(w.fm));
    QCOMPARE(w.fm.control(Controle::pt)->mapTo(w.fm.scrollArea()->viewport(), QPoint()),
             QPoint(706, 310));
    w.fm.resize(1000, 620);
    QVERIFY(noBars(w.fm));
}

// The content moves into the scroll area when the window first gets smaller
// than it: the focused control keeps the focus, and no other control is told
// it had it meanwhile (a screen reader would say so).
void ScrollingTest::theFocusStaysPutWhenTheWindowFirstNeedsScrolling() {
    WindowUnderTest w;
    QVERIFY(w.show({1000, 620}));
    // Past the first control, which the window's activation focuses.
    press(w.fm, Qt::Key_Tab);
    QCOMPARE(focusedControl(w.fm), QStringLiteral("Button3"));
    FocusEventsSeen seen;
    w.fm.resize(restoredClient);
    QVERIFY(w.fm.scrollArea() != nullptr);
    QCOMPARE(focusedControl(w.fm), QStringLiteral("Button3"));
    QCOMPARE(seen.focusedElsewhere.join(","), QString());
}

PLANIBUS_TEST_MAIN(ScrollingTest);
#include "tst_scrolling.moc"
