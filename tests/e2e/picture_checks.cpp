// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/e2e/picture_checks.h"

#include "pictures/catalogue.h"
#include "tests/e2e/layout.h"

#include <algorithm>
#include <optional>

namespace planibus::e2e {

namespace {

using pictures::Bitmap;

// Compares the pixels of a captured window with the pictures the program should draw: the grid,
// the crosses on its nodes and the glyphs in its buttons. Some checks take their expectation from
// the picture catalogue, others from coordinates and colours written here, so an error in a
// catalogue picture does not hide itself. Places come from the layout functions, and picture
// coordinates are shifted by the picture's corner before the screen is read. The checks that
// return problems give an empty list when all is well and otherwise describe what was expected and
// what is shown.
constexpr int examplesShown = 5;
// Nodes are numbered from -9 to 9 on both axes, which makes 19 x 19 = 361 of them.
constexpr int gridNodes = 9;

// A pixel counts as opaque when it differs from the picture's transparent colour. For the grid,
// the checks below take opaque to mean black and the rest to mean that the window shows through.
bool isOpaqueAt(const Bitmap& picture, int column, int row) {
    return picture.colour(column, row) != pictures::transparentColour(picture);
}

QRgb toRgb(pictures::Colour colour) {
    return qRgb(colour.red, colour.green, colour.blue);
}

// Turns picture coordinates into layout coordinates, the ones that ScreenLayout::at() is given
// here.
QPoint gridPixel(int column, int row) {
    return layout::gridPictureCorner() + QPoint(column, row);
}

bool isInAny(const QList<QRect>& areas, QPoint pixel) {
    return std::any_of(areas.begin(), areas.end(),
                       [pixel](QRect area) { return area.contains(pixel); });
}

// How many of the picture's black pixels show black when the picture is moved
// by `shift`: tells a misplaced grid from a missing one.
int blackPixelsShownWith(const ScreenLayout& screen, const Bitmap& grid, QPoint shift) {
    // Black found where the picture is transparent is not counted against a shift: the score is
    // the number of hits, to be compared with blackPixelCount().
    int shown = 0;
    for (int row = 0; row < grid.height(); ++row) {
        for (int column = 0; column < grid.width(); ++column) {
            if (isOpaqueAt(grid, column, row) &&
                screen.at(gridPixel(column, row) + shift) == black) {
                ++shown;
            }
        }
    }
    return shown;
}

int blackPixelCount(const Bitmap& picture) {
    int count = 0;
    for (int row = 0; row < picture.height(); ++row) {
        for (int column = 0; column < picture.width(); ++column) {
            count += isOpaqueAt(picture, column, row) ? 1 : 0;
        }
    }
    return count;
}

// Words a guess at why the grid is wrong, for use once gridProblems() has found errors. It tries
// the 17 x 17 = 289 shifts of up to 8 pixels each way and keeps the one that shows the most black
// pixels.
QString gridPlaceHint(const ScreenLayout& screen, const Bitmap& grid) {
    const int total = blackPixelCount(grid);
    constexpr int reach = 8;
    QPoint bestShift;
    // Below any possible score, so the first shift is taken even if it shows nothing.
    int bestShown = -1;
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const int shown = blackPixelsShownWith(screen, grid, {dx, dy});
            // A strict comparison: among equal scores the first one tried stays, which is the one
            // furthest up, then furthest left.
            if (shown > bestShown) {
                bestShown = shown;
                bestShift = {dx, dy};
            }
        }
    }
    // Under half of the black pixels is taken as no match at all. With 1000 black pixels, 499
    // gives 49900 < 50000 and no trace, while 500 goes on to the messages below.
    if (bestShown * 100 < total * 50) {
        return "No trace of the grid picture within 8 pixels of its place.";
    }
    // The unshifted place won, so the grid is not displaced and single pixels must differ.
    if (bestShift.isNull()) {
        return "The picture is at its place, but some of its pixels are wrong.";
    }
    return QString("The picture seems drawn %1 pixels right and %2 down of its place "
                   "(%3 of its %4 black pixels match there).")
        .arg(bestShift.x())
        .arg(bestShift.y())
        .arg(bestShown)
        .arg(total);
}

// One expected pixel of the grid. `black` false means that the window colour must show there, and
// `what` names the spot in the message. Pairs on either side of an edge fix both place and
// thickness: rows 244 to 246 black with 243 and 247 clear make a horizontal axis exactly 3 pixels
// thick.
struct FixedPixel {
    QPoint pixel;
    bool black;
    const char* what;
};

