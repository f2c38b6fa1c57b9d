// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The coordinate grid: its origin, units, axes, arrowheads, ticks, plus signs and figures.
#include "pictures/catalogue.h"
#include "tests/pictures/picture_text.h"
#include "tests/runner/test_runner.h"

#include <QTest>

using namespace planibus::pictures;
using namespace planibus::pictures::test;

namespace {

// A plus sign seen in the box of columns c-7..c+6, rows r-7..r+7 round its node.
const QStringList plusSign{
    ".......#......", ".......#......", ".......#......", ".......#......", ".......#......",
    ".......#......", ".......#......", "##############", ".......#......", ".......#......",
    ".......#......", ".......#......", ".......#......", ".......#......", ".......#......",
};

// The whole box is compared, white pixels included, so a stray black pixel beside the arms also
// counts as no sign. The node sits one pixel right of the middle: for node (15, 20) the box starts
// at (8, 13) and the arms reach from column 8 to 21.
bool hasPlusSign(const Bitmap& picture, int column, int row) {
    return pictureRows(picture, column - 7, row - 7, 14, 15) == plusSign;
}

// Adds rows for the rows `first` to `last` of a black-on-white band of columns.
void addRunRows(int first, int last, const QString& runs) {
    // Both ends are included. The values are streamed by position, so the caller must already have
    // declared the columns "row" and "runs" in that order.
    for (int row = first; row <= last; ++row)
        QTest::addRow("row %d", row) << row << runs;
}

} // namespace

// Node (x; y) lies in column 249 + 26 * x. Its row is 245 - 25 * y from the axis upwards but 246 -
// 25 * y below it, as the first step down is one pixel longer: y = 1 is row 220, y = -1 row 271.
// Qt Test runs a function with a _data twin once for every row the twin adds, so a failure names
// its row.
class TestGrid : public QObject {
    Q_OBJECT

private slots:
    void originPixelIsWhereBothAxesCross();
    void columnBetweenUnitsCrossesOnlyTheHorizontalAxis();
    void rowBetweenUnitsCrossesOnlyTheVerticalAxis();
    void horizontalAxisEndsInAnOpenArrowheadAtTheRight_data();
    void horizontalAxisEndsInAnOpenArrowheadAtTheRight();
    void horizontalAxisHasNoArrowheadAtTheLeft();
    void verticalAxisStartsWithItsArrowheadAtTheTop_data();
    void verticalAxisStartsWithItsArrowheadAtTheTop();
    void verticalAxisStopsAtRow490WithoutArrowhead();
    void horizontalAxisTicksSpanRows239To250_data();
    void horizontalAxisTicksSpanRows239To250();
    void verticalAxisTicksHaveThreeLengths_data();
    void verticalAxisTicksHaveThreeLengths();
    void nodesOffTheAxesCarryAPlusSign_data();
    void nodesOffTheAxesCarryAPlusSign();
    void all324NodesOffTheAxesCarryAPlusSign();
    void figuresSitInTheirBoxes_data();
    void figuresSitInTheirBoxes();

private:
    // Drawn once with the test object and only read afterwards, so the tests do not depend on
    // their order.
    Bitmap picture = grid();
};

void TestGrid::originPixelIsWhereBothAxesCross() {
    // The 3 x 3 block round (249, 245) is black and lies on both three-pixel axes.
    QCOMPARE(pictureRows(picture, 248, 244, 3, 3), (QStringList{"###", "###", "###"}));
    // One more pixel on each axis, away from the crossing and the ticks, shows that the block
    // belongs to both lines.
    QCOMPARE(pictureRows(picture, 249, 100, 1, 1), QStringList{"#"});
    QCOMPARE(pictureRows(picture, 100, 245, 1, 1), QStringList{"#"});
}

void TestGrid::columnBetweenUnitsCrossesOnlyTheHorizontalAxis() {
    // Column 100 lies between the plus signs of x = -6 and x = -5.
    QString expected(picture.height(), QChar('.'));
    // Three characters replace three, so the string stays as long as the picture is high. The
    // signs of x = -6 end at column 99 and those of x = -5 start at column 112, which leaves only
    // the axis here.
    expected.replace(244, 3, "###");
    QCOMPARE(pictureColumn(picture, 100), expected);
}

// The signs of y = 6 end at row 102 and those of y = 5 start at row 113.
void TestGrid::rowBetweenUnitsCrossesOnlyTheVerticalAxis() {
    // Row 108 lies between the plus signs of y = 6 and y = 5.
    QCOMPARE(pictureRows(picture, 0, 108, picture.width(), 1),
             QStringList{runsRow(0, 495, "248-250")});
}

