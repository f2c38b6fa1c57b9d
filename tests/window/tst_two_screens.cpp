// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A laptop, the primary screen, and a projector beside it: the window starts
// on the laptop, and once it is moved to the projector its restored place and
// its message boxes follow it there.
#include "tests/runner/test_runner.h"
#include "tests/window/window_test_kit.h"
#include "window/desktop/start_up.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

using namespace planibus;
using namespace planibus::test;

namespace {

// The window's frame once restored, from the top-left corner of its screen.
constexpr QRect restoredFrame(192, 114, 696, 480);

QScreen* screenNamed(const QString& name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

QString describe(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Sends the maximised window to another screen, as a window manager's "move
// to screen" does: it stays maximised, and the platform tells its new screen
// and place, as Qt's X11 platform does.
bool sendToScreen(QWidget& window, QScreen& screen) {
    using System = QWindowSystemInterface;
    System::handleWindowScreenChanged<System::SynchronousDelivery>(window.windowHandle(), &screen);
    System::handleGeometryChange<System::SynchronousDelivery>(
        window.windowHandle(),
        screen.availableGeometry().marginsRemoved(window.windowHandle()->frameMargins()));
    return QTest::qWaitFor([&] { return window.isMaximized() && window.screen() == &screen; },
                           2000);
}

// Restores the window as mutter does: it tells the restored geometry, the
// client size the window asked for before it was shown, while the window is
// still maximised, and only then that it is no longer maximised.
void restoreSizeFirst(QWidget& window, const QScreen& screen) {
    using System = QWindowSystemInterface;
    const QMargins frame = window.windowHandle()->frameMargins();
    const QRect asked(screen.geometry().topLeft() + QPoint(frame.left(), frame.top()),
                      restoredFrame.size());
    System::handleGeometryChange<System::SynchronousDelivery>(window.windowHandle(), asked);
    System::handleWindowStateChanged<System::SynchronousDelivery>(window.windowHandle(),
                                                                  Qt::WindowNoState);
}

// Shown at start, maximised, then sent to `screen` unless it is already there.
bool maximisedOn(Tfm& fm, QScreen& screen) {
    if (!QTest::qWaitForWindowExposed(&fm) || !QTest::qWaitFor([&] { return fm.isMaximized(); }))
        return false;
    return fm.screen() == &screen || sendToScreen(fm, screen);
}

void eachScreen() {
    QTest::addColumn<QString>("screen");
    QTest::newRow("on the laptop") << QStringLiteral("laptop");
    QTest::newRow("on the projector") << QStringLiteral("projector");
}

} // namespace

class TwoScreensTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void theWindowStartsOnThePrimaryScreen();
    void restoredItStandsAtItsPlaceOnItsOwnScreen();
    void restoredByADesktopThatTellsTheSizeFirst_data() { eachScreen(); }
    void restoredByADesktopThatTellsTheSizeFirst();
    void theBoxIsCentredOnTheWindowsScreen_data() { eachScreen(); }
    void theBoxIsCentredOnTheWindowsScreen();

private:
    QScreen* laptop_ = nullptr;
    QScreen* projector_ = nullptr;
};

void TwoScreensTest::initTestCase() {
    quietenPlatformNoise();
    laptop_ = screenNamed(QStringLiteral("laptop"));
    projector_ = screenNamed(QStringLiteral("projector"));
    QVERIFY2(laptop_ != nullptr && projector_ != nullptr, "runs on a laptop and a projector");
    QCOMPARE(QGuiApplication::primaryScreen(), laptop_);
}

void TwoScreensTest::theWindowStartsOnThePrimaryScreen() {
    ScriptedGenerateur generateur;
    Tfm fm(generateur, window::showAtStart);
    QVERIFY(QTest::qWaitForWindowExposed(&fm));
    QTRY_VERIFY(fm.isMaximized());
    QCOMPARE(fm.screen(), laptop_);
    fm.showNormal();
    QTRY_COMPARE(fm.frameGeometry(), restoredFrame.translated(laptop_->geometry().topLeft()));
}

void TwoScreensTest::restoredItStandsAtItsPlaceOnItsOwnScreen() {
    ScriptedGenerateur generateur;
    Tfm fm(generateur, window::showAtStart);
    QVERIFY(maximisedOn(fm, *projector_));
    fm.showNormal();
    QTRY_COMPARE(fm.frameGeometry(), restoredFrame.translated(projector_->geometry().topLeft()));
    QCOMPARE(fm.screen(), projector_);
}

void TwoScreensTest::restoredByADesktopThatTellsTheSizeFirst() {
    QFETCH(QString, screen);
    QScreen* target = screenNamed(screen);
    ScriptedGenerateur generateur;
    Tfm fm(generateur, window::showAtStart);
    QVERIFY(maximisedOn(fm, *target));
    restoreSizeFirst(fm, *target);
    QTRY_COMPARE(fm.frameGeometry(), restoredFrame.translated(target->geometry().topLeft()));
}

void TwoScreensTest::theBoxIsCentredOnTheWindowsScreen() {
    QFETCH(QString, screen);
    QScreen* target = screenNamed(screen);
    ScriptedGenerateur generateur;
    Tfm fm(generateur, window::showAtStart);
    QVERIFY(maximisedOn(fm, *target));
    MessageAnswerer pupil;
    QRect frame;
    QScreen* boxScreen = nullptr;
    int labelWidth = 0;
    pupil.whileUp = [&](QMessageBox& box) {
        frame = box.frameGeometry();
        boxScreen = box.screen();
        labelWidth = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->width();
    };
    fm.ShowMessage(wrongPlaceMessage().toStdString());
    QVERIFY(frame.isValid());
    QVERIFY2((frame.center() - target->geometry().center()).manhattanLength() <= 3,
             qPrintable(describe(frame) + QStringLiteral(" on ") + describe(target->geometry())));
    QCOMPARE(boxScreen, target);
    QVERIFY(labelWidth <= target->geometry().width() / 2);
}

PLANIBUS_TEST_MAIN(TwoScreensTest);
#include "tst_two_screens.moc"