// Picture coordinates, column then row from its top-left pixel.
const FixedPixel fixedGridPixels[] = {
    {{249, 245}, true, "origin"},
    {{0, 244}, true, "left end of the horizontal axis, top row"},
    {{0, 246}, true, "left end of the horizontal axis, bottom row"},
    {{495, 245}, true, "right end of the horizontal axis"},
    {{0, 243}, false, "just above the horizontal axis"},
    {{0, 247}, false, "just below the horizontal axis"},
    {{249, 12}, true, "vertical axis below its arrowhead"},
    {{248, 490}, true, "bottom end of the vertical axis, left column"},
    {{250, 490}, true, "bottom end of the vertical axis, right column"},
    {{249, 491}, false, "just below the vertical axis"},
    {{247, 100}, false, "just left of the vertical axis"},
    {{251, 100}, false, "just right of the vertical axis"},
    {{275, 213}, true, "top of the plus sign on node (1;1)"},
    {{275, 227}, true, "bottom of the plus sign on node (1;1)"},
    {{268, 220}, true, "left end of the plus sign on node (1;1)"},
    {{281, 220}, true, "right end of the plus sign on node (1;1)"},
    {{275, 212}, false, "just above the plus sign on node (1;1)"},
    {{275, 228}, false, "just below the plus sign on node (1;1)"},
    {{267, 220}, false, "just left of the plus sign on node (1;1)"},
    {{282, 220}, false, "just right of the plus sign on node (1;1)"},
    {{223, 264}, true, "top of the plus sign on node (-1;-1)"},
    {{223, 278}, true, "bottom of the plus sign on node (-1;-1)"},
    {{216, 271}, true, "left end of the plus sign on node (-1;-1)"},
    {{229, 271}, true, "right end of the plus sign on node (-1;-1)"},
    {{230, 271}, false, "just right of the plus sign on node (-1;-1)"},
    {{236, 249}, true, "top row of the digit 0, left end"},
    {{239, 249}, true, "top row of the digit 0, right end"},
    {{235, 249}, false, "just left of the digit 0's top row"},
    {{100, 100}, false, "between nodes, far from any line"},
};

// Diagonal pixels of the 17 x 17 cross: on both strokes whatever whole-pixel
// shrinking is used, since both strokes are 3 pixels wide.
QList<QPoint> crossStrokePixels() {
    // With a side of 17 the strokes run from (0, 0) to (16, 16) and from (0, 16) to (16, 0). They
    // meet at (8, 8), which is therefore in the list twice.
    QList<QPoint> pixels;
    for (int i = 0; i < layout::crossSide(); ++i) {
        pixels << QPoint(i, i) << QPoint(i, layout::crossSide() - 1 - i);
    }
    return pixels;
}

// Compares the glyph's opaque pixels with the screen, colour for colour. Its transparent pixels
// are skipped, since the button's own face shows there.
bool glyphMatchesAt(const ScreenLayout& screen, QPoint corner, const Bitmap& glyph) {
    for (int row = 0; row < glyph.height(); ++row) {
        for (int column = 0; column < glyph.width(); ++column) {
            if (isOpaqueAt(glyph, column, row) &&
                screen.at(corner + QPoint(column, row)) != toRgb(glyph.colour(column, row))) {
                return false;
            }
        }
    }
    return true;
}

// Tries each place where the glyph fits wholly inside the button and returns the first match, row
// by row from the top left. A 20-pixel glyph in a 25-pixel button leaves offsets 0 to 5 each way,
// 36 places. A glyph larger than the button makes the slack negative, so the loops do not run and
// the result is empty.
std::optional<QPoint> glyphOffset(const ScreenLayout& screen, QRect button, const Bitmap& glyph) {
    const int slackX = button.width() - glyph.width();
    const int slackY = button.height() - glyph.height();
    for (int dy = 0; dy <= slackY; ++dy) {
        for (int dx = 0; dx <= slackX; ++dx) {
            if (glyphMatchesAt(screen, button.topLeft() + QPoint(dx, dy), glyph)) {
                return QPoint(dx, dy);
            }
        }
    }
    return std::nullopt;
}

// 25 - 20 leaves 5 pixels, so a centred glyph starts 2 or 3 pixels in.
bool isCentredOffset(int offset) {
    return offset == 2 || offset == 3;
}

