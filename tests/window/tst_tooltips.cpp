// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Tooltips: which controls show one, with what text, when it comes and goes.
#include "tests/runner/test_runner.h"
#include "tests/window/window_test_kit.h"
#include "window/tooltips.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QStyle>
#include <QTest>
#include <QToolTip>

using namespace planibus;
using namespace planibus::test;

namespace {

// These constants are compared as whole strings, accents included. Changing a hint in the window
// means changing it here, where several tests share it.
const QString upHint = QStringLiteral("Cliquez ici pour déplacer A vers le haut");
const QString downHint = QStringLiteral("Cliquez ici pour déplacer A vers le bas");
const QString typingHint =
    QStringLiteral("Ecrivez les coordonnées de A en respectant les conventions d'écriture");

// What Qt sends once the pointer has rested on the control.
void askForTooltip(QWidget* w) {
    // The event goes straight to the control, without the half-second wait, and sendEvent returns
    // only once it has been handled. A caller can therefore check the tooltip on its next line.
    const QPoint centre = w->rect().center();
    QHelpEvent help(QEvent::ToolTip, centre, w->mapToGlobal(centre));
    QApplication::sendEvent(w, &help);
}

// Qt draws its tooltip in a top-level label with this object name. QToolTip gives only the text
// and visibility, so the position check and cleanup() look for the label itself. Null means that
// no tooltip is on the screen.
const QWidget* tooltipLabel() {
    for (const QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String("qtooltip_label") && top->isVisible())
            return top;
    }
    return nullptr;
}

// The text must match in full: a longer hint that merely contains `text` does not count.
bool tooltipShows(const QString& text) {
    return QToolTip::isVisible() && QToolTip::text() == text;
}

// Counts the tooltip requests Qt sends a widget once the pointer has rested on
// it, so a check that none shows is made after the request, not after a guess.
class TooltipRequests final : public QObject {
public:
    // The filter sees only events delivered after this point, so the counter must exist before the
    // pointer move whose request it is to count.
    explicit TooltipRequests(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ToolTip)
            ++count;
        // False lets the request go on to the widget after it is counted. Swallowing it here would
        // keep every tooltip away, and the tests that expect none would prove nothing.
        return false;
    }
};

// Somewhere on the window's bare background.
void pointerToBackground(Tfm& fm) {
    QTest::mouseMove(fm.content(), QPoint(20, 20));
}

} // namespace

// Some tests move the pointer and let Qt send its own request, which checks the timing; others
// send the request themselves with askForTooltip(), which checks the text without waiting. Each
// test builds its own window, but the tooltip belongs to the whole program, so cleanup() must
// clear it between tests.
class TooltipTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { quietenPlatformNoise(); }
    void cleanup();
    void restingThePointerShowsTheTooltipJustBelowIt();
    void theTooltipGoesWhenThePointerLeaves();
    void movingStraightToAnotherControlShowsItsTooltipAtOnce();
    void theTooltipGoesByItselfAfterTwoAndAHalfSeconds();
    void hiddenControlsShowNone();
    void tipControlsShowTheirHint_data();
    void tipControlsShowTheirHint();
    void controlsWithoutATipShowNone_data();
    void controlsWithoutATipShowNone();
    void aTooltipShowsOncePerVisitOfThePointer();
    void pressingAControlSpendsItsTooltip();
};

// Qt Test runs this after each test function, and after each row of a data-driven one. The check
// at the end blames a tooltip that stays up on the test that left it.
void TooltipTest::cleanup() {
    // Closed at once, rather than faded out, to keep the next test fresh.
    if (auto* tip = const_cast<QWidget*>(tooltipLabel()))
        tip->close();
    QVERIFY(!QToolTip::isVisible());
}

