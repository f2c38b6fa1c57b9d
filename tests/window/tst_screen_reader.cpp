// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told without the focus moving: each new question,
// A's place after every move, the correction and the welcome, by an object
// with the notification role shown anew for each news, which nobody sees and
// which never takes the focus. And one count when a screen reader's pointer
// click and its fallback Press action land on a move button for one key.
#include "tests/runner/test_runner.h"
#include "tests/window/window_test_kit.h"

#include <QAccessible>
#include <QTest>

using namespace planibus;
using namespace planibus::test;

using Series = std::vector<Question>;
Q_DECLARE_METATYPE(Series)

namespace {

// The window's notification object, if it has one.
QWidget* notificationOf(Tfm& fm) {
    for (QWidget* child : fm.findChildren<QWidget*>()) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(child);
        if (face != nullptr && face->role() == QAccessible::Notification)
            return child;
    }
    return nullptr;
}

// Each time the notification shows, what it says then.
class HeardNews final : public QObject {
public:
    explicit HeardNews(QWidget* notification) {
        if (notification != nullptr)
            notification->installEventFilter(this);
    }

    QStringList said;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(watched);
            said << (face ? face->text(QAccessible::Name) : QString());
        }
        return false;
    }
};

// Shows the window and lets its welcome be said first.
bool showWelcomed(WindowUnderTest& w) {
    HeardNews heard(notificationOf(w.fm));
    if (!w.show())
        return false;
    return QTest::qWaitFor([&] { return !heard.said.isEmpty(); });
}

const QString placingPrompt =
    QStringLiteral("Déplacer le point A pour que ses coordonnées soient : ");
const QString readingPrompt = QStringLiteral("Quelles sont les coordonnées du point A ?");
const QString welcome =
    QStringLiteral("Bienvenue dans Planibus. Vous allez devoir placer des points dans un repère "
                   "ou lire des coordonnées. Chaque bonne réponse rapporte 1 point. Il y a dix "
                   "questions en tout. Cliquez sur Nouvelle série.");

} // namespace

class ScreenReaderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { quietenPlatformNoise(); }
    void theWelcomeIsSaidOnceTheWindowIsActive();
    void eachQuestionIsSaid_data();
    void eachQuestionIsSaid();
    void eachMoveSaysWhereAIsOnce_data();
    void eachMoveSaysWhereAIsOnce();
    void aRefusedMoveStillSaysWhereAIs();
    void theCorrectionSaysWhereTheRedCrossIs();
    void theNewsShowsNothingAndTakesNoFocus();
    void oneKeysClickAndPressActionMoveAOnce_data();
    void oneKeysClickAndPressActionMoveAOnce();
};

void ScreenReaderTest::theWelcomeIsSaidOnceTheWindowIsActive() {
    WindowUnderTest w;
    HeardNews heard(notificationOf(w.fm));
    QVERIFY(w.show());
    QTRY_COMPARE(heard.said, QStringList{welcome});
}

void ScreenReaderTest::eachQuestionIsSaid_data() {
    QTest::addColumn<Series>("series");
    QTest::addColumn<QStringList>("news");
    // A placing question tells its target and where A starts; a reading one
    // only asks, since where A stands is its answer.
    QTest::newRow("placing") << seriesStartingWith({placing(3, -2)})
                             << QStringList{placingPrompt + "(3;-2). Point A (0;0)"};
    QTest::newRow("reading") << seriesStartingWith({reading(-5, 7)}) << QStringList{readingPrompt};
    QTest::newRow("reading, then placing from A's place")
        << seriesStartingWith({reading(-5, 7), placing(4, 1)})
        << QStringList{readingPrompt, placingPrompt + "(4;1). Point A (-5;7)"};
}

void ScreenReaderTest::eachQuestionIsSaid() {
    QFETCH(Series, series);
    QFETCH(QStringList, news);
    WindowUnderTest w;
    w.generateur.addSeries(series);
    QVERIFY(showWelcomed(w));
    HeardNews heard(notificationOf(w.fm));
    QVERIFY(click(w.fm, Controle::demarre));
    for (qsizetype i = 1; i < news.size(); ++i)
        QVERIFY(answerRight(w.fm));
    QCOMPARE(heard.said, news);
}

