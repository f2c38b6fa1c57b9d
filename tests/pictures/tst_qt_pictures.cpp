// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures turned into Qt images: colours kept, the transparent colour see-through,
// shrunk without smoothing, and the icons opaque.
#include "pictures/catalogue.h"
#include "pictures/palette.h"
#include "pictures/qt/qt_pictures.h"
#include "pictures/qt/stencil.h"
#include "tests/runner/test_runner.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QSet>
#include <QTest>

using namespace planibus::pictures;

namespace {

using Drawing = Bitmap (*)();

// Images of different depths are brought to one format, so that pixel values and whole images can
// be compared directly.
QImage asArgb(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32);
}

// A 1-bit picture whose rows end in a part byte, in a pattern no two
// neighbouring pixels share: each pixel's own bit shows.
Bitmap oddWidthPattern() {
    // A row of 21 pixels fills two bytes and five bits of a third. Row 0 is black in columns 0, 3,
    // 5, 8, 10 and so on up to 20, so the last, partly used byte carries ink too.
    Bitmap picture = blankMonochrome({21, 3}, monochrome::white);
    for (int row = 0; row < picture.height(); ++row)
        for (int column = 0; column < picture.width(); ++column)
            if ((column * 7 + row * 3) % 5 < 2)
                picture.set(column, row, monochrome::black);
    return picture;
}

} // namespace

Q_DECLARE_METATYPE(Drawing)

class TestQtPictures : public QObject {
    Q_OBJECT

private slots:
    void opaqueImageKeepsEveryColour();
    void transparentColourBecomesSeeThrough_data();
    void transparentColourBecomesSeeThrough();
    void shownPixmapsTakeTheirShrunkSize_data();
    void shownPixmapsTakeTheirShrunkSize();
    void shrinkingPicksPixelsWithoutBlending();
    void shownImagesKeepTheirStoredDepth_data();
    void shownImagesKeepTheirStoredDepth();
    void aStencilDrawsWhatItsImageDraws_data();
    void aStencilDrawsWhatItsImageDraws();
    void aStencilDrawnWhereRepaintedShowsWhatItsImageShowsThere_data();
    void aStencilDrawnWhereRepaintedShowsWhatItsImageShowsThere();
    void aStencilJoinsEachRunWithTheSameRunsBelow_data();
    void aStencilJoinsEachRunWithTheSameRunsBelow();
    void onlyAOneBitImageWithOneClearColourHasAStencil();
    void iconsAreOpaqueAndMatchTheirDrawings();
};

// The correction cross's black is its transparent colour, yet stays opaque here.
void TestQtPictures::opaqueImageKeepsEveryColour() {
    const Bitmap picture = correctionCross();
    const QImage image = asArgb(toImage(picture));
    QCOMPARE(image.size(), QSize(20, 20));
    for (int row = 0; row < 20; ++row) {
        for (int column = 0; column < 20; ++column) {
            const Colour colour = picture.colour(column, row);
            QCOMPARE(image.pixel(column, row), qRgba(colour.red, colour.green, colour.blue, 255));
        }
    }
    // These two expected colours are written out, so they hold the image to fixed values and not
    // just to what the bitmap itself reports.
    QCOMPARE(image.pixel(0, 19), qRgba(0, 0, 0, 255));
    QCOMPARE(image.pixel(1, 1), qRgba(255, 0, 0, 255));
}

void TestQtPictures::transparentColourBecomesSeeThrough_data() {
    // The table holds functions, not pictures, and each run draws its own. QFETCH can only hand
    // back such a pointer because its type is declared as a metatype above.
    QTest::addColumn<Drawing>("drawing");
    QTest::addColumn<QPoint>("seeThrough");
    QTest::addColumn<QPoint>("opaque");
    QTest::addColumn<QRgb>("opaqueColour");
    QTest::newRow("grid: white goes, black stays")
        << &grid << QPoint(0, 0) << QPoint(249, 245) << qRgb(0, 0, 0);
    QTest::newRow("point cross: its black corner stays")
        << &pointCross << QPoint(10, 0) << QPoint(0, 19) << qRgb(0, 0, 0);
    QTest::newRow("correction cross: black frame goes, red stays")
        << &correctionCross << QPoint(0, 19) << QPoint(1, 1) << qRgb(255, 0, 0);
    QTest::newRow("up glyph: white goes, blue stays")
        << &upGlyph << QPoint(9, 0) << QPoint(0, 0) << qRgb(0, 0, 255);
    QTest::newRow("vertical reflection glyph: green sign stays")
        << &verticalReflectionGlyph << QPoint(0, 0) << QPoint(14, 4) << qRgb(0, 255, 0);
}

