// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pointer and the controls a handler shows or hides: a control that
// appears under the resting pointer is entered, as if the pointer had moved
// onto it, and no other control is; the button that hides itself under the
// pointer is left.
#include "tests/runner/test_runner.h"
#include "tests/window/window_test_kit.h"

#include <QCursor>
#include <QEvent>
#include <QTest>
#include <QWindow>
#include <cstddef>

using namespace planibus;
using namespace planibus::test;

namespace {

// Counts the enter and leave events each control of the window receives.
class Crossings final : public QObject {
public:
    explicit Crossings(const Tfm& fm) {
        for (std::size_t i = 0; i < nombreDeControles; ++i)
            fm.control(static_cast<Controle>(i))->installEventFilter(this);
    }

    QStringList entered, left;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Enter)
            entered << watched->objectName();
        else if (event->type() == QEvent::Leave)
            left << watched->objectName();
        return false;
    }
};

// The pointer moves to the centre of `c`'s place, through the window system,
// while `c` may still be hidden.
void restPointerOn(Tfm& fm, Controle c) {
    QWidget* control = fm.control(c);
    const QPoint inWindow = control->mapTo(&fm, control->rect().center());
    QCursor::setPos(fm.mapToGlobal(inWindow));
    QTest::mouseMove(fm.windowHandle(), inWindow);
}

} // namespace

class PointerCrossingsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { quietenPlatformNoise(); }
    void aControlShownUnderTheRestingPointerIsEnteredAlone_data();
    void aControlShownUnderTheRestingPointerIsEnteredAlone();
    void nouvelleSerieHidingItselfUnderThePointerIsLeft();
};

void PointerCrossingsTest::aControlShownUnderTheRestingPointerIsEnteredAlone_data() {
    QTest::addColumn<int>("pointerOn");
    QTest::addColumn<QStringList>("entered");
    QTest::newRow("OK of the keypad") << int(Controle::valid1) << QStringList{"valid1"};
    QTest::newRow("a move button") << int(Controle::symh) << QStringList{"symh"};
    QTest::newRow("the instruction") << int(Controle::consigne) << QStringList{"consigne"};
    QTest::newRow("a control already shown") << int(Controle::accueil) << QStringList{};
}

void PointerCrossingsTest::aControlShownUnderTheRestingPointerIsEnteredAlone() {
    QFETCH(int, pointerOn);
    QFETCH(QStringList, entered);
    WindowUnderTest w;
    w.generateur.addSeries(seriesStartingWith({placing(3, -2)}));
    QVERIFY(w.show());
    restPointerOn(w.fm, static_cast<Controle>(pointerOn));
    const Crossings crossings(w.fm);

    press(w.fm, Qt::Key_Return); // "Nouvelle série" has the focus
    QCOMPARE(w.fm.jeu().numero(), 1);
    QCOMPARE(crossings.entered, entered);
    for (const QString& name : entered)
        QVERIFY(w.fm.findChild<QWidget*>(name)->underMouse());
}

void PointerCrossingsTest::nouvelleSerieHidingItselfUnderThePointerIsLeft() {
    WindowUnderTest w;
    w.generateur.addSeries(seriesStartingWith({placing(3, -2)}));
    QVERIFY(w.show());
    restPointerOn(w.fm, Controle::demarre);
    const Crossings crossings(w.fm);

    QVERIFY(click(w.fm, Controle::demarre));
    QCOMPARE(w.fm.jeu().numero(), 1);
    QCOMPARE(crossings.left, QStringList{"demarre"});
    QVERIFY(!w.fm.control(Controle::demarre)->underMouse());
}

PLANIBUS_TEST_MAIN(PointerCrossingsTest);
#include "tst_pointer_crossings.moc"
