// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The six move buttons: worked by the mouse alone, sunken while pressed with
// the glyph one pixel down and right, a click on release inside, every press
// counted.
#include "tests/runner/test_runner.h"
#include "tests/window/window_test_kit.h"
#include "window/controls/speed_button.h"

#include <QTest>

using namespace planibus;
using namespace planibus::test;

namespace {

const QColor blue(0, 0, 255);

// The smallest rectangle holding every pure blue pixel the button shows.
QRect blueArea(QWidget* button) {
    const QImage shot = button->grab().toImage();
    QRect area;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (shot.pixelColor(x, y) == blue)
                area = area.united(QRect(x, y, 1, 1));
        }
    }
    return area;
}

QPoint windowPoint(QWidget* w, QPoint local) {
    return w->mapTo(w->window(), local);
}

} // namespace

class SpeedButtonTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { quietenPlatformNoise(); }
    void init();
    void cleanup() { delete w_; }
    void theGlyphIsCentred_data();
    void theGlyphIsCentred();
    void aPressedButtonLooksSunkenWithItsGlyphOnePixelDownAndRight();
    void aClickCountsOnReleaseInside();
    void aReleaseOutsideIsNoClick();
    void onlyTheLeftButtonClicks();
    void aDoubleClickIsTwoClicks();
    void aDoubleClickOnOkIsTwoClicksToo();

private:
    WindowUnderTest* w_ = nullptr;
};

void SpeedButtonTest::init() {
    w_ = new WindowUnderTest;
    w_->generateur.addSeries(seriesStartingWith({placing(5, 5)}));
    QVERIFY(w_->show());
    QVERIFY(click(w_->fm, Controle::demarre));
}

void SpeedButtonTest::theGlyphIsCentred_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QRect>("blue");
    // A 20 x 20 glyph in a 25 x 25 button starts at 2, 2. The up glyph's last
    // two rows and the right glyph's first two columns are white.
    QTest::newRow("haut") << int(Controle::haut) << QRect(2, 2, 20, 18);
    QTest::newRow("bas") << int(Controle::bas) << QRect(2, 2, 20, 20);
    QTest::newRow("gauche") << int(Controle::gauche) << QRect(2, 2, 20, 20);
    QTest::newRow("droite") << int(Controle::droite) << QRect(4, 2, 18, 20);
}

void SpeedButtonTest::theGlyphIsCentred() {
    QFETCH(int, button);
    QFETCH(QRect, blue);
    QCOMPARE(blueArea(w_->fm.control(Controle(button))), blue);
}

void SpeedButtonTest::aPressedButtonLooksSunkenWithItsGlyphOnePixelDownAndRight() {
    auto* haut = static_cast<QAbstractButton*>(w_->fm.control(Controle::haut));
    const QImage raised = haut->grab().toImage();
    const QRect glyph = blueArea(haut);

    QTest::mousePress(haut->window()->windowHandle(), Qt::LeftButton, {},
                      windowPoint(haut, {12, 12}));
    QVERIFY(haut->isDown());
    QCOMPARE(blueArea(haut), glyph.translated(1, 1));
    // The frame is drawn another way: outside the glyph the pictures differ.
    const QImage sunken = haut->grab().toImage();
    bool frameChanged = false;
    for (int i = 0; i < 25 && !frameChanged; ++i)
        frameChanged = raised.pixel(i, 0) != sunken.pixel(i, 0) ||
                       raised.pixel(0, i) != sunken.pixel(0, i) ||
                       raised.pixel(i, 24) != sunken.pixel(i, 24);
    QVERIFY(frameChanged);

    QTest::mouseRelease(haut->window()->windowHandle(), Qt::LeftButton, {},
                        windowPoint(haut, {12, 12}));
    QVERIFY(!haut->isDown());
    QCOMPARE(blueArea(haut), glyph);
}

void SpeedButtonTest::aClickCountsOnReleaseInside() {
    QWidget* droite = w_->fm.control(Controle::droite);
    QTest::mousePress(droite->window()->windowHandle(), Qt::LeftButton, {},
                      windowPoint(droite, {3, 3}));
    QCOMPARE(pointX(w_->fm), 0); // nothing yet on the press
    QTest::mouseRelease(droite->window()->windowHandle(), Qt::LeftButton, {},
                        windowPoint(droite, {21, 21}));
    QCOMPARE(pointX(w_->fm), 1);
}

void SpeedButtonTest::aReleaseOutsideIsNoClick() {
    QWidget* droite = w_->fm.control(Controle::droite);
    QWindow* window = droite->window()->windowHandle();
    QTest::mousePress(window, Qt::LeftButton, {}, windowPoint(droite, {12, 12}));
    QTest::mouseMove(window, windowPoint(droite, {40, 12}));
    QVERIFY(!static_cast<QAbstractButton*>(droite)->isDown());
    QTest::mouseRelease(window, Qt::LeftButton, {}, windowPoint(droite, {40, 12}));
    QCOMPARE(pointX(w_->fm), 0);
    QCOMPARE(pointY(w_->fm), 0);
}

void SpeedButtonTest::onlyTheLeftButtonClicks() {
    QWidget* haut = w_->fm.control(Controle::haut);
    for (Qt::MouseButton other : {Qt::RightButton, Qt::MiddleButton})
        QTest::mouseClick(haut->window()->windowHandle(), other, {}, windowPoint(haut, {12, 12}));
    QCOMPARE(pointY(w_->fm), 0);
}

void SpeedButtonTest::aDoubleClickIsTwoClicks() {
    QWidget* haut = w_->fm.control(Controle::haut);
    QTest::mouseDClick(haut->window()->windowHandle(), Qt::LeftButton, {},
                       windowPoint(haut, {12, 12}));
    QCOMPARE(pointY(w_->fm), 2);
    QCOMPARE(w_->fm.Top(Controle::nom), 310 - 2 * 25 - 15);
}

void SpeedButtonTest::aDoubleClickOnOkIsTwoClicksToo() {
    MessageAnswerer pupil;
    QWidget* ok = w_->fm.control(Controle::valid1);
    // A on the origin, target (5;5): the first click is wrong, the second moves on.
    QTest::mouseDClick(ok->window()->windowHandle(), Qt::LeftButton, {}, windowPoint(ok, {12, 12}));
    QCOMPARE(pupil.texts.size(), 1);
    QCOMPARE(w_->fm.jeu().numero(), 2);
}

PLANIBUS_TEST_MAIN(SpeedButtonTest);
#include "tst_speed_button.moc"
