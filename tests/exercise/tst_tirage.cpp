// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Drawing a series: kinds, ranges, the draw order and ten distinct points.
#include "tests/exercise/game.h"
#include "tests/exercise/qt_text.h"
#include "tests/runner/test_runner.h"

#include <QTest>
#include <chrono>
#include <set>
#include <utility>

using namespace planibus;
using namespace planibus::test;

class TestTirage : public QObject {
    Q_OBJECT

private slots:
    void drawsKindThenXThenY();
    void collisionRedrawsOnlyThePointWhateverTheKind();
    void distinctLooksAtTheRangeUpToJ_data();
    void distinctLooksAtTheRangeUpToJ();
    void realDrawsGiveTenDistinctPointsInRange();
    void clockSourceIsSeededAfreshEachRun();
};

namespace {

// One question's draws as the source gives them: Random(2) for the kind,
// then Random(19) for x and for y; the point is (9 - x draw; 9 - y draw).
struct Draws {
    int kind;
    int x;
    int y;
};

std::vector<int> flatten(std::initializer_list<Draws> rows) {
    std::vector<int> draws;
    for (const Draws& row : rows)
        draws.insert(draws.end(), {row.kind, row.x, row.y});
    return draws;
}

// Draws that make ten different points, for the questions a test does not look at.
constexpr Draws filler[] = {
    {1, 0, 0}, {0, 1, 0}, {1, 2, 0}, {0, 3, 0}, {1, 4, 0}, {0, 5, 0}, {1, 6, 0}, {0, 7, 0},
};

} // namespace

void TestTirage::drawsKindThenXThenY() {
    Game p;
    p.generateur = ScriptedGenerateur(flatten({
        {1, 0, 18}, // placing (9;-9)
        {0, 12, 4}, // reading (-3;5)
        filler[0],
        filler[1],
        filler[2],
        filler[3],
        filler[4],
        filler[5],
        filler[6],
        filler[7],
    }));
    p.jeu.tirerSerie();
    QCOMPARE(p.jeu.serie()[1].placer, true);
    QCOMPARE(int(p.jeu.serie()[1].x), 9);
    QCOMPARE(int(p.jeu.serie()[1].y), -9);
    QCOMPARE(p.jeu.serie()[2].placer, false);
    QCOMPARE(int(p.jeu.serie()[2].x), -3);
    QCOMPARE(int(p.jeu.serie()[2].y), 5);
    QCOMPARE(p.generateur.bounds.size(), std::size_t(30));
    for (std::size_t i = 0; i < 30; i += 3) {
        QCOMPARE(p.generateur.bounds[i], 2);
        QCOMPARE(p.generateur.bounds[i + 1], 19);
        QCOMPARE(p.generateur.bounds[i + 2], 19);
    }
}

void TestTirage::collisionRedrawsOnlyThePointWhateverTheKind() {
    Game p;
    std::vector<int> draws = flatten({
        {1, 6, 13}, // question 1: placing (3;-4)
        {0, 6, 13}, // question 2: reading on the same point, so its point is drawn again
    });
    draws.insert(draws.end(), {6, 12}); // (3;-3): differs, kept, and the kind stays reading
    const std::vector<int> rest = flatten(
        {filler[0], filler[1], filler[2], filler[3], filler[4], filler[5], filler[6], filler[7]});
    draws.insert(draws.end(), rest.begin(), rest.end());
    p.generateur = ScriptedGenerateur(draws);
    p.jeu.tirerSerie();
    QCOMPARE(p.jeu.serie()[2].placer, false);
    QCOMPARE(int(p.jeu.serie()[2].x), 3);
    QCOMPARE(int(p.jeu.serie()[2].y), -3);
    const std::vector<int> expected = {2, 19, 19, 2, 19, 19, 19, 19, 2};
    const std::vector<int> first(p.generateur.bounds.begin(), p.generateur.bounds.begin() + 9);
    QCOMPARE(first, expected);
    QCOMPARE(p.generateur.remaining(), std::size_t(0));
}

void TestTirage::distinctLooksAtTheRangeUpToJ_data() {
    QTest::addColumn<int>("i");
    QTest::addColumn<int>("j");
    QTest::addColumn<bool>("expected");
    // The series drawn below: (1;1), (2;2), (1;3), (1;2), then six points with y = -9.
    QTest::newRow("nothing before") << 1 << 0 << true;
    QTest::newRow("differs from all before") << 3 << 2 << true;
    QTest::newRow("same x only") << 4 << 3 << true;
    QTest::newRow("range reaching itself") << 3 << 3 << false;
    QTest::newRow("range past itself") << 2 << 10 << false;
}

void TestTirage::distinctLooksAtTheRangeUpToJ() {
    QFETCH(int, i);
    QFETCH(int, j);
    QFETCH(bool, expected);
    Game p;
    p.generateur = ScriptedGenerateur(flatten({
        {1, 8, 8},   // (1;1)
        {0, 7, 7},   // (2;2)
        {0, 8, 6},   // (1;3)
        {1, 8, 7},   // (1;2)
        {0, 9, 18},  // (0;-9)
        {0, 10, 18}, // (-1;-9)
        {0, 11, 18}, // (-2;-9)
        {0, 12, 18}, // (-3;-9)
        {0, 13, 18}, // (-4;-9)
        {0, 14, 18}, // (-5;-9)
    }));
    p.jeu.tirerSerie();
    QCOMPARE(p.jeu.distinct(i, j), expected);
}

void TestTirage::realDrawsGiveTenDistinctPointsInRange() {
    RecordingEcran ecran;
    GenerateurHorloge generateur;
    Jeu jeu(ecran, generateur);
    jeu.FormCreate();
    int placements = 0;
    for (int series = 0; series < 2000; ++series) {
        jeu.tirerSerie();
        std::set<std::pair<int, int>> points;
        for (int i = 1; i <= 10; ++i) {
            const Question& q = jeu.serie()[i];
            QVERIFY(q.x >= -9 && q.x <= 9);
            QVERIFY(q.y >= -9 && q.y <= 9);
            points.insert({q.x, q.y});
            placements += q.placer ? 1 : 0;
        }
        QCOMPARE(points.size(), std::size_t(10));
    }
    // Each kind has probability one half: 20000 draws land far inside these bounds.
    QVERIFY2(placements > 9000 && placements < 11000, qPrintable(QString::number(placements)));
}

// Randomize takes its seed from the clock: two runs started at different
// moments draw different series.
void TestTirage::clockSourceIsSeededAfreshEachRun() {
    const auto draws = [](GenerateurHorloge& generateur) {
        generateur.Randomize();
        std::vector<int> values(64);
        for (int& value : values)
            value = generateur.Random(19);
        return values;
    };
    GenerateurHorloge first;
    const std::vector<int> firstDraws = draws(first);
    // The next run starts once the clock has moved on.
    const auto seeded = std::chrono::system_clock::now();
    while (std::chrono::system_clock::now() == seeded) {
    }
    GenerateurHorloge second;
    QVERIFY(draws(second) != firstDraws);
}

PLANIBUS_TEST_GUILESS_MAIN(TestTirage);
#include "tst_tirage.moc"
