// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The paletted bitmap the pictures are stored in.
#include "pictures/bitmap.h"
#include "tests/pictures/picture_text.h"
#include "tests/runner/test_runner.h"

#include <QTest>
#include <stdexcept>
#include <vector>

using namespace planibus::pictures;
using namespace planibus::pictures::test;

// Checks the bitmap's contract on tiny pictures whose expected content can be read by eye. A
// picture is built from a size, a depth in bits, a palette and a fill index; pixels are then
// written as palette indices and read back singly, by row, or as letters through pictureRows. The
// refusal tests cover both moments at which bad values can enter: invalid_argument when building,
// out_of_range when accessing.
class TestBitmap : public QObject {
    Q_OBJECT

private slots:
    void newBitmapIsFilledWithItsFillIndex();
    void pixelsAreAddressedByColumnThenRow();
    void unsuitableFormatsAreRefused_data();
    void unsuitableFormatsAreRefused();
    void positionsOutsideThePictureThrow_data();
    void positionsOutsideThePictureThrow();
    void indicesOutsideThePaletteThrow();
    void aRowHoldsItsIndicesLeftToRight();
    void rowsOutsideThePictureThrow();
};

void TestBitmap::newBitmapIsFilledWithItsFillIndex() {
    const Bitmap picture({4, 3}, 4, {black, white, red}, 2);
    QCOMPARE(picture.width(), 4);
    QCOMPARE(picture.height(), 3);
    // The fill is a palette index, not a colour: index 2 is red, so every letter is R.
    QCOMPARE(pictureRows(picture), (QStringList{"RRRR", "RRRR", "RRRR"}));
}

void TestBitmap::pixelsAreAddressedByColumnThenRow() {
    Bitmap picture({4, 3}, 1, {black, white}, 1);
    // Column 3, row 0 is the end of the top row. With the arguments swapped it would be row 3,
    // which a picture of 3 rows does not have.
    picture.set(3, 0, 0);
    picture.set(1, 2, 0);
    QCOMPARE(picture.index(3, 0), std::uint8_t{0});
    QCOMPARE(pictureRows(picture), (QStringList{"...#", "....", ".#.."}));
}

void TestBitmap::unsuitableFormatsAreRefused_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("bitsPerPixel");
    QTest::addColumn<int>("paletteSize");
    QTest::addColumn<int>("fill");
    // Each row breaks one condition and keeps the other values acceptable, so a refusal points to
    // that condition.
    QTest::newRow("negative width") << -1 << 1 << 2 << 0;
    QTest::newRow("8 bits per pixel") << 2 << 8 << 2 << 0;
    QTest::newRow("empty palette") << 2 << 4 << 0 << 0;
    // One bit tells 2 colours apart and four bits 16, so 3 and 17 are the first sizes that do not
    // fit.
    QTest::newRow("three colours in 1 bit") << 2 << 1 << 3 << 0;
    QTest::newRow("seventeen colours in 4 bits") << 2 << 4 << 17 << 0;
    // Three colours have indices 0 to 2. Index 3 would fit in 4 bits, so the limit tested is the
    // palette's size and not the depth.
    QTest::newRow("fill past the palette") << 2 << 4 << 3 << 3;
}

void TestBitmap::unsuitableFormatsAreRefused() {
    QFETCH(int, width);
    QFETCH(int, bitsPerPixel);
    QFETCH(int, paletteSize);
    QFETCH(int, fill);
    const std::vector<Colour> palette(static_cast<std::size_t>(paletteSize), white);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Bitmap({width, 2}, bitsPerPixel, palette,
                                                           static_cast<std::uint8_t>(fill)));
}

void TestBitmap::positionsOutsideThePictureThrow_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::newRow("left of column 0") << -1 << 0;
    // Each axis needs its own check: in pixels numbered row after row, column 4 of row 0 would be
    // the fifth pixel, which is column 0 of row 1.
    QTest::newRow("right of the last column") << 4 << 0;
    QTest::newRow("above row 0") << 0 << -1;
    QTest::newRow("below the last row") << 0 << 3;
}

void TestBitmap::positionsOutsideThePictureThrow() {
    QFETCH(int, column);
    QFETCH(int, row);
    Bitmap picture({4, 3}, 1, {black, white});
    // contains must agree with the accessors, so that a caller may ask first instead of catching
    // the exception.
    QVERIFY(!picture.contains(column, row));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, picture.index(column, row));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, picture.set(column, row, 0));
}

void TestBitmap::indicesOutsideThePaletteThrow() {
    Bitmap picture({4, 3}, 4, {black, white, red});
    // The depth allows 16 indices but the palette has 3 colours, so 3 is refused.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, picture.set(0, 0, 3));
    // The refused write leaves the pixel at 0, the fill index used when none is given.
    QCOMPARE(picture.index(0, 0), std::uint8_t{0});
}

void TestBitmap::aRowHoldsItsIndicesLeftToRight() {
    Bitmap picture({4, 3}, 4, {black, white, red});
    picture.set(0, 1, 2);
    picture.set(3, 1, 1);
    // A pixel on the next row, which must not show up in row 1 and must be found at position 1 of
    // row 2.
    picture.set(1, 2, 1);
    const auto row = picture.row(1);
    // Copied into a vector to compare whole contents; the two untouched pixels in the middle keep
    // the fill index 0.
    QCOMPARE(std::vector<std::uint8_t>(row.begin(), row.end()),
             (std::vector<std::uint8_t>{2, 0, 0, 1}));
    QCOMPARE(picture.row(2)[1], std::uint8_t{1});
    QCOMPARE(picture.row(0).size(), std::size_t{4});
}

void TestBitmap::rowsOutsideThePictureThrow() {
    const Bitmap picture({4, 3}, 1, {black, white});
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, picture.row(-1));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, picture.row(3));
    // A bitmap without columns still has its rows, each empty.
    QVERIFY(Bitmap({0, 2}, 1, {black, white}).row(1).empty());
}

PLANIBUS_TEST_GUILESS_MAIN(TestBitmap);
#include "tst_bitmap.moc"
