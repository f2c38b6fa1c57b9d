// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Random play from a fixed seed: clicks on visible controls and anywhere
// else, assistive presses on any control, keys, pastes, and message boxes
// answered every way, with the exercise's rules checked after every event.
// "Quitter" and the close box are the only ways out; each one is counted and
// play goes on in a fresh window.
//
// PLANIBUS_SOAK_SEED and PLANIBUS_SOAK_EVENTS choose the run (tools/soak
// runs a long one); the same seed replays the same run.
#include "exercise/grille.h"
#include "exercise/textes.h"
#include "tests/runner/test_runner.h"
#include "tests/support/seeded_draws.h"
#include "tests/window/window_test_kit.h"
#include "window/layout.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>
#include <algorithm>
#include <memory>
#include <random>

using namespace planibus;
using namespace planibus::test;

namespace {

constexpr unsigned defaultSeed = 20260;
constexpr long defaultEvents = 10000;

long fromEnvironment(const char* name, long fallback) {
    bool ok = false;
    const long value = qEnvironmentVariable(name).toLong(&ok);
    return ok ? value : fallback;
}

// A window drawing its series from the run's seed.
struct SoakWindow {
    explicit SoakWindow(unsigned seed) : draws(seed) {}
    SeededDraws draws;
    Tfm fm{draws};
};

using ControlSet = unsigned;

ControlSet setOf(std::initializer_list<Controle> controls) {
    ControlSet set = 0;
    for (Controle c : controls)
        set |= 1U << unsigned(c);
    return set;
}

ControlSet visibleControls(const Tfm& fm) {
    ControlSet set = 0;
    for (std::size_t i = 0; i < nombreDeControles; ++i)
        set |= fm.control(Controle(i))->isVisible() ? 1U << i : 0U;
    return set;
}

using C = Controle;
const ControlSet startState =
    setOf({C::repere, C::pt, C::nom, C::accueil, C::coord, C::demarre, C::Button3});
const ControlSet restingState = setOf({C::accueil, C::demarre, C::Button3});
const ControlSet gameArea = setOf({C::repere, C::pt, C::nom, C::accueil, C::consigne, C::Button3});
const ControlSet placingState = gameArea | setOf({C::haut, C::bas, C::gauche, C::droite, C::symv,
                                                  C::symh, C::valid1, C::coord});
const ControlSet correctionState = placingState | setOf({C::corr, C::corr2});
const ControlSet readingState = gameArea | setOf({C::rep, C::valid2});

const std::array buttons{C::haut, C::gauche, C::bas,     C::droite, C::symv,
                         C::symh, C::valid1, C::demarre, C::valid2, C::Button3};

constexpr int editBoxLimit = 32767; // QLineEdit's own

// The question of the series the window shows, or would show next.
const Question& questionOnScreen(const Jeu& jeu) {
    return jeu.serie()[std::clamp<int>(jeu.numero(), 1, questionsParSerie)];
}

class Soak {
public:
    explicit Soak(unsigned seed) : seed_(seed), random_(seed) {
        pupil_.choose = [this] { return Answer(pick(5)); };
        pupil_.whileUp = [this](QMessageBox& box) { whileBoxIsUp(box); };
        // A right click on the edit box or a scroll bar opens a menu; the
        // pupil shuts it.
        QObject::connect(&popupCloser_, &QTimer::timeout, [] {
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
        });
        popupCloser_.start(5);
    }

    // Plays `events` events; returns the first broken rule, or "" when none was.
    QString run(long events);

    long played = 0;
    long exits = 0;
    long boxes = 0;
    long scores = 0;
    long reactivations = 0; // title-bar clicks after a menu left no window active

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool chance(int percent) { return pick(100) < percent; }

    void openWindow();
    void playOne();
    void playWhileBoxIsUp();
    void whileBoxIsUp(QMessageBox& box);
    void clickVisibleControl();
    void clickAnywhere();
    void pressAnyButton();
    void pressKey();
    void paste();
    QString oddText();
    void answerRightInSeries();
    void closeBox();
    void broken(const QString& what);
    void check();
    void checkActive();
    void checkPoint();
    void checkLetterFollows();
    void checkSeries();

    Tfm& fm() { return window_->fm; }

