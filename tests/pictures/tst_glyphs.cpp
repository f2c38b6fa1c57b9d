// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The six glyphs of the move buttons: four double arrows and two reflections.
#include "pictures/catalogue.h"
#include "tests/pictures/picture_text.h"
#include "tests/runner/test_runner.h"

#include <QTest>

using namespace planibus::pictures;
using namespace planibus::pictures::test;

namespace {

using Drawing = Bitmap (*)();

// Compares the button glyphs with their expected pixels written as letters. The up arrow and both
// reflections are checked in full; the other arrows are sampled on a few rows and columns, enough
// to fix where their triangles narrow and repeat. The sampling table names a glyph by text, which
// is turned into its drawing function here, and any name other than up, down or left yields the
// right arrow, so a misspelt name tests that one.
Drawing glyphNamed(const QString& name) {
    if (name == "up")
        return upGlyph;
    if (name == "down")
        return downGlyph;
    if (name == "left")
        return leftGlyph;
    return rightGlyph;
}

} // namespace

class TestGlyphs : public QObject {
    Q_OBJECT

private slots:
    void upGlyphCutsTwoWhiteTrianglesOutOfBlue();
    void arrowGlyphsShowTheirTrianglesAcrossRowsAndColumns_data();
    void arrowGlyphsShowTheirTrianglesAcrossRowsAndColumns();
    void verticalReflectionGlyphHasItsAxisArrowsAndOutlinedSigns();
    void horizontalReflectionGlyphHasItsAxisArrowsAndOutlinedSigns();
};

void TestGlyphs::upGlyphCutsTwoWhiteTrianglesOutOfBlue() {
    // The double arrow is the same ten rows twice. Each half widens from 4 white pixels at the top
    // to the full 20 in its last two rows.
    const QStringList half{
        "BBBBBBBB....BBBBBBBB", "BBBBBBB......BBBBBBB", "BBBBBB........BBBBBB",
        "BBBBB..........BBBBB", "BBBB............BBBB", "BBB..............BBB",
        "BB................BB", "B..................B", "....................",
        "....................",
    };
    QCOMPARE(pictureRows(upGlyph()), half + half);
}

// isRow tells how to read line: a row number when true, a column number when false. The expected
// pixels run left to right or top to bottom accordingly, 20 letters either way.
void TestGlyphs::arrowGlyphsShowTheirTrianglesAcrossRowsAndColumns_data() {
    QTest::addColumn<QString>("glyph");
    QTest::addColumn<bool>("isRow");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("pixels");
    QTest::newRow("up, row 3") << "up" << true << 3 << "BBBBB..........BBBBB";
    // Column 6 turns white at row 2 of each half, so the pattern of 2 blue and 8 white appears
    // twice.
    QTest::newRow("up, column 6") << "up" << false << 6 << "BB........BB........";
    // Down and left are blue triangles on white, whereas up and right are white triangles on blue.
    // Down is therefore not up with its rows reversed: the colours differ too.
    QTest::newRow("down, row 5") << "down" << true << 5 << "....BBBBBBBBBBBB....";
    // Row 10 starts the second triangle at its full width; a single triangle over the whole height
    // would already be narrower here.
    QTest::newRow("down, row 10") << "down" << true << 10 << "BBBBBBBBBBBBBBBBBBBB";
    QTest::newRow("down, column 6") << "down" << false << 6 << "BBBBBBBB..BBBBBBBB..";
    QTest::newRow("left, row 6") << "left" << true << 6 << "..BBBBBBBB..BBBBBBBB";
    QTest::newRow("left, column 3") << "left" << false << 3 << ".....BBBBBBBBBB.....";
    // Column 10 is the tip of the second left arrow, 4 blue pixels high, and column 9 below is the
    // tip of the first right arrow, 4 white pixels high.
    QTest::newRow("left, column 10") << "left" << false << 10 << "........BBBB........";
    QTest::newRow("right, row 6") << "right" << true << 6 << "........BB........BB";
    QTest::newRow("right, column 16") << "right" << false << 16 << "BBBBB..........BBBBB";
    QTest::newRow("right, column 9") << "right" << false << 9 << "BBBBBBBB....BBBBBBBB";
}

void TestGlyphs::arrowGlyphsShowTheirTrianglesAcrossRowsAndColumns() {
    QFETCH(QString, glyph);
    QFETCH(bool, isRow);
    QFETCH(int, line);
    QFETCH(QString, pixels);
    const Bitmap picture = glyphNamed(glyph)();
    // A row is read as a rectangle one pixel high, which gives a list of one string, hence front.
    const QString actual = isRow ? pictureRows(picture, 0, line, picture.width(), 1).front()
                                 : pictureColumn(picture, line);
    QCOMPARE(actual, pixels);
}

// The axis is column 4, with an arrowhead at each end. The green plus is centred on row 4 and the
// red minus on row 15, at equal distances from the top and bottom edges and in the same columns,
// 11 to 17.
void TestGlyphs::verticalReflectionGlyphHasItsAxisArrowsAndOutlinedSigns() {
    const QStringList expected{
        "....#...............", "...###.......###....", "..#.#.#......#G#....",
        "....#......###G###..", "....#......#GGGGG#..", "....#......###G###..",
        "....#........#G#....", "....#........###....", "....#...............",
        "....#...............", "....#...............", "....#...............",
        "....#...............", "....#...............", "....#......#######..",
        "....#......#RRRRR#..", "....#......#######..", "..#.#.#.............",
        "...###..............", "....#...............",
    };
    QCOMPARE(pictureRows(verticalReflectionGlyph()), expected);
}

// Here the axis is row 15, with its arrowheads at the left and right. The signs stand side by
// side, both centred on row 4: the minus in columns 1 to 7, the plus in columns 11 to 17. The
// picture is thus not the vertical glyph turned by a quarter, and it needs its own full
// expectation.
void TestGlyphs::horizontalReflectionGlyphHasItsAxisArrowsAndOutlinedSigns() {
    const QStringList expected{
        "....................", ".............###....", ".............#G#....",
        ".#######...###G###..", ".#RRRRR#...#GGGGG#..", ".#######...###G###..",
        ".............#G#....", ".............###....", "....................",
        "....................", "....................", "....................",
        "....................", "..#..............#..", ".#................#.",
        "####################", ".#................#.", "..#..............#..",
        "....................", "....................",
    };
    QCOMPARE(pictureRows(horizontalReflectionGlyph()), expected);
}

PLANIBUS_TEST_GUILESS_MAIN(TestGlyphs);
#include "tst_glyphs.moc"
