// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

// On a screen set to 150 %, the window scaled by a whole number (200 %, see
// app/tst_scale_settings) keeps its layout and its pictures stay sharp.
#include "app/scale_settings.h"
#include "tests/runner/test_runner.h"
#include "tests/window/window_test_kit.h"

#include <QApplication>
#include <QPainter>
#include <QTest>

using namespace planibus;
using namespace planibus::test;

class ScalingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { quietenPlatformNoise(); }
    void theLayoutStaysInLayoutPixels();
    void scaledPicturesAreNotSmoothed();
    void aPictureRepaintedWholeShowsWhatItsRepaintedPartsShow();
};

void ScalingTest::theLayoutStaysInLayoutPixels() {
    WindowUnderTest w;
    QVERIFY(w.show());
    QCOMPARE(w.fm.control(Controle::pt)->geometry(), QRect(706, 310, 17, 17));
    QCOMPARE(w.fm.control(Controle::demarre)->geometry(), QRect(48, 240, 129, 33));
    QCOMPARE(w.fm.control(Controle::accueil)->font().pixelSize(), 16);
    QCOMPARE(w.fm.visibleExtent(), QSize(965, 573));
}

void ScalingTest::scaledPicturesAreNotSmoothed() {
    WindowUnderTest w;
    QVERIFY(w.show());
    const QImage shot = w.fm.content()->grab(QRect(700, 300, 30, 30)).toImage();
    QCOMPARE(shot.size(), QSize(60, 60));
    // Each layout pixel of the cross and grid is a 2 x 2 block of one colour.
    for (int y = 0; y < 60; y += 2) {
        for (int x = 0; x < 60; x += 2) {
            if (x >= 31) // the antialiased letter "A" starts at 731
                continue;
            const QRgb c = shot.pixel(x, y);
            QVERIFY2(shot.pixel(x + 1, y) == c && shot.pixel(x, y + 1) == c &&
                         shot.pixel(x + 1, y + 1) == c,
                     qPrintable(QStringLiteral("at %1, %2").arg(x).arg(y)));
        }
    }
}

// A picture repainted whole is drawn from its stencil, in part from its image:
// on the scaled screen both show the same pixels.
void ScalingTest::aPictureRepaintedWholeShowsWhatItsRepaintedPartsShow() {
    WindowUnderTest w;
    QVERIFY(w.show());
    const QRect grid = w.fm.control(Controle::repere)->geometry();
    const QImage whole = w.fm.content()->grab(grid).toImage();
    QImage fromParts(whole.size(), whole.format());
    fromParts.setDevicePixelRatio(whole.devicePixelRatio());
    fromParts.fill(Qt::magenta); // shows any part left undrawn
    constexpr int part = 40;     // well under a sixth of the grid's face
    {
        QPainter painter(&fromParts);
        for (int y = 0; y < grid.height(); y += part) {
            for (int x = 0; x < grid.width(); x += part) {
                const QRect piece = QRect(grid.topLeft() + QPoint(x, y), QSize(part, part)) & grid;
                painter.drawPixmap(piece.topLeft() - grid.topLeft(), w.fm.content()->grab(piece));
            }
        }
    }
    QCOMPARE(whole.size(), grid.size() * 2);
    QCOMPARE(fromParts, whole);
}

static int runScalingTest(int argc, char* argv[]) {
    app::useWholeNumberScaling();
    QApplication application(argc, argv);
    ScalingTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
PLANIBUS_TEST_OWN_MAIN(runScalingTest);

#include "tst_scaling.moc"