void TestQtPictures::transparentColourBecomesSeeThrough() {
    QFETCH(Drawing, drawing);
    QFETCH(QPoint, seeThrough);
    QFETCH(QPoint, opaque);
    QFETCH(QRgb, opaqueColour);
    const QImage image = asArgb(toTransparentPixmap(drawing()).toImage());
    // Only the alpha is checked, as the colour stored under a clear pixel is never seen. The
    // opaque pixel is compared whole: qRgb sets alpha to 255, so a half-clear pixel would fail.
    QCOMPARE(qAlpha(image.pixel(seeThrough)), 0);
    QCOMPARE(image.pixel(opaque), opaqueColour);
}

// The picture shrinks to fit the control with its proportions kept, and is not enlarged: the 20 x
// 20 correction cross in 20 x 19 is held to 19 by the height, while the grid stays at 496 in a
// control of 500.
void TestQtPictures::shownPixmapsTakeTheirShrunkSize_data() {
    QTest::addColumn<Drawing>("drawing");
    QTest::addColumn<QSize>("control");
    QTest::addColumn<QSize>("shown");
    QTest::newRow("pt") << &pointCross << QSize(17, 17) << QSize(17, 17);
    QTest::newRow("corr") << &correctionCross << QSize(20, 19) << QSize(19, 19);
    QTest::newRow("repere") << &grid << QSize(500, 500) << QSize(496, 496);
}

void TestQtPictures::shownPixmapsTakeTheirShrunkSize() {
    QFETCH(Drawing, drawing);
    QFETCH(QSize, control);
    QFETCH(QSize, shown);
    QCOMPARE(toShownImage(drawing(), {control.width(), control.height()}).size(), shown);
}

void TestQtPictures::shrinkingPicksPixelsWithoutBlending() {
    const QImage image = asArgb(toShownImage(correctionCross(), {20, 19}));
    // With black clear, the cross has only red and see-through pixels left. Smoothing would add
    // darker or half-clear reds along the strokes.
    const QSet<QRgb> allowed{qRgba(255, 0, 0, 255), qRgba(0, 0, 0, 0)};
    for (int row = 0; row < image.height(); ++row)
        for (int column = 0; column < image.width(); ++column)
            QVERIFY2(allowed.contains(image.pixel(column, row)),
                     qPrintable(QString("blended pixel at %1, %2").arg(column).arg(row)));
}

void TestQtPictures::shownImagesKeepTheirStoredDepth_data() {
    QTest::addColumn<Drawing>("drawing");
    QTest::addColumn<QSize>("control");
    QTest::addColumn<int>("depth");
    QTest::newRow("grid, 1 bit") << &grid << QSize(500, 500) << 1;
    QTest::newRow("point cross, 1 bit, shrunk") << &pointCross << QSize(17, 17) << 1;
    QTest::newRow("rows ending in a part byte, 1 bit") << &oddWidthPattern << QSize(21, 3) << 1;
    QTest::newRow("correction cross, 4 bits, in full colour")
        << &correctionCross << QSize(20, 19) << 32;
}

// A 1-bit picture is kept as it is stored, its white clear, not as a copy in
// full colour (the grid: 31 kB rather than 1 MB); its pixels are those of the
// transparent picture.
void TestQtPictures::shownImagesKeepTheirStoredDepth() {
    QFETCH(Drawing, drawing);
    QFETCH(QSize, control);
    QFETCH(int, depth);
    const QImage shown = toShownImage(drawing(), {control.width(), control.height()});
    QCOMPARE(shown.depth(), depth);
    // The expected image takes the long way: full colour first, then scaled to the size already
    // reached, picking pixels without blending.
    const QImage expected =
        asArgb(toTransparentImage(drawing()))
            .scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // Premultiplying turns every fully clear pixel into zero. Without it, a clear white and a
    // clear black pixel would count as different although they look the same.
    QCOMPARE(asArgb(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied)),
             asArgb(expected.convertToFormat(QImage::Format_ARGB32_Premultiplied)));
}

