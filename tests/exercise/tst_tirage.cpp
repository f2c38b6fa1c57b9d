// Drawing a series: kinds, ranges, the draw order and ten distinct points.
#include "partie.h"
#include "qt_texte.h"

#include <QTest>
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
    void clockSourceStaysInRange();
};

void TestTirage::drawsKindThenXThenY() {
    Partie p;
    // kind 1 (placing), x = 9 - 0, y = 9 - 18; then kind 0 (reading), ...
    std::vector<int> tirages = {1, 0, 18, 0, 12, 4};
    for (int i = 3; i <= 10; ++i)
        tirages.insert(tirages.end(), {i % 2, i, 2 * i - 2});
    p.generateur = GenerateurScripte(tirages);
    p.jeu.tirerSerie();
    QCOMPARE(p.jeu.serie()[1].placer, true);
    QCOMPARE(int(p.jeu.serie()[1].x), 9);
    QCOMPARE(int(p.jeu.serie()[1].y), -9);
    QCOMPARE(p.jeu.serie()[2].placer, false);
    QCOMPARE(int(p.jeu.serie()[2].x), -3);
    QCOMPARE(int(p.jeu.serie()[2].y), 5);
    QCOMPARE(p.generateur.bornes.size(), std::size_t(30));
    for (std::size_t i = 0; i < 30; i += 3) {
        QCOMPARE(p.generateur.bornes[i], 2);
        QCOMPARE(p.generateur.bornes[i + 1], 19);
        QCOMPARE(p.generateur.bornes[i + 2], 19);
    }
}

void TestTirage::collisionRedrawsOnlyThePointWhateverTheKind() {
    Partie p;
    std::vector<int> tirages = {
        1, 6,  13, // question 1: placing (3;-4)
        0, 6,  13, // question 2: reading on the same point, so its point is drawn again
        6, 12,     // (3;-3): differs, kept, and the kind stays reading
    };
    for (int i = 3; i <= 10; ++i)
        tirages.insert(tirages.end(), {1, i, 0});
    p.generateur = GenerateurScripte(tirages);
    p.jeu.tirerSerie();
    QCOMPARE(p.jeu.serie()[2].placer, false);
    QCOMPARE(int(p.jeu.serie()[2].x), 3);
    QCOMPARE(int(p.jeu.serie()[2].y), -3);
    const std::vector<int> attendues = {2, 19, 19, 2, 19, 19, 19, 19, 2};
    const std::vector<int> debut(p.generateur.bornes.begin(), p.generateur.bornes.begin() + 9);
    QCOMPARE(debut, attendues);
    QCOMPARE(p.generateur.restants(), std::size_t(0));
}

void TestTirage::distinctLooksAtTheRangeUpToJ_data() {
    QTest::addColumn<int>("i");
    QTest::addColumn<int>("j");
    QTest::addColumn<bool>("attendu");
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
    QFETCH(bool, attendu);
    std::vector<int> tirages = {1, 8, 8, 0, 7, 7, 0, 8, 6, 1, 8, 7};
    for (int k = 5; k <= 10; ++k)
        tirages.insert(tirages.end(), {0, k + 4, 18});
    Partie p;
    p.generateur = GenerateurScripte(tirages);
    p.jeu.tirerSerie();
    QCOMPARE(p.jeu.distinct(i, j), attendu);
}

void TestTirage::realDrawsGiveTenDistinctPointsInRange() {
    EcranEnregistreur ecran;
    GenerateurHorloge generateur;
    Jeu jeu(ecran, generateur);
    jeu.FormCreate();
    int placements = 0;
    for (int tirage = 0; tirage < 2000; ++tirage) {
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

void TestTirage::clockSourceStaysInRange() {
    GenerateurHorloge generateur;
    generateur.Randomize();
    std::set<int> vus;
    for (int i = 0; i < 5000; ++i) {
        const int valeur = generateur.Random(19);
        QVERIFY(valeur >= 0 && valeur < 19);
        vus.insert(valeur);
    }
    QCOMPARE(vus.size(), std::size_t(19));
}

QTEST_GUILESS_MAIN(TestTirage)
#include "tst_tirage.moc"