void TooltipTest::restingThePointerShowsTheTooltipJustBelowIt() {
    WindowUnderTest w;
    QVERIFY(w.show());
    QWidget* haut = w.fm.control(Controle::haut);
    w.fm.setVisible(Controle::haut, true);
    pointerToBackground(w.fm);
    // Gives the move to the background time to be handled, so that the next move enters the button
    // from outside and starts a fresh rest.
    QTest::qWait(50);

    QElapsedTimer rest;
    const QPoint spot(12, 10);
    QTest::mouseMove(haut, spot);
    rest.start();
    QTRY_VERIFY_WITH_TIMEOUT(tooltipShows(upHint), 3000);
    // The delay is 500 ms, as tipControlsShowTheirHint() checks. The 50 ms of slack covers the
    // clock starting just after the move was sent.
    QVERIFY2(rest.elapsed() >= 450, "shown before the pointer has rested long enough");

    const QWidget* tip = tooltipLabel();
    QVERIFY(tip != nullptr);
    const QPoint pointer = haut->mapToGlobal(spot);
    // With the pointer at y = 400, the tooltip's top may lie from 401 to 432: never under the
    // pointer, yet close to it. The left edge may be up to 16 pixels to either side.
    QVERIFY2(tip->geometry().top() > pointer.y() && tip->geometry().top() <= pointer.y() + 32,
             "just below the pointer");
    QVERIFY(qAbs(tip->geometry().left() - pointer.x()) <= 16);
}

void TooltipTest::theTooltipGoesWhenThePointerLeaves() {
    WindowUnderTest w;
    QVERIFY(w.show());
    w.fm.setVisible(Controle::haut, true);
    QTest::mouseMove(w.fm.control(Controle::haut), QPoint(12, 12));
    QTRY_VERIFY_WITH_TIMEOUT(tooltipShows(upHint), 3000);
    pointerToBackground(w.fm);
    // The limit of one second is well under the 2.5 seconds a tooltip lasts, so a tooltip that
    // merely ran out of time would fail here.
    QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 1000);
}

void TooltipTest::movingStraightToAnotherControlShowsItsTooltipAtOnce() {
    WindowUnderTest w;
    QVERIFY(w.show());
    w.fm.setVisible(Controle::haut, true);
    w.fm.setVisible(Controle::bas, true);
    QTest::mouseMove(w.fm.control(Controle::haut), QPoint(12, 12));
    QTRY_VERIFY_WITH_TIMEOUT(tooltipShows(upHint), 3000);

    QElapsedTimer moved;
    // The pointer goes from one button to the other without resting on the background, and the
    // first tooltip is still up when it does.
    QTest::mouseMove(w.fm.control(Controle::bas), QPoint(12, 12));
    moved.start();
    QTRY_VERIFY_WITH_TIMEOUT(tooltipShows(downHint), 3000);
    // A fresh wait would take 500 ms, so anything under 450 shows that it was skipped.
    QVERIFY2(moved.elapsed() < 450, "no new wait of half a second");
}

void TooltipTest::theTooltipGoesByItselfAfterTwoAndAHalfSeconds() {
    WindowUnderTest w;
    QVERIFY(w.show());
    w.fm.setVisible(Controle::haut, true);
    QTest::mouseMove(w.fm.control(Controle::haut), QPoint(12, 12));
    QTRY_VERIFY_WITH_TIMEOUT(tooltipShows(upHint), 3000);
    QElapsedTimer shown;
    shown.start();
    QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 5000);
    // The clock starts when the test notices the tooltip, a little after it appeared, so the
    // measured time can fall short of 2500 ms. The lower bound allows 200 ms for that, and the
    // upper one leaves room for a slow machine.
    QVERIFY2(shown.elapsed() >= 2300 && shown.elapsed() < 4000,
             qPrintable(QString::number(shown.elapsed())));
    // The pointer stays on the control: the tooltip does not come back.
    const TooltipRequests requests(w.fm.control(Controle::haut));
    // A move of one pixel within the button makes Qt ask for the tooltip again without the pointer
    // ever leaving.
    QTest::mouseMove(w.fm.control(Controle::haut), QPoint(13, 12));
    QTRY_VERIFY_WITH_TIMEOUT(requests.count > 0, 3000);
    QVERIFY(!QToolTip::isVisible());
}

void TooltipTest::hiddenControlsShowNone() {
    WindowUnderTest w;
    QVERIFY(w.show());
    QVERIFY(!w.fm.control(Controle::haut)->isVisible());
    // The pointer rests where the hidden button would be.
    const TooltipRequests requests(w.fm.content());
    // A hidden widget gets no pointer events, so the move and the request that follows go to the
    // content widget, which is where the counter listens.
    QTest::mouseMove(w.fm.content(), QPoint(388, 348));
    QTRY_VERIFY_WITH_TIMEOUT(requests.count > 0, 3000);
    QVERIFY(!QToolTip::isVisible());
}

