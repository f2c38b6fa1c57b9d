// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The black cross of point A and the red cross of the correction.
#include "pictures/catalogue.h"
#include "tests/pictures/picture_text.h"
#include "tests/runner/test_runner.h"

#include <QTest>

using namespace planibus::pictures;
using namespace planibus::pictures::test;

class TestMarkers : public QObject {
    Q_OBJECT

private slots:
    void pointCrossIsABlackXOnWhite();
    void correctionCrossIsARedXInsideABlackFrame();
};

// The strokes are three pixels wide in each row, cut to two in the first and last row by the
// picture's edge, and merge into four where they cross in rows 9 and 10.
void TestMarkers::pointCrossIsABlackXOnWhite() {
    const QStringList expected{
        "##................##", "###..............###", ".###............###.",
        "..###..........###..", "...###........###...", "....###......###....",
        ".....###....###.....", "......###..###......", ".......######.......",
        "........####........", "........####........", ".......######.......",
        "......###..###......", ".....###....###.....", "....###......###....",
        "...###........###...", "..###..........###..", ".###............###.",
        "###..............###", "##................##",
    };
    QCOMPARE(pictureRows(pointCross()), expected);
}

// The red pixels are those of the point cross without its outermost ring: row 1 has black at 0-2
// there and red at 1-2 here. The frame and the ground between the strokes are the same black, so
// both vanish together when black is made the transparent colour.
void TestMarkers::correctionCrossIsARedXInsideABlackFrame() {
    const QStringList expected{
        "####################", "#RR##############RR#", "#RRR############RRR#",
        "##RRR##########RRR##", "###RRR########RRR###", "####RRR######RRR####",
        "#####RRR####RRR#####", "######RRR##RRR######", "#######RRRRRR#######",
        "########RRRR########", "########RRRR########", "#######RRRRRR#######",
        "######RRR##RRR######", "#####RRR####RRR#####", "####RRR######RRR####",
        "###RRR########RRR###", "##RRR##########RRR##", "#RRR############RRR#",
        "#RR##############RR#", "####################",
    };
    QCOMPARE(pictureRows(correctionCross()), expected);
}

PLANIBUS_TEST_GUILESS_MAIN(TestMarkers);
#include "tst_markers.moc"