void TestQtPictures::aStencilDrawsWhatItsImageDraws_data() {
    QTest::addColumn<Drawing>("drawing");
    QTest::addColumn<QSize>("control");
    QTest::addColumn<int>("scale"); // the screen's
    QTest::newRow("grid, white clear") << &grid << QSize(500, 500) << 1;
    QTest::newRow("point cross, shrunk") << &pointCross << QSize(17, 17) << 1;
    QTest::newRow("rows ending in a part byte, black clear")
        << &oddWidthPattern << QSize(21, 3) << 1;
    QTest::newRow("grid, twice the scale") << &grid << QSize(500, 500) << 2;
    QTest::newRow("point cross, three times") << &pointCross << QSize(17, 17) << 3;
    QTest::newRow("part bytes, twice the scale") << &oddWidthPattern << QSize(21, 3) << 2;
}

// Drawn over a background, the stencil in its ink and the image give the same
// pixels, whichever of the two colours is the clear one, on a scaled screen too.
void TestQtPictures::aStencilDrawsWhatItsImageDraws() {
    QFETCH(Drawing, drawing);
    QFETCH(QSize, control);
    QFETCH(int, scale);
    const QImage shown = toShownImage(drawing(), {control.width(), control.height()});
    const std::optional<Stencil> stencil = toStencil(shown);
    // A failed check leaves the test here, before the optional is dereferenced below.
    QVERIFY(stencil.has_value());
    // The target is one pixel larger on each side, as the drawing starts at (1, 1), so paint
    // outside its edges would show. For the grid at scale 2 that makes (496 + 2) * 2 = 996 pixels
    // a side.
    QImage fromImage((shown.size() + QSize(2, 2)) * scale, QImage::Format_RGB32);
    // With the ratio set, the painter still works in the picture's own pixels, each covering scale
    // x scale pixels of the target. The copy below keeps the ratio.
    fromImage.setDevicePixelRatio(scale);
    // This grey is neither of the picture's colours, so a clear pixel painted by mistake shows as
    // well as ink left out.
    fromImage.fill(QColor(120, 130, 140));
    QImage fromStencil = fromImage.copy();
    {
        // Each painter has a block of its own, so it has finished with its image before the two
        // are compared.
        QPainter painter(&fromImage);
        painter.drawImage(1, 1, shown);
    }
    {
        QPainter painter(&fromStencil);
        // The odd pen serves two checks: any green in the result would make the images differ, and
        // drawStencil must leave the painter's pen and brush as it found them.
        const QPen pen(Qt::green);
        painter.setPen(pen);
        drawStencil(painter, {1, 1}, *stencil);
        QCOMPARE(painter.pen(), pen);
        QCOMPARE(painter.brush(), QBrush());
    }
    QCOMPARE(fromStencil, fromImage);
}

// The regions cut through the ink on purpose: the last covers columns 10 to 21 and rows 14 to 25,
// only part of the sign round node (15, 20), and the second takes in the crossing of the axes.
void TestQtPictures::aStencilDrawnWhereRepaintedShowsWhatItsImageShowsThere_data() {
    QTest::addColumn<int>("scale");
    QTest::addColumn<QRegion>("repainted"); // in the grid's pixels
    QTest::newRow("a point's two places")
        << 1 << (QRegion(240, 230, 17, 17) + QRegion(300, 120, 17, 17));
    QTest::newRow("across an axis, twice the scale") << 2 << QRegion(230, 240, 40, 20);
    QTest::newRow("a node's plus sign, twice the scale") << 2 << QRegion(10, 14, 12, 12);
}

// Only the parts that meet the repainted region are drawn; where the painter
// draws, the stencil shows what the image does.
void TestQtPictures::aStencilDrawnWhereRepaintedShowsWhatItsImageShowsThere() {
    QFETCH(int, scale);
    QFETCH(QRegion, repainted);
    // The control is exactly as large as the grid, so no shrinking takes place and the regions
    // above apply to the pixels as drawn.
    const QImage shown = toShownImage(grid(), {496, 496});
    const Stencil stencil = toStencil(shown).value();
    QImage fromImage(shown.size() * scale, QImage::Format_RGB32);
    fromImage.setDevicePixelRatio(scale);
    fromImage.fill(QColor(120, 130, 140));
    // Kept untouched for the last check: if neither painter had drawn anything, the two images
    // would be equal as well.
    const QImage background = fromImage.copy();
    QImage fromStencil = fromImage.copy();
    {
        QPainter painter(&fromImage);
        // Both painters are clipped alike, so a part that sticks out of the region is cut there. A
        // part wrongly left out by drawStencil would still show as missing ink.
        painter.setClipRegion(repainted);
        painter.drawImage(0, 0, shown);
    }
    {
        QPainter painter(&fromStencil);
        painter.setClipRegion(repainted);
        drawStencil(painter, {}, stencil, repainted);
    }
    QCOMPARE(fromStencil, fromImage);
    QVERIFY(fromStencil != background); // the region holds some ink
}