// White separates the two strokes from the shaft until they near the tip. The halves are not
// mirror images about row 245: row 241 holds 492-494 but its counterpart, row 249, holds 492-495.
// So each row is spelled out, with an empty one above and below to bound the head.
void TestGrid::horizontalAxisEndsInAnOpenArrowheadAtTheRight_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("runs");
    QTest::newRow("row 235") << 235 << "";
    QTest::newRow("row 236") << 236 << "489-490";
    QTest::newRow("row 237") << 237 << "489-491";
    QTest::newRow("row 238") << 238 << "490-492";
    QTest::newRow("row 239") << 239 << "490-492";
    QTest::newRow("row 240") << 240 << "491-493";
    QTest::newRow("row 241") << 241 << "492-494";
    QTest::newRow("row 242") << 242 << "492-495";
    QTest::newRow("row 243") << 243 << "493-495";
    addRunRows(244, 246, "486-495");
    QTest::newRow("row 247") << 247 << "493-495";
    QTest::newRow("row 248") << 248 << "492-495";
    QTest::newRow("row 249") << 249 << "492-495";
    QTest::newRow("row 250") << 250 << "491-494";
    QTest::newRow("row 251") << 251 << "490-493";
    QTest::newRow("row 252") << 252 << "490-492";
    QTest::newRow("row 253") << 253 << "489-491";
    QTest::newRow("row 254") << 254 << "489-490";
    QTest::newRow("row 255") << 255 << "";
}

void TestGrid::horizontalAxisEndsInAnOpenArrowheadAtTheRight() {
    QFETCH(int, row);
    QFETCH(QString, runs);
    // From column 486, clear of the last tick (482-484).
    QCOMPARE(pictureRows(picture, 486, row, 10, 1), QStringList{runsRow(486, 495, runs)});
}

// These are the 19 rows the head takes up at the right. Columns 0 to 12 stop short of the tick of
// x = -9, which covers 14-16.
void TestGrid::horizontalAxisHasNoArrowheadAtTheLeft() {
    QStringList expected;
    for (int row = 236; row <= 254; ++row)
        expected << runsRow(0, 12, row >= 244 && row <= 246 ? "0-12" : "");
    QCOMPARE(pictureRows(picture, 0, 236, 13, 19), expected);
}

// The head is solid down to row 7 and splits into two barbs and the shaft from row 8. It reaches
// further left than right: in row 10 it spans 242 to 255, 7 and 6 pixels from column 249.
void TestGrid::verticalAxisStartsWithItsArrowheadAtTheTop_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("runs");
    QTest::newRow("row 0") << 0 << "247-250";
    QTest::newRow("row 1") << 1 << "247-251";
    QTest::newRow("row 2") << 2 << "246-251";
    QTest::newRow("row 3") << 3 << "246-252";
    QTest::newRow("row 4") << 4 << "245-252";
    QTest::newRow("row 5") << 5 << "245-253";
    QTest::newRow("row 6") << 6 << "244-253";
    QTest::newRow("row 7") << 7 << "244-254";
    QTest::newRow("row 8") << 8 << "243-245, 248-250, 253-254";
    QTest::newRow("row 9") << 9 << "243-244, 248-250, 253-255";
    addRunRows(10, 11, "242-243, 248-250, 254-255");
    // Row 18 is the last one before the tick of y = 9, which covers rows 19 to 21.
    addRunRows(12, 18, "248-250");
}

void TestGrid::verticalAxisStartsWithItsArrowheadAtTheTop() {
    QFETCH(int, row);
    QFETCH(QString, runs);
    QCOMPARE(pictureRows(picture, 238, row, 21, 1), QStringList{runsRow(238, 258, runs)});
}

// Row 480 is already below the tick and signs of y = -9, so the shaft is alone here and rows 491
// to 495 must be white.
void TestGrid::verticalAxisStopsAtRow490WithoutArrowhead() {
    QStringList expected;
    for (int row = 480; row <= 495; ++row)
        expected << runsRow(240, 258, row <= 490 ? "248-250" : "");
    QCOMPARE(pictureRows(picture, 240, 480, 19, 16), expected);
}

void TestGrid::horizontalAxisTicksSpanRows239To250_data() {
    QTest::addColumn<int>("unitColumn");
    QTest::newRow("x = -9") << 15;
    QTest::newRow("x = -1") << 223;
    QTest::newRow("x = 1") << 275;
    QTest::newRow("x = 4") << 353;
    QTest::newRow("x = 9") << 483;
}

void TestGrid::horizontalAxisTicksSpanRows239To250() {
    QFETCH(int, unitColumn);
    const int left = unitColumn - 2;
    const int right = unitColumn + 2;
    const QString tick = QString("%1-%2").arg(unitColumn - 1).arg(unitColumn + 1);
    QStringList expected;
    // The tick is three columns wide, five rows above the axis and four below. For x = -9 at
    // column 15 the window is columns 13 to 17: rows 239-243 and 247-250 hold 14-16, rows 244-246
    // are black throughout, and the two rows at either end are white.
    for (int row = 237; row <= 252; ++row) {
        if (row >= 244 && row <= 246)
            expected << runsRow(left, right, QString("%1-%2").arg(left).arg(right));
        else
            expected << runsRow(left, right, row >= 239 && row <= 250 ? tick : "");
    }
    QCOMPARE(pictureRows(picture, left, 237, 5, 16), expected);
}

