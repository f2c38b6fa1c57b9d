// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told of the keyboard focus, heard as it would hear
// it: Qt's accessibility switched on as a screen reader switches it on, and
// every focus news taken down with what was true when it came. A control is
// told focused only while it has the focus and can be seen; the OK that keeps
// the focus through a wrong placing answer's box is told once the box is gone.
#include "tests/runner/test_runner.h"
#include "tests/window/accessibility_on.h"
#include "tests/window/window_test_kit.h"

#include <QAccessible>
#include <QPointer>
#include <QTest>

using namespace planibus;
using namespace planibus::test;

namespace {

// Every focus news assistive tools get, as they get it. Made before the
// window, so that it hears only what the window lets through.
class FocusNewsHeard {
public:
    struct News {
        QPointer<QObject> object;
        QString name;
        bool hadFocus = false;
        bool visible = false;
    };

    FocusNewsHeard() : previous_(QAccessible::installUpdateHandler(hear)) { current_ = this; }
    FocusNewsHeard(const FocusNewsHeard&) = delete;
    FocusNewsHeard& operator=(const FocusNewsHeard&) = delete;
    ~FocusNewsHeard() {
        QAccessible::installUpdateHandler(previous_);
        current_ = nullptr;
    }

    QList<News> news;

    // The news that told a control focused while it had not the focus, or
    // could not be seen: what a screen reader would announce wrongly.
    QStringList misleading() const {
        QStringList wrong;
        for (const News& n : news) {
            if (!n.hadFocus)
                wrong << n.name + QStringLiteral(" without the focus");
            else if (!n.visible)
                wrong << n.name + QStringLiteral(" hidden");
        }
        return wrong;
    }

private:
    static void hear(QAccessibleEvent* event) {
        if (current_ == nullptr || event->type() != QAccessible::Focus)
            return;
        const auto* control = qobject_cast<const QWidget*>(event->object());
        current_->news << News{event->object(), event->object()->objectName(),
                               control != nullptr && control->hasFocus(),
                               control != nullptr && control->isVisible()};
    }

    static inline FocusNewsHeard* current_ = nullptr;
    QAccessible::UpdateHandler previous_;
};

// Answers the current question wrong: a placing one by OK where A stands
// (never its target in a mixed series), then OK again after the correction;
// a reading one in the wrong notation. Whoever watches answers the boxes.
bool answerWrong(Tfm& fm) {
    const Question& q = fm.jeu().serie()[fm.jeu().numero()];
    if (q.placer) {
        const bool answered = click(fm, Controle::valid1);
        return answered && click(fm, Controle::valid1); // the correction's OK
    }
    return type(fm, QStringLiteral("(%1,%2)").arg(q.x).arg(q.y)) && click(fm, Controle::valid2);
}

// Forgets what was heard at the event loop's turn after the window's first
// activation: a reader that joined just then.
class ReaderJoiningOnActivation final : public QObject {
public:
    explicit ReaderJoiningOnActivation(FocusNewsHeard& heard) : heard_(heard) {}
    bool joined = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ActivationChange && !joining_) {
            joining_ = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    heard_.news.clear();
                    joined = true;
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    FocusNewsHeard& heard_;
    bool joining_ = false;
};

} // namespace

class FocusNewsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void noControlIsToldFocusedUnlessItHasTheFocus_data();
    void noControlIsToldFocusedUnlessItHasTheFocus();
    void theOkKeptAfterAWrongPlacingAnswerIsToldFocused();
    void aReaderThatJoinedAfterTheActivationIsToldTheFocusWithTheWelcome();
};

// Qt tells assistive tools nothing until one listens.
void FocusNewsTest::initTestCase() {
    quietenPlatformNoise();
    QVERIFY2(switchAccessibilityOn(), "the platform has no accessibility");
}

// Hiding the focused OK takes its focus, and Qt tells the OK focused as it
// loses it; a closing box gives the OK the focus back just before the next
// question or the reset hides it. A screen reader must hear neither.
void FocusNewsTest::noControlIsToldFocusedUnlessItHasTheFocus_data() {
    QTest::addColumn<QList<bool>>("wrongAnswers");
    QTest::newRow("right answers, each OK hidden by the next question")
        << QList<bool>{false, false, false, false};
    QTest::newRow("wrong answers, each box closing over its OK")
        << QList<bool>{true, true, true, true};
    QTest::newRow("the score box closing over the last OK") << QList<bool>(10, false);
    QList<bool> lastWrong(10, false);
    lastWrong.back() = true;
    QTest::newRow("a wrong last answer's box, then the score box") << lastWrong;
}

void FocusNewsTest::noControlIsToldFocusedUnlessItHasTheFocus() {
    QFETCH(QList<bool>, wrongAnswers);
    FocusNewsHeard heard;
    WindowUnderTest w;
    w.generateur.addSeries(mixedSeries());
    QVERIFY(w.show());
    MessageAnswerer pupil;
    QVERIFY(click(w.fm, Controle::demarre));
    for (bool wrong : wrongAnswers)
        QVERIFY(wrong ? answerWrong(w.fm) : answerRight(w.fm));
    QCOMPARE(pupil.texts.size(), wrongAnswers.count(true) + (wrongAnswers.size() == 10 ? 1 : 0));
    // What the window tells once the window system has it active again.
    QTRY_VERIFY(w.fm.windowHandle()->isActive());
    QCoreApplication::processEvents();
    QVERIFY(!heard.news.isEmpty()); // each clicked OK took the focus, and was told so
    QCOMPARE(heard.misleading(), QStringList());
}

// The clicked OK keeps the focus through the box and the correction, so
// Enter goes on; the pupil who cannot see it hears so.
void FocusNewsTest::theOkKeptAfterAWrongPlacingAnswerIsToldFocused() {
    FocusNewsHeard heard;
    WindowUnderTest w;
    w.generateur.addSeries(seriesStartingWith({placing(-4, 7)}));
    QVERIFY(w.show());
    QVERIFY(click(w.fm, Controle::demarre));
    MessageAnswerer pupil;
    QVERIFY(click(w.fm, Controle::valid1)); // A is on (0;0): wrong
    QCOMPARE(pupil.texts, QStringList{wrongPlaceMessage()});
    QCOMPARE(focusedControl(w.fm), QStringLiteral("valid1"));
    QWidget* ok = w.fm.control(Controle::valid1);
    QTRY_VERIFY(!heard.news.isEmpty() && heard.news.back().object == ok);
    QCOMPARE(heard.misleading(), QStringList());
}

// A screen reader whose link to the program comes up once the window is
// active, as on a loaded machine, misses the activation's focus news: it is
// told "Nouvelle série" again with the welcome, which it does hear.
void FocusNewsTest::aReaderThatJoinedAfterTheActivationIsToldTheFocusWithTheWelcome() {
    FocusNewsHeard heard;
    WindowUnderTest w;
    // Sees fm's activation before fm does, so the news it drops is all that
    // came before the welcome the activation queues.
    ReaderJoiningOnActivation reader(heard);
    w.fm.installEventFilter(&reader);
    QVERIFY(w.show());
    QTRY_VERIFY(reader.joined);
    QWidget* demarre = w.fm.control(Controle::demarre);
    QTRY_VERIFY(!heard.news.isEmpty() && heard.news.back().object == demarre);
    QCOMPARE(heard.misleading(), QStringList());
}

PLANIBUS_TEST_MAIN(FocusNewsTest);
#include "tst_focus_news.moc"
