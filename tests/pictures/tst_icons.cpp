// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window icon's speckled bands and the application icon's yellow "5".
#include "pictures/catalogue.h"
#include "tests/pictures/picture_text.h"
#include "tests/runner/test_runner.h"

#include <QSet>
#include <QTest>
#include <cmath>

using namespace planibus::pictures;
using namespace planibus::pictures::test;

namespace {

constexpr int iconSide = 32;

// Bands are measured as the Euclidean distance to the bottom-right pixel, rounded.
int distanceFromCorner(int column, int row) {
    // Rounding to whole numbers lets bands such as 0-3 and 4-7 meet without a gap. Pixel (28, 27)
    // is hypot(3, 4) = 5 away; the farthest, (0, 0), is 43.8 away and counts as 44.
    return static_cast<int>(std::lround(std::hypot(31 - column, 31 - row)));
}

QSet<QChar> lettersIn(const Bitmap& picture) {
    QSet<QChar> letters;
    for (const QString& row : pictureRows(picture))
        for (const QChar letter : row)
            letters.insert(letter);
    return letters;
}

// As a set, the order of the letters in a test's string does not matter. Case does: G is light
// green, g dark green.
QSet<QChar> letterSet(const QString& letters) {
    return {letters.begin(), letters.end()};
}

// The square is 16 x 16 and leaves a rim of 8 pixels on every side.
bool insideFigureSquare(int column, int row) {
    return column >= 8 && column <= 23 && row >= 8 && row <= 23;
}

} // namespace

class TestIcons : public QObject {
    Q_OBJECT

private slots:
    void windowIconBandsHoldOnlyTheirColours_data();
    void windowIconBandsHoldOnlyTheirColours();
    void oliveColoursExactlyTwoPixels();
    void windowIconUsesTwelveColours();
    void applicationIconShowsAYellowFiveOnABlackSquare();
    void applicationIconKeepsTheWindowIconAroundTheSquare();
    void applicationIconUsesTheTwelveColoursAndBlack();

private:
    Bitmap window = windowIcon();
};

// The bands follow each other without gap or overlap, so every pixel of the icon falls into
// exactly one row. The last limit, 100, merely stands for "no limit", as no distance exceeds 44.
void TestIcons::windowIconBandsHoldOnlyTheirColours_data() {
    QTest::addColumn<int>("nearest");
    QTest::addColumn<int>("farthest");
    QTest::addColumn<QString>("colours");
    QTest::newRow("0-3: blue, navy") << 0 << 3 << "BN";
    QTest::newRow("4-7: teal, dark green") << 4 << 7 << "Tg";
    QTest::newRow("8-11: yellow, light green") << 8 << 11 << "YG";
    QTest::newRow("12-19: white, light green, cyan, yellow") << 12 << 19 << ".GCY";
    QTest::newRow("20-27: white, blue, purple") << 20 << 27 << ".BP";
    QTest::newRow("28-35: purple, blue, magenta") << 28 << 35 << "PBM";
    QTest::newRow("36-39: magenta, red") << 36 << 39 << "MR";
    QTest::newRow("beyond: red") << 40 << 100 << "R";
}

// Each band shows every one of its colours (the speckle) and no other, olive aside.
void TestIcons::windowIconBandsHoldOnlyTheirColours() {
    QFETCH(int, nearest);
    QFETCH(int, farthest);
    QFETCH(QString, colours);
    QSet<QChar> seen;
    for (int row = 0; row < iconSide; ++row) {
        for (int column = 0; column < iconSide; ++column) {
            const int distance = distanceFromCorner(column, row);
            const QChar letter = letterOf(window.colour(column, row));
            // Olive belongs to no band, so it is passed over here and counted on its own in the
            // next test; without that count, extra olive pixels would go unnoticed.
            if (distance >= nearest && distance <= farthest && letter != QChar('O'))
                seen.insert(letter);
        }
    }
    // Equal sets fail both ways: on a colour that strayed in from another band and on one that the
    // band never shows.
    QCOMPARE(seen, letterSet(colours));
}

void TestIcons::oliveColoursExactlyTwoPixels() {
    int olivePixels = 0;
    for (int row = 0; row < iconSide; ++row)
        for (int column = 0; column < iconSide; ++column)
            if (window.colour(column, row) == olive)
                ++olivePixels;
    QCOMPARE(olivePixels, 2);
}

void TestIcons::windowIconUsesTwelveColours() {
    QCOMPARE(lettersIn(window), letterSet("P.BMYRGCgTNO"));
}

void TestIcons::applicationIconShowsAYellowFiveOnABlackSquare() {
    const QStringList square{
        "################", "###########Y####", "#######YYYYY####", "######YYYYY#####",
        "######Y#########", "#####YY#########", "#####Y##########", "#####YYYYY######",
        "##########YY####", "###########YY###", "###########YY###", "###########YY###",
        "###########YY###", "####Y####YYY####", "#####YYYYY######", "################",
    };
    // The strings start at pixel (8, 8), so the first and last stand for rows 8 and 23 of the
    // icon, both wholly black.
    QCOMPARE(pictureRows(applicationIcon(), 8, 8, 16, 16), square);
}

void TestIcons::applicationIconKeepsTheWindowIconAroundTheSquare() {
    const Bitmap application = applicationIcon();
    // The failure message names the first pixel that differs, which a comparison of the whole
    // pictures would not.
    for (int row = 0; row < iconSide; ++row)
        for (int column = 0; column < iconSide; ++column)
            if (!insideFigureSquare(column, row))
                QVERIFY2(application.colour(column, row) == window.colour(column, row),
                         qPrintable(QString("pixel %1, %2").arg(column).arg(row)));
}

void TestIcons::applicationIconUsesTheTwelveColoursAndBlack() {
    // The square holds only yellow and black, so the other eleven colours must all survive in the
    // rim. For olive that means at least one of its two pixels lies outside the square.
    QCOMPARE(lettersIn(applicationIcon()), letterSet("P.BMYRGCgTNO#"));
}

PLANIBUS_TEST_GUILESS_MAIN(TestIcons);
#include "tst_icons.moc"