// Row 0 of a 20-pixel glyph: which columns are blue.
bool rowShowsBlueAt(const ScreenLayout& screen, QPoint rowStart, const QList<bool>& blueColumns) {
    for (int column = 0; column < blueColumns.size(); ++column) {
        // Works both ways: a column marked true must be blue, and one marked false may have any
        // colour except blue.
        if ((screen.at(rowStart + QPoint(column, 0)) == blue) != blueColumns[column]) {
            return false;
        }
    }
    return true;
}

// Accepts the four places that isCentredOffset() allows, 2 or 3 pixels in on each axis, because 5
// spare pixels cannot be shared equally.
bool rowShownCentred(const ScreenLayout& screen, QRect button, const QList<bool>& blueColumns) {
    for (int dy : {2, 3}) {
        for (int dx : {2, 3}) {
            if (rowShowsBlueAt(screen, button.topLeft() + QPoint(dx, dy), blueColumns)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

// Checks the whole grid picture against the screen. `drawnOver` lists areas, in layout
// coordinates, where something else may cover the background. It excuses pixels that should show
// the window colour, but a black grid pixel must be black even there.
Problems gridProblems(const ScreenLayout& screen, const QList<QRect>& drawnOver) {
    const Bitmap grid = pictures::grid();
    Problems examples;
    int wrong = 0;
    for (int row = 0; row < grid.height(); ++row) {
        for (int column = 0; column < grid.width(); ++column) {
            const QPoint pixel = gridPixel(column, row);
            const bool shouldBeBlack = isOpaqueAt(grid, column, row);
            const QRgb shown = screen.at(pixel);
            const bool right = shouldBeBlack
                                   ? shown == black
                                   : isInAny(drawnOver, pixel) || shown == screen.windowColour();
            if (right) {
                continue;
            }
            // Each wrong pixel is counted, but just the first five are described, so a displaced
            // grid does not flood the report.
            if (++wrong <= examplesShown) {
                examples << QString("  e.g. picture pixel %1 at layout %2: %3 expected, %4 shown")
                                .arg(describe(QPoint(column, row)), describe(pixel),
                                     shouldBeBlack ? "black" : "window colour", describe(shown));
            }
        }
    }
    if (wrong == 0) {
        return {};
    }
    // The total comes first, then the guess about the place, then the examples.
    return Problems{QString("%1 pixels of the grid picture are wrong on screen (white must show "
                            "the window colour %2, black must show black).")
                        .arg(wrong)
                        .arg(describe(screen.windowColour()))}
           << "  " + gridPlaceHint(screen, grid) << examples;
}

// Does not consult pictures::grid(): a mistake in that picture would be both expected and shown in
// gridProblems(), and is caught here by the written coordinates.
Problems fixedGridPixelProblems(const ScreenLayout& screen) {
    Problems problems;
    for (const FixedPixel& fixed : fixedGridPixels) {
        const QPoint pixel = gridPixel(fixed.pixel.x(), fixed.pixel.y());
        const QRgb shown = screen.at(pixel);
        const bool right = fixed.black ? shown == black : shown == screen.windowColour();
        if (!right) {
            problems << QString("grid pixel %1 (%2) at layout %3 should show %4, shows %5")
                            .arg(describe(fixed.pixel), fixed.what, describe(pixel),
                                 fixed.black ? "black" : "the window colour", describe(shown));
        }
    }
    return problems;
}

// True when the diagonal pixels of both strokes are black with the cross's top-left pixel at
// `corner`. One pixel of another colour is enough to refuse it.
bool crossStandsAt(const ScreenLayout& screen, QPoint corner) {
    const QList<QPoint> strokes = crossStrokePixels();
    return std::all_of(strokes.begin(), strokes.end(),
                       [&](QPoint pixel) { return screen.at(corner + pixel) == black; });
}

// Returns node coordinates, not pixels, ordered by y from -9 up and, within the same y, by x from
// -9 up.
QList<QPoint> nodesWithACross(const ScreenLayout& screen) {
    QList<QPoint> nodes;
    for (int y = -gridNodes; y <= gridNodes; ++y) {
        for (int x = -gridNodes; x <= gridNodes; ++x) {
            if (crossStandsAt(screen, layout::crossOnNode(x, y))) {
                nodes << QPoint(x, y);
            }
        }
    }
    return nodes;
}

Problems crossOnOriginProblems(const ScreenLayout& screen) {
    const QPoint corner = layout::crossOnOrigin();
    Problems problems;
    for (QPoint pixel : crossStrokePixels()) {
        if (screen.at(corner + pixel) != black) {
            problems << QString("cross pixel %1 at layout %2 should be black, is %3")
                            .arg(describe(pixel), describe(corner + pixel),
                                 describe(screen.at(corner + pixel)));
        }
    }
    // Off the strokes, where the grid is white too: the window colour must show.
    const struct {
        // Counted from the cross's top-left pixel, so -1 is just outside it. The cross covers 0 to
        // 16, which makes 17 the first pixel beyond its right or bottom edge.
        QPoint pixel;
        const char* what;
    } seeThrough[] = {
        {{4, 0}, "between the strokes' top ends (white of the cross is transparent)"},
        {{0, 4}, "between the strokes' left ends (white of the cross is transparent)"},
        {{-1, -1}, "just outside the cross's top-left corner"},
        {{17, -1}, "just outside the cross's top-right corner"},
        {{17, 17}, "just outside the cross's bottom-right corner (it is shrunk to 17 x 17)"},
    };
    for (const auto& spot : seeThrough) {
        if (!screen.showsWindowColour(corner + spot.pixel)) {
            problems << QString("layout %1, %2, should show the window colour %3, shows %4")
                            .arg(describe(corner + spot.pixel), spot.what,
                                 describe(screen.windowColour()),
                                 describe(screen.at(corner + spot.pixel)));
        }
    }
    return problems;
}

// Counts dark pixels in `area`, in layout coordinates, where the grid itself has nothing black, so
// that they must come from something drawn on top. Dark pixels on the grid's own lines are left
// out, as they prove nothing, and so is any part of `area` outside the picture.
int darkPixelsOverWhiteGrid(const ScreenLayout& screen, QRect area) {
    const Bitmap grid = pictures::grid();
    int count = 0;
    // QRect's bottom() and right() are the last row and column inside it, hence <=: top 10 and
    // height 5 give rows 10 to 14.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QPoint inPicture = QPoint(x, y) - layout::gridPictureCorner();
            const bool overGrid = grid.contains(inPicture.x(), inPicture.y());
            // The bounds test comes first, so the picture is not asked for a pixel it does not
            // have.
            if (overGrid && !isOpaqueAt(grid, inPicture.x(), inPicture.y()) &&
                isDark(screen.at({x, y}))) {
                ++count;
            }
        }
    }
    return count;
}

// Tells two failures apart: a glyph found nowhere in the button, which means that it is scaled,
// recoloured or absent, and one drawn correctly but off centre. At most one problem is returned.
Problems glyphProblems(const ScreenLayout& screen, QRect button, const Bitmap& glyph,
                       const QString& name) {
    const std::optional<QPoint> offset = glyphOffset(screen, button, glyph);
    if (!offset) {
        return {QString("%1: its glyph is not shown at its own size, in its own colours, "
                        "within the button at layout %2")
                    .arg(name, describe(button.topLeft()))};
    }
    if (!isCentredOffset(offset->x()) || !isCentredOffset(offset->y())) {
        return {QString("%1: its glyph starts %2 pixels right and %3 down of the button's "
                        "corner; centred it would start 2 or 3 pixels in")
                    .arg(name)
                    .arg(offset->x())
                    .arg(offset->y())};
    }
    return {};
}

// Checks the top row of the two glyphs from columns written here rather than from the catalogue.
Problems fixedGlyphPixelProblems(const ScreenLayout& screen, QRect up, QRect down) {
    // Up: blue ground with a white notch at columns 8 to 11; down: all blue.
    QList<bool> upRow(20, true);
    // Leaves columns 0 to 7 and 12 to 19 blue, with a notch of four columns between them that must
    // not be blue.
    for (int column = 8; column <= 11; ++column) {
        upRow[column] = false;
    }
    const QList<bool> downRow(20, true);
    Problems problems;
    if (!rowShownCentred(screen, up, upRow)) {
        problems << "haut: the glyph's top row (blue, but not columns 8 to 11) is not shown "
                    "centred in the button";
    }
    if (!rowShownCentred(screen, down, downRow)) {
        problems << "bas: the glyph's top row (20 blue pixels) is not shown centred in the button";
    }
    return problems;
}

} // namespace planibus::e2e