void TooltipTest::tipControlsShowTheirHint_data() {
    // The control travels as an int, which Qt Test can store without the enum being registered as
    // a metatype.
    QTest::addColumn<int>("control");
    QTest::addColumn<QString>("hint");
    QTest::newRow("haut") << int(Controle::haut) << upHint;
    QTest::newRow("gauche") << int(Controle::gauche)
                            << QStringLiteral("Cliquez ici pour déplacer A vers la gauche");
    QTest::newRow("bas") << int(Controle::bas) << downHint;
    // This hint is shorter than its neighbours, and the exact comparison accepts nothing more than
    // these words.
    QTest::newRow("droite") << int(Controle::droite) << QStringLiteral("vers la droite");
    QTest::newRow("symv") << int(Controle::symv)
                          << QStringLiteral("Cliquez ici pour déplacer A par une symétrie par "
                                            "rapport à l'axe des abscisses");
    QTest::newRow("symh") << int(Controle::symh)
                          << QStringLiteral("Cliquez ici pour déplacer A par une symétrie par "
                                            "rapport à l'axe des ordonnées");
    QTest::newRow("coord") << int(Controle::coord) << typingHint;
    QTest::newRow("rep") << int(Controle::rep) << typingHint;
    QTest::newRow("valid2") << int(Controle::valid2)
                            << QStringLiteral("Cliquez ici pour valider votre réponse");
}

void TooltipTest::tipControlsShowTheirHint() {
    QFETCH(int, control);
    QFETCH(QString, hint);
    WindowUnderTest w;
    QVERIFY(w.show());
    const auto c = Controle(control);
    w.fm.setVisible(c, true);
    QWidget* widget = w.fm.control(c);
    // The time limits in the pointer tests rest on these two values, 500 ms before showing and
    // 2500 ms on the screen. If either changes, those limits must change with it.
    QCOMPARE(widget->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, widget), 500);
    QCOMPARE(widget->toolTipDuration(), 2500);
    askForTooltip(widget);
    QVERIFY(tooltipShows(hint));
}

void TooltipTest::controlsWithoutATipShowNone_data() {
    QTest::addColumn<int>("control");
    QTest::newRow("valid1, whose hint is empty") << int(Controle::valid1);
    QTest::newRow("demarre") << int(Controle::demarre);
    QTest::newRow("Button3") << int(Controle::Button3);
    QTest::newRow("accueil") << int(Controle::accueil);
    QTest::newRow("consigne") << int(Controle::consigne);
    QTest::newRow("nom") << int(Controle::nom);
    QTest::newRow("repere") << int(Controle::repere);
    QTest::newRow("pt") << int(Controle::pt);
    QTest::newRow("corr") << int(Controle::corr);
}

void TooltipTest::controlsWithoutATipShowNone() {
    QFETCH(int, control);
    WindowUnderTest w;
    QVERIFY(w.show());
    const auto c = Controle(control);
    // Shown first, so that a missing tooltip is due to the control having no hint and not to its
    // being hidden.
    w.fm.setVisible(c, true);
    askForTooltip(w.fm.control(c));
    QVERIFY(!QToolTip::isVisible());
}

void TooltipTest::aTooltipShowsOncePerVisitOfThePointer() {
    WindowUnderTest w;
    QVERIFY(w.show());
    w.fm.setVisible(Controle::rep, true);
    QWidget* rep = w.fm.control(Controle::rep);
    askForTooltip(rep);
    QVERIFY(tooltipShows(typingHint));
    // hideText() hides the tooltip after a short delay, so the next line waits. Otherwise the old
    // tooltip could still be up and be taken for a second showing.
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());

    askForTooltip(rep);
    QVERIFY2(!QToolTip::isVisible(), "not again while the pointer stays");

    // Only a Leave event ends the visit. It is sent by hand because no real pointer took part in
    // this test.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(rep, &leave);
    askForTooltip(rep);
    QVERIFY2(tooltipShows(typingHint), "again on the next visit");
}

void TooltipTest::pressingAControlSpendsItsTooltip() {
    WindowUnderTest w;
    QVERIFY(w.show());
    w.fm.setVisible(Controle::haut, true);
    QWidget* haut = w.fm.control(Controle::haut);
    // The press comes before any request, and no Leave follows it, so the later request still
    // belongs to the same visit.
    QTest::mousePress(haut, Qt::LeftButton);
    QTest::mouseRelease(haut, Qt::LeftButton);
    askForTooltip(haut);
    QVERIFY(!QToolTip::isVisible());
}

PLANIBUS_TEST_MAIN(TooltipTest);
#include "tst_tooltips.moc"
