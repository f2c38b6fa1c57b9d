// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every picture's size and depth, its transparent colour, and the shrinking rule.
#include "pictures/catalogue.h"
#include "tests/pictures/picture_text.h"
#include "tests/runner/test_runner.h"

#include <QTest>

using namespace planibus::pictures;
using namespace planibus::pictures::test;

// Checks facts about the catalogue's pictures and the two rules that decide how they are shown.
// The tables hold pointers to drawing functions, so each row builds its picture only when its test
// runs, then compares it with the expected size, depth or colour. The rules in transparentColour
// and shownSize are also tested apart, on small hand-made bitmaps and on plain sizes. The metatype
// declarations let the project's own types serve as table columns.
Q_DECLARE_METATYPE(planibus::pictures::Colour)
Q_DECLARE_METATYPE(planibus::pictures::Size)

using Drawing = Bitmap (*)();
// A function pointer needs the alias: the macro takes a single type name, and the same name is
// used again in addColumn and QFETCH.
Q_DECLARE_METATYPE(Drawing)

namespace QTest {
// QCOMPARE calls this to print both values when they differ. Qt Test releases the text with
// delete[], so it must be a fresh qstrdup copy and not a pointer into the temporary QString. The
// specialisation has to stand before the first QCOMPARE that uses it.
template <> char* toString(const planibus::pictures::Size& t) {
    return qstrdup(qPrintable(QString("%1 x %2").arg(t.width).arg(t.height)));
}
template <> char* toString(const planibus::pictures::Colour& t) {
    return qstrdup(qPrintable(QString("(%1, %2, %3)").arg(t.red).arg(t.green).arg(t.blue)));
}
} // namespace QTest

class TestDisplayRules : public QObject {
    Q_OBJECT

private slots:
    void picturesHaveTheirSizeAndDepth_data();
    void picturesHaveTheirSizeAndDepth();
    void picturesHaveTheirTransparentColour_data();
    void picturesHaveTheirTransparentColour();
    void oneBitPicturesAreTransparentInWhiteWhateverTheirCorner();
    void otherPicturesAreTransparentInTheirBottomLeftColour();
    void picturesShrinkProportionallyButNeverGrow_data();
    void picturesShrinkProportionallyButNeverGrow();
};

void TestDisplayRules::picturesHaveTheirSizeAndDepth_data() {
    QTest::addColumn<Drawing>("drawing");
    QTest::addColumn<Size>("size");
    QTest::addColumn<int>("bitsPerPixel");
    const Size marker{20, 20};
    const Size icon{32, 32};
    QTest::newRow("grid") << &grid << Size{496, 496} << 1;
    QTest::newRow("point cross") << &pointCross << marker << 1;
    QTest::newRow("correction cross") << &correctionCross << marker << 4;
    QTest::newRow("up glyph") << &upGlyph << marker << 4;
    QTest::newRow("down glyph") << &downGlyph << marker << 4;
    QTest::newRow("left glyph") << &leftGlyph << marker << 4;
    QTest::newRow("right glyph") << &rightGlyph << marker << 4;
    QTest::newRow("vertical reflection glyph") << &verticalReflectionGlyph << marker << 4;
    QTest::newRow("horizontal reflection glyph") << &horizontalReflectionGlyph << marker << 4;
    QTest::newRow("window icon") << &windowIcon << icon << 4;
    QTest::newRow("application icon") << &applicationIcon << icon << 4;
}

void TestDisplayRules::picturesHaveTheirSizeAndDepth() {
    QFETCH(Drawing, drawing);
    QFETCH(Size, size);
    QFETCH(int, bitsPerPixel);
    const Bitmap picture = drawing();
    QCOMPARE(picture.size(), size);
    QCOMPARE(picture.bitsPerPixel(), bitsPerPixel);
    // Catalogue pictures carry a full palette: 2 colours for 1 bit, 16 for 4 bits. Bitmap itself
    // also takes shorter ones, as the three-colour picture further down shows.
    QCOMPARE(int(picture.palette().size()), 1 << bitsPerPixel);
}