void ScreenReaderTest::eachMoveSaysWhereAIsOnce_data() {
    QTest::addColumn<QList<int>>("buttons");
    QTest::addColumn<QStringList>("news");
    const auto each = [](std::initializer_list<const char*> places) {
        QStringList news;
        for (const char* place : places)
            news << QStringLiteral("Point A ") + place;
        return news;
    };
    QTest::newRow("right, up") << QList<int>{int(Controle::droite), int(Controle::haut)}
                               << each({"(1;0)", "(1;1)"});
    QTest::newRow("left, down") << QList<int>{int(Controle::gauche), int(Controle::bas)}
                                << each({"(-1;0)", "(-1;-1)"});
    QTest::newRow("reflections") << QList<int>{int(Controle::droite), int(Controle::haut),
                                               int(Controle::symv), int(Controle::symh)}
                                 << each({"(1;0)", "(1;1)", "(1;-1)", "(-1;-1)"});
}

void ScreenReaderTest::eachMoveSaysWhereAIsOnce() {
    QFETCH(QList<int>, buttons);
    QFETCH(QStringList, news);
    WindowUnderTest w;
    w.generateur.addSeries(seriesStartingWith({placing(5, 5)}));
    QVERIFY(showWelcomed(w));
    QVERIFY(click(w.fm, Controle::demarre));
    HeardNews heard(notificationOf(w.fm));
    for (int button : buttons)
        QVERIFY(click(w.fm, Controle(button)));
    QCOMPARE(heard.said, news);
}

void ScreenReaderTest::aRefusedMoveStillSaysWhereAIs() {
    WindowUnderTest w;
    w.generateur.addSeries(seriesStartingWith({reading(9, 0), placing(5, 5)}));
    QVERIFY(showWelcomed(w));
    QVERIFY(click(w.fm, Controle::demarre));
    QVERIFY(answerRight(w.fm)); // A stays on (9;0), at the right edge
    HeardNews heard(notificationOf(w.fm));
    QVERIFY(click(w.fm, Controle::droite));
    QCOMPARE(heard.said, QStringList{QStringLiteral("Point A (9;0)")});
}

void ScreenReaderTest::theCorrectionSaysWhereTheRedCrossIs() {
    WindowUnderTest w;
    w.generateur.addSeries(seriesStartingWith({placing(-4, 7)}));
    QVERIFY(showWelcomed(w));
    QVERIFY(click(w.fm, Controle::demarre));
    HeardNews heard(notificationOf(w.fm));
    MessageAnswerer pupil;
    QVERIFY(click(w.fm, Controle::valid1)); // A is on (0;0): wrong
    QTRY_COMPARE(heard.said, QStringList{QStringLiteral(
                                 "Correction (-4;7). Cliquez à nouveau sur OK pour continuer.")});
    QCOMPARE(pupil.texts, QStringList{wrongPlaceMessage()});
}

void ScreenReaderTest::theNewsShowsNothingAndTakesNoFocus() {
    WindowUnderTest w;
    w.generateur.addSeries(seriesStartingWith({placing(3, -2)}));
    QVERIFY(w.show());
    QWidget* news = notificationOf(w.fm);
    if (news == nullptr)
        QFAIL("the window has no notification object");
    QVERIFY(click(w.fm, Controle::demarre));
    QVERIFY(click(w.fm, Controle::droite));
    QVERIFY(news->isVisible());
    QCOMPARE(news->size(), QSize(0, 0));
    QCOMPARE(news->focusPolicy(), Qt::NoFocus);
    QVERIFY(news->testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(focusedControl(w.fm), QString()); // no control has the focus during a question
}

// For one key, a screen reader clicks the button with the pointer and, when
// unsure the pointer got there, asks for its Press action too, in either
// order: A moves once. Two clicks, or two presses, stay two moves.
void ScreenReaderTest::oneKeysClickAndPressActionMoveAOnce_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("moves");
    QTest::newRow("click, then Press") << QStringList{"click", "press"} << 1;
    QTest::newRow("Press, then click") << QStringList{"press", "click"} << 1;
    QTest::newRow("two clicks") << QStringList{"click", "click"} << 2;
    QTest::newRow("two Press actions") << QStringList{"press", "press"} << 2;
}

void ScreenReaderTest::oneKeysClickAndPressActionMoveAOnce() {
    QFETCH(QStringList, steps);
    QFETCH(int, moves);
    WindowUnderTest w;
    w.generateur.addSeries(seriesStartingWith({placing(5, 5)}));
    QVERIFY(w.show());
    QVERIFY(click(w.fm, Controle::demarre));
    QWidget* right = w.fm.control(Controle::droite);
    for (const QString& step : steps) {
        if (step == QLatin1String("click"))
            QVERIFY(click(w.fm, Controle::droite));
        else
            landPress(pressAsAssistiveTool(right)); // none in flight when it is the pair's second
    }
    QCOMPARE(pointX(w.fm), moves);
}

PLANIBUS_TEST_MAIN(ScreenReaderTest);
#include "tst_screen_reader.moc"
