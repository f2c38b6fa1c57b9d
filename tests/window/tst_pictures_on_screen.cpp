// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures as the window shows them: shrunk to their control without
// smoothing, drawn from its corner, their transparent colour showing what
// lies behind.
#include "tests/runner/test_runner.h"
#include "tests/window/window_test_kit.h"

#include <QApplication>
#include <QTest>

using namespace planibus;
using namespace planibus::test;

namespace {

const QColor black(0, 0, 0);
const QColor red(255, 0, 0);

QColor windowColour() {
    return QApplication::palette().color(QPalette::Button);
}

} // namespace

class PicturesOnScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void pixels_data();
    void pixels();
    void onlyBlackAndTheWindowColourShowInTheGridAndCross();

private:
    QImage start_;      // the window's content as it first appears
    QImage correction_; // with the red cross and red A shown where they are stored
};

void PicturesOnScreenTest::initTestCase() {
    quietenPlatformNoise();
    WindowUnderTest w;
    QVERIFY(w.show());
    start_ = w.fm.content()->grab().toImage();
    w.fm.setVisible(Controle::corr, true);
    w.fm.setVisible(Controle::corr2, true);
    correction_ = w.fm.content()->grab().toImage();
    QCOMPARE(start_.size(), QSize(1000, 620));
}

void PicturesOnScreenTest::pixels_data() {
    QTest::addColumn<bool>("withCorrection");
    QTest::addColumn<QPoint>("pixel"); // in layout pixels
    QTest::addColumn<QColor>("colour");

    const auto row = [](const char* what, bool correction, QPoint pixel, QColor colour) {
        QTest::newRow(what) << correction << pixel << colour;
    };
    // The grid, 496 x 496 at 465, 73, is shown unscaled; its white is transparent.
    row("grid white shows the window colour", false, {465 + 1, 73 + 1}, windowColour());
    row("grid vertical axis", false, {465 + 249, 73 + 100}, black);
    row("grid horizontal axis", false, {465 + 100, 73 + 245}, black);
    row("grid node plus sign", false, {465 + 15, 73 + 20}, black);
    row("grid plus sign's gap", false, {465 + 17, 73 + 22}, windowColour());
    row("beyond the 496 pixels of the grid", false, {465 + 497, 73 + 245}, windowColour());
    // The point cross, 20 x 20 shrunk to 17 x 17 at 706, 310.
    row("cross top-left", false, {706, 310}, black);
    row("cross bottom-right", false, {706 + 16, 310 + 16}, black);
    row("cross centre", false, {706 + 8, 310 + 8}, black);
    row("cross white shows the grid's window colour", false, {706 + 4, 310}, windowColour());
    row("cross white shows the grid's axis", false, {706 + 8, 310 + 1}, black);
    row("nothing past the shrunk cross", false, {706 + 17, 310 + 17}, windowColour());
    // The correction cross, 20 x 20 shrunk to 19 x 19 at 539, 39: black is transparent.
    row("no black frame on the correction", true, {539, 39}, windowColour());
    row("no black frame at its far corner", true, {539 + 18, 39 + 18}, windowColour());
    row("red cross", true, {539 + 1, 39 + 1}, red);
    row("red cross centre", true, {539 + 9, 39 + 9}, red);
}

void PicturesOnScreenTest::pixels() {
    QFETCH(bool, withCorrection);
    QFETCH(QPoint, pixel);
    QFETCH(QColor, colour);
    const QImage& shot = withCorrection ? correction_ : start_;
    QCOMPARE(shot.pixelColor(pixel), colour);
}

void PicturesOnScreenTest::onlyBlackAndTheWindowColourShowInTheGridAndCross() {
    // Drawn and shrunk without smoothing: no grey in pictures of black and white.
    const QRect grid(465, 73, 496, 496);
    const QRect letter(731, 320, 20, 30); // the antialiased "A" beside the point
    for (int y = grid.top(); y <= grid.bottom(); ++y) {
        for (int x = grid.left(); x <= grid.right(); ++x) {
            if (letter.contains(x, y))
                continue;
            const QColor c = start_.pixelColor(x, y);
            if (c != black && c != windowColour())
                QFAIL(qPrintable(QStringLiteral("%1 at %2, %3").arg(c.name()).arg(x).arg(y)));
        }
    }
}

PLANIBUS_TEST_MAIN(PicturesOnScreenTest);
#include "tst_pictures_on_screen.moc"