// The listed ticks all start at column 243; only the right end varies, with 254 above the axis,
// 253 at y = 1 and 255 below.
void TestGrid::verticalAxisTicksHaveThreeLengths_data() {
    QTest::addColumn<int>("unitRow");
    QTest::addColumn<int>("lastColumn");
    QTest::newRow("y = 9") << 20 << 254;
    QTest::newRow("y = 2") << 195 << 254;
    QTest::newRow("y = 1, short beside its figure") << 220 << 253;
    QTest::newRow("y = -1, first step down is 26 pixels") << 271 << 255;
    QTest::newRow("y = -5") << 371 << 255;
    QTest::newRow("y = -9") << 471 << 255;
}

void TestGrid::verticalAxisTicksHaveThreeLengths() {
    QFETCH(int, unitRow);
    QFETCH(int, lastColumn);
    const QString axisOnly = runsRow(240, 258, "248-250");
    const QString tick = runsRow(240, 258, QString("243-%1").arg(lastColumn));
    // The axis-only rows at both ends prove the tick exactly three rows thick: for y = 9, rows 19
    // to 21 between 18 and 22.
    const QStringList expected{axisOnly, tick, tick, tick, axisOnly};
    QCOMPARE(pictureRows(picture, 240, unitRow - 2, 19, 5), expected);
}

void TestGrid::nodesOffTheAxesCarryAPlusSign_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::newRow("(-9; 9), top left") << 15 << 20;
    QTest::newRow("(9; 9), top right") << 483 << 20;
    QTest::newRow("(-9; -9), bottom left") << 15 << 471;
    QTest::newRow("(9; -9), bottom right") << 483 << 471;
    QTest::newRow("(-1; 1)") << 223 << 220;
    QTest::newRow("(1; 1)") << 275 << 220;
    QTest::newRow("(-1; -1)") << 223 << 271;
    QTest::newRow("(1; -1)") << 275 << 271;
    QTest::newRow("(3; -2)") << 327 << 296;
    QTest::newRow("(-4; 6)") << 145 << 95;
}

void TestGrid::nodesOffTheAxesCarryAPlusSign() {
    QFETCH(int, column);
    QFETCH(int, row);
    QCOMPARE(pictureRows(picture, column - 7, row - 7, 14, 15), plusSign);
}

void TestGrid::all324NodesOffTheAxesCarryAPlusSign() {
    // Both lists include the axis itself, 249 and 245, which the loop skips: 18 columns times 18
    // rows leave 324 nodes.
    const QList<int> columns{15,  41,  67,  93,  119, 145, 171, 197, 223, 249,
                             275, 301, 327, 353, 379, 405, 431, 457, 483};
    const QList<int> rows{20,  45,  70,  95,  120, 145, 170, 195, 220, 245,
                          271, 296, 321, 346, 371, 396, 421, 446, 471};
    int signs = 0;
    for (const int column : columns)
        for (const int row : rows)
            if (column != 249 && row != 245 && hasPlusSign(picture, column, row))
                ++signs;
    QCOMPARE(signs, 324);
}

void TestGrid::figuresSitInTheirBoxes_data() {
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<QStringList>("rows");
    const QStringList zero{
        "...........", "....####...", "...######..", "..#######..", "..########.", ".###...###.",
        ".##.....##.", ".##.....##.", ".##.....##.", ".##.....##.", ".##.....##.", ".##.....##.",
        "..##...##..", "..##...##..", "...#####...", "....###....", "...........",
    };
    const QStringList one{
        "........", "...##...", "..###...", ".####...", ".#.##...", "...##...",
        "...##...", "...##...", "...##...", "...##...", "...##...", "...##...",
        "...##...", "...##...", ".######.", ".######.", "........",
    };
    // Each box with a white margin of one pixel round it.
    QTest::newRow("0 below left of the origin") << 232 << 248 << zero;
    QTest::newRow("1 left of the vertical axis at y = 1") << 233 << 208 << one;
    // The margin is tight: the box starts at row 221, directly under the horizontal arm of the
    // sign at (1; 1), which lies in row 220 and reaches column 281.
    QTest::newRow("1 above the horizontal axis right of x = 1") << 281 << 221 << one;
}

void TestGrid::figuresSitInTheirBoxes() {
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(QStringList, rows);
    // The strings also give the size of the box, so they must not be empty and must all be equally
    // long.
    QCOMPARE(pictureRows(picture, left, top, rows.front().size(), rows.size()), rows);
}

PLANIBUS_TEST_GUILESS_MAIN(TestGrid);
#include "tst_grid.moc"