void TestDisplayRules::picturesHaveTheirTransparentColour_data() {
    QTest::addColumn<Drawing>("drawing");
    QTest::addColumn<Colour>("transparent");
    QTest::newRow("grid") << &grid << white;
    // The corner and the expected colour differ here, so this row fails if the bottom-left rule is
    // applied to a 1-bit picture.
    QTest::newRow("point cross, black in its corner") << &pointCross << white;
    // A 4-bit picture, so its bottom-left colour decides, and here that gives black.
    QTest::newRow("correction cross") << &correctionCross << black;
    QTest::newRow("up glyph") << &upGlyph << white;
    QTest::newRow("down glyph") << &downGlyph << white;
    QTest::newRow("left glyph") << &leftGlyph << white;
    QTest::newRow("right glyph") << &rightGlyph << white;
    QTest::newRow("vertical reflection glyph") << &verticalReflectionGlyph << white;
    QTest::newRow("horizontal reflection glyph") << &horizontalReflectionGlyph << white;
}

void TestDisplayRules::picturesHaveTheirTransparentColour() {
    QFETCH(Drawing, drawing);
    QFETCH(Colour, transparent);
    QCOMPARE(transparentColour(drawing()), transparent);
}

void TestDisplayRules::oneBitPicturesAreTransparentInWhiteWhateverTheirCorner() {
    const Bitmap picture({3, 2}, 1, {black, white}, 0);
    // Confirms the setup first: with 2 rows, (0;1) is the bottom-left pixel, and it is black.
    // Without this, white as the result would prove nothing about the corner being ignored.
    QCOMPARE(picture.colour(0, 1), black);
    QCOMPARE(transparentColour(picture), white);
}

void TestDisplayRules::otherPicturesAreTransparentInTheirBottomLeftColour() {
    // Three colours keep the possible mistakes apart: white would mean the fill or the first
    // palette entry was taken, red the top-left pixel.
    Bitmap picture({3, 2}, 4, {white, cyan, red}, 0);
    picture.set(0, 1, 1); // bottom left
    picture.set(0, 0, 2); // top left, not the one that counts
    QCOMPARE(transparentColour(picture), cyan);
}

void TestDisplayRules::picturesShrinkProportionallyButNeverGrow_data() {
    QTest::addColumn<Size>("picture");
    QTest::addColumn<Size>("control");
    QTest::addColumn<Size>("shown");
    QTest::newRow("point cross in pt") << Size{20, 20} << Size{17, 17} << Size{17, 17};
    // The tighter side sets the scale for both: the height allows 19/20, so the width becomes 19
    // although 20 would fit.
    QTest::newRow("correction cross in corr") << Size{20, 20} << Size{20, 19} << Size{19, 19};
    // The control has 4 pixels to spare each way, and the picture keeps its own size.
    QTest::newRow("grid in repere, not enlarged")
        << Size{496, 496} << Size{500, 500} << Size{496, 496};
    QTest::newRow("exact fit") << Size{25, 25} << Size{25, 25} << Size{25, 25};
    QTest::newRow("too wide") << Size{40, 10} << Size{20, 20} << Size{20, 5};
    QTest::newRow("too tall") << Size{10, 40} << Size{20, 20} << Size{5, 20};
    // The width sets the scale at 20/30, and 20 x 20 / 30 is 13.33, cut to 13.
    QTest::newRow("truncated, not rounded") << Size{30, 20} << Size{20, 20} << Size{20, 13};
    // The width would allow 30/40 and the height only 20/40; the smaller scale wins and gives 20 x
    // 20.
    QTest::newRow("both too big, height limits") << Size{40, 40} << Size{30, 20} << Size{20, 20};
    // The width would allow enlarging, but the height needs 15/30, so the width is halved as well,
    // from 20 to 10.
    QTest::newRow("wider control only") << Size{20, 30} << Size{100, 15} << Size{10, 15};
}

void TestDisplayRules::picturesShrinkProportionallyButNeverGrow() {
    QFETCH(Size, picture);
    QFETCH(Size, control);
    QFETCH(Size, shown);
    QCOMPARE(shownSize(picture, control), shown);
}

PLANIBUS_TEST_GUILESS_MAIN(TestDisplayRules);
#include "tst_display_rules.moc"