// Runs are joined downwards only if they start and end in the same columns. The plus sign
// therefore needs three parts, for its top, bar and foot, and the L needs two.
void TestQtPictures::aStencilJoinsEachRunWithTheSameRunsBelow_data() {
    QTest::addColumn<QStringList>("rows"); // '#' ink, '.' clear
    QTest::addColumn<int>("parts");
    QTest::newRow("a square") << QStringList{"###", "###", "###"} << 1;
    QTest::newRow("a plus sign") << QStringList{".#.", "###", ".#."} << 3;
    QTest::newRow("two columns") << QStringList{"#.#", "#.#", "#.#"} << 2;
    QTest::newRow("an L") << QStringList{"#..", "#..", "###"} << 2;
    QTest::newRow("nothing") << QStringList{"...", "..."} << 0;
    // Both rows are 130 pixels, two words and two pixels. The first run crosses the word borders
    // at 64 and 128; the second starts at pixel 63, the last of the first word. They begin in
    // different columns, so they stay two parts.
    QTest::newRow("runs across words of 64 pixels, to the row's end")
        << QStringList{QString(130, QLatin1Char('#')),
                       QString(63, QLatin1Char('.')) + QString(67, QLatin1Char('#'))}
        << 2;
}

// A column of the grid's plus signs is one part, however tall.
void TestQtPictures::aStencilJoinsEachRunWithTheSameRunsBelow() {
    QFETCH(QStringList, rows);
    QFETCH(int, parts);
    // The first row sets the width for all, so the rows of a case must be equally long and there
    // must be at least one.
    const int width = static_cast<int>(rows.front().size());
    Bitmap picture = blankMonochrome({width, static_cast<int>(rows.size())}, monochrome::white);
    for (int y = 0; y < rows.size(); ++y)
        for (int x = 0; x < width; ++x)
            if (rows[y][x] == QLatin1Char('#'))
                picture.set(x, y, monochrome::black);
    const std::optional<Stencil> stencil =
        toStencil(toShownImage(picture, {width, static_cast<int>(rows.size())}));
    QVERIFY(stencil.has_value());
    QCOMPARE(stencil->parts.size(), std::size_t(parts));
    // A region's rectangles never overlap, so adding up their areas counts each covered pixel
    // once, even if two parts should share some.
    QRegion covered;
    for (const QRect& part : stencil->parts)
        covered += part;
    int inkPixels = 0;
    for (const QString& row : rows)
        inkPixels += static_cast<int>(row.count(QLatin1Char('#')));
    int area = 0;
    for (const QRect& part : covered)
        area += part.width() * part.height();
    QCOMPARE(area, inkPixels); // the parts cover the ink and nothing else
}

void TestQtPictures::onlyAOneBitImageWithOneClearColourHasAStencil() {
    QVERIFY(!toStencil(toShownImage(correctionCross(), {20, 19})).has_value()); // 4 bits
    QVERIFY(!toStencil(toImage(grid())).has_value());                           // full colour
    QImage bothOpaque = toShownImage(grid(), {500, 500});
    // The picture keeps its 1-bit depth, but both entries of its table are now opaque. This tells
    // the lack of a clear colour apart from the wrong depth tested above.
    bothOpaque.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    QVERIFY(!toStencil(bothOpaque).has_value());
}

void TestQtPictures::iconsAreOpaqueAndMatchTheirDrawings() {
    // 32 x 32 is the size of the drawings, so the icons hand out their pixels unscaled and can be
    // compared one to one.
    const QImage window = asArgb(windowQIcon().pixmap(32, 32).toImage());
    const QImage application = asArgb(applicationQIcon().pixmap(32, 32).toImage());
    QCOMPARE(window, asArgb(toImage(windowIcon())));
    QCOMPARE(application, asArgb(toImage(applicationIcon())));
    for (int row = 0; row < 32; ++row)
        for (int column = 0; column < 32; ++column)
            QCOMPARE(qAlpha(window.pixel(column, row)), 255);
    // The top left corner of the black square behind the figure.
    QCOMPARE(application.pixel(8, 8), qRgba(0, 0, 0, 255));
}

// QPixmap and QIcon need a QGuiApplication, which is why the macro here is not the GUI-less one.
PLANIBUS_TEST_MAIN(TestQtPictures);
#include "tst_qt_pictures.moc"