    unsigned seed_;
    std::mt19937 random_;
    std::unique_ptr<SoakWindow> window_;
    MessageAnswerer pupil_{Answer::Enter, 0};
    QTimer popupCloser_;
    long event_ = 0;
    int wrongThisSeries_ = 0;
    bool letterFollowsX_ = false;
    bool letterFollowsY_ = false;
    QString broken_;
};

void Soak::openWindow() {
    window_.reset(); // the old window first: one main window at a time
    window_ = std::make_unique<SoakWindow>(seed_ + unsigned(exits));
    // One window in eight is too small for the grid, so play scrolls too.
    fm().resize(exits % 8 == 7 ? QSize(680, 440) : QSize(1000, 620));
    fm().show();
    if (!QTest::qWaitForWindowActive(&fm()))
        broken(QStringLiteral("the window did not become active"));
    wrongThisSeries_ = 0;
    letterFollowsX_ = letterFollowsY_ = false;
}

QString Soak::run(long events) {
    openWindow();
    for (event_ = 0; event_ < events && broken_.isEmpty(); played = ++event_) {
        playOne();
        if (!fm().isVisible()) {
            ++exits;
            if (MessageAnswerer::boxesUp() != 0)
                broken(QStringLiteral("a message box outlived the window"));
            openWindow();
        }
        check();
    }
    return broken_;
}

void Soak::playOne() {
    const int roll = pick(1000);
    if (roll < 300)
        clickVisibleControl();
    else if (roll < 400)
        clickAnywhere();
    else if (roll < 520)
        pressAnyButton();
    else if (roll < 800)
        pressKey();
    else if (roll < 860)
        paste();
    else if (roll < 997)
        answerRightInSeries();
    else
        closeBox();
}

// What the pupil may try while a box is up: none of it may reach the window.
void Soak::playWhileBoxIsUp() {
    for (int n = pick(3); n > 0; --n) {
        switch (pick(4)) {
        case 0:
            clickVisibleControl();
            break;
        case 1:
            clickAnywhere();
            break;
        case 2:
            pressAnyButton();
            break;
        default:
            pressKey();
        }
    }
}

void Soak::whileBoxIsUp(QMessageBox& box) {
    ++boxes;
    if (pupil_.mostAtOnce > 1)
        broken(QStringLiteral("two message boxes at once: ") + box.text());
    if (!fm().isVisible() || !fm().control(Controle::repere)->isVisible())
        broken(QStringLiteral("a message box outside a series: ") + box.text());
    // The box of a wrong answer is up while its question is still the current one.
    const Question& q = questionOnScreen(fm().jeu());
    if (box.text().startsWith(QString::fromUtf8(textes::scoreDebut))) {
        ++scores;
        if (box.text() != scoreMessage(questionsParSerie - wrongThisSeries_))
            broken(
                QStringLiteral("%1 after %2 wrong answers").arg(box.text()).arg(wrongThisSeries_));
        wrongThisSeries_ = 0;
    } else if (box.text() == (q.placer ? wrongPlaceMessage() : wrongReadingMessage(q.x, q.y))) {
        ++wrongThisSeries_;
    } else {
        broken(QStringLiteral("an unknown message: ") + box.text());
    }
    const ControlSet before = visibleControls(fm());
    const QPoint pointBefore(fm().Left(Controle::pt), fm().Top(Controle::pt));
    playWhileBoxIsUp();
    if (visibleControls(fm()) != before ||
        QPoint(fm().Left(Controle::pt), fm().Top(Controle::pt)) != pointBefore)
        broken(QStringLiteral("the window changed behind the box ") + box.text());
}

void Soak::clickVisibleControl() {
    std::vector<Controle> visible;
    for (std::size_t i = 0; i < nombreDeControles; ++i) {
        const auto c = Controle(i);
        if (fm().control(c)->isVisible() && (c != Controle::Button3 || chance(1)))
            visible.push_back(c);
    }
    QWidget* w = fm().control(visible[std::size_t(pick(int(visible.size())))]);
    if (QScrollArea* area = fm().scrollArea())
        area->ensureWidgetVisible(w, 0, 0);
    const QPoint inside = w->mapTo(&fm(), QPoint(pick(w->width()), pick(w->height())));
    // A control larger than the view is clicked where it shows.
    const QPoint shown(std::clamp(inside.x(), 0, fm().width() - 1),
                       std::clamp(inside.y(), 0, fm().height() - 1));
    QTest::mouseClick(fm().windowHandle(), Qt::LeftButton, {}, shown);
}

void Soak::clickAnywhere() {
    const QPoint anywhere(pick(fm().width()), pick(fm().height()));
    QTest::mouseClick(fm().windowHandle(), chance(80) ? Qt::LeftButton : Qt::RightButton, {},
                      anywhere);
}

void Soak::pressAnyButton() {
    const Controle c = buttons[std::size_t(pick(int(buttons.size()) - (chance(99) ? 1 : 0)))];
    // A tool's press alone, the pointer elsewhere: with the pointer still on a
    // move button it has just clicked, the press would be that click's pair.
    QTest::mouseMove(fm().windowHandle(), QPoint(0, 0));
    if (!landPress(pressAsAssistiveTool(fm().control(c))))
        broken(QStringLiteral("an assistive press on %1 started no click").arg(nomDe(c)));
}

void Soak::pressKey() {
    static const std::array keys{Qt::Key_Tab,   Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Enter,
                                 Qt::Key_Space, Qt::Key_Escape,  Qt::Key_Left,   Qt::Key_Right,
                                 Qt::Key_Up,    Qt::Key_Down};
    static const char typed[] = "0123456789();+-, .azAZ";
    QWindow* window = fm().windowHandle();
    if (chance(45)) {
        const Qt::KeyboardModifiers shift = chance(10) ? Qt::ShiftModifier : Qt::NoModifier;
        QTest::keyClick(window, keys[std::size_t(pick(int(keys.size())))], shift);
    } else {
        QTest::keyClick(window, typed[pick(int(sizeof typed) - 1)]);
    }
}

void Soak::paste() {
    QApplication::clipboard()->setText(oddText());
    if (chance(70))
        click(fm(), Controle::rep); // does nothing while it is hidden
    QTest::keyClick(fm().windowHandle(), Qt::Key_V, Qt::ControlModifier);
}

QString Soak::oddText() {
    switch (pick(6)) {
    case 0:
        return QStringLiteral("(%1;%2)").arg(pick(19) - 9).arg(pick(19) - 9);
    case 1:
        return QString(chance(1) ? 100000 : pick(200), QChar(u'9'));
    case 2:
        return QStringLiteral("(\u200f-3;\u202e4)\u0301\u0000\t\n");
    case 3:
        return QString(QChar(0xd800)) + QStringLiteral("(1;1)") + QChar(0xdfff);
    case 4:
        return QStringLiteral("(+0;-0)(007;+9)");
    default:
        return QStringLiteral("\u0661\u066b\u0662 ;; ((( )))");
    }
}

// A pupil who knows, so that series get scored.
void Soak::answerRightInSeries() {
    if (!fm().control(Controle::demarre)->isVisible())
        answerRight(fm());
}

void Soak::closeBox() {
    if (chance(50)) {
        click(fm(), Controle::Button3);
    } else {
        QCloseEvent close;
        QCoreApplication::sendEvent(fm().windowHandle(), &close);
    }
}

void Soak::broken(const QString& what) {
    if (broken_.isEmpty())
        broken_ = QStringLiteral("seed %1, event %2: %3").arg(seed_).arg(event_).arg(what);
}

void Soak::check() {
    if (pupil_.mostAtOnce > 1)
        broken(QStringLiteral("two message boxes at once"));
    if (MessageAnswerer::boxesUp() != 0)
        broken(QStringLiteral("a message box is still up between events"));
    checkActive();
    checkPoint();
    checkLetterFollows();
    checkSeries();
    const auto* edit = static_cast<const QLineEdit*>(fm().control(Controle::rep));
    if (edit->text().size() > editBoxLimit)
        broken(QStringLiteral("the edit box holds %1 characters").arg(edit->text().size()));
}

bool onNode(int left, int top) {
    return grille::noeudDuMarqueur(left, top).has_value();
}

// Nothing the pupil does inside the program hides the window or hands the
// activation to another of its windows. Without a desktop, a closed menu
// leaves no window active; the pupil then clicks the window's title bar.
void Soak::checkActive() {
    if (fm().isActiveWindow())
        return;
    if (QApplication::activeWindow() == nullptr && !fm().isMinimized()) {
        ++reactivations;
        fm().activateWindow();
    }
    if (!QTest::qWaitForWindowActive(&fm(), 2000))
        broken(QStringLiteral("the window is no longer the active one"));
}

void Soak::checkPoint() {
    if (!onNode(fm().Left(Controle::pt), fm().Top(Controle::pt)))
        broken(QStringLiteral("A off the grid's nodes at %1, %2")
                   .arg(fm().Left(Controle::pt))
                   .arg(fm().Top(Controle::pt)));
    if (fm().control(Controle::corr)->isVisible() &&
        (!onNode(fm().Left(Controle::corr), fm().Top(Controle::corr)) ||
         fm().Left(Controle::corr2) != grille::lettreLeft(fm().Left(Controle::corr)) ||
         fm().Top(Controle::corr2) != grille::lettreTop(fm().Top(Controle::corr))))
        broken(QStringLiteral("the red cross or its letter off its place"));
}

// Until the first move on an axis, the letter keeps its stored place on it;
// from then on it follows the marker on that axis.
void Soak::checkLetterFollows() {
    const window::ControlLayout& stored = window::storedRow(Controle::nom);
    const bool followsX = fm().Left(Controle::nom) == grille::lettreLeft(fm().Left(Controle::pt));
    const bool followsY = fm().Top(Controle::nom) == grille::lettreTop(fm().Top(Controle::pt));
    letterFollowsX_ = letterFollowsX_ || followsX;
    letterFollowsY_ = letterFollowsY_ || followsY;
    if ((!followsX && (letterFollowsX_ || fm().Left(Controle::nom) != stored.rect.left())) ||
        (!followsY && (letterFollowsY_ || fm().Top(Controle::nom) != stored.rect.top())))
        broken(QStringLiteral("the letter A left behind at %1, %2")
                   .arg(fm().Left(Controle::nom))
                   .arg(fm().Top(Controle::nom)));
}

void Soak::checkSeries() {
    const Jeu& jeu = fm().jeu();
    const ControlSet shown = visibleControls(fm());
    const bool inSeries = !fm().control(Controle::demarre)->isVisible();
    if (inSeries) {
        if (jeu.numero() < 1 || jeu.numero() > questionsParSerie || jeu.score() > jeu.numero())
            broken(QStringLiteral("question %1 with score %2").arg(jeu.numero()).arg(jeu.score()));
        const Question& q = questionOnScreen(jeu);
        const ControlSet expected = !q.placer                  ? readingState
                                    : jeu.correctionAffichee() ? correctionState
                                                               : placingState;
        if (shown != expected)
            broken(QStringLiteral("controls %1 shown instead of %2 at question %3")
                       .arg(shown, 0, 2)
                       .arg(expected, 0, 2)
                       .arg(jeu.numero()));
    } else {
        const bool fresh = jeu.numero() == 0;
        if (shown != (fresh ? startState : restingState) || jeu.score() != 0 ||
            (!fresh && jeu.numero() != 1) || jeu.correctionAffichee())
            broken(QStringLiteral("controls %1 shown at rest, score %2")
                       .arg(shown, 0, 2)
                       .arg(jeu.score()));
    }
}

} // namespace

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { quietenPlatformNoise(); }
    void randomPlayKeepsEveryRule();
};

void SoakTest::randomPlayKeepsEveryRule() {
    const auto seed = unsigned(fromEnvironment("PLANIBUS_SOAK_SEED", defaultSeed));
    const long events = fromEnvironment("PLANIBUS_SOAK_EVENTS", defaultEvents);
    Soak soak(seed);
    QElapsedTimer clock;
    clock.start();
    const QString broken = soak.run(events);
    qInfo("seed %u: %ld events, %ld boxes, %ld scores, %ld exits, %ld reactivations in %lld ms",
          seed, soak.played, soak.boxes, soak.scores, soak.exits, soak.reactivations,
          clock.elapsed());
    QVERIFY2(broken.isEmpty(), qPrintable(broken));
    QVERIFY(soak.exits > 0);
    QVERIFY(soak.scores > 0);
}

PLANIBUS_TEST_MAIN(SoakTest);
#include "tst_soak.moc"
