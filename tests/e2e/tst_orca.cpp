// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A blind pupil plays a whole series with Orca, Debian's screen reader: by the
// keyboard and Orca's own commands only (Tab, Enter, flat review and its left
// click), every decision taken from what Orca said. It checks that Orca says
// the welcome, each question, A's place after every move and reflection, the
// correction with its coordinates and the score, and that the move buttons
// stay within reach after Orca first met them hidden.

#include "tests/e2e/accessibility_bus.h"
#include "tests/e2e/orca_session.h"
#include "tests/e2e/run_in_session.h"
#include "tests/e2e/x_session.h"
#include "tests/e2e/xdotool.h"
#include "tests/runner/test_runner.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <optional>

using namespace planibus::e2e;

namespace {

constexpr int speechTimeoutMs = 6000;
// Orca's click goes through the accessibility registry, which the test's bus
// starts without the display: it holds the click three seconds, Orca finds
// the pointer unmoved and falls back on the button's Press action. Given the
// display, the registry does click, and Orca, still finding the pointer
// unmoved, clicks again and presses too.
constexpr int clickTimeoutMs = 15000;
// The window's return after a box is told once the desktop has activated it
// again, which a loaded machine can hold back well past a spoken answer.
constexpr int windowReturnTimeoutMs = 15000;
constexpr int maxClicksForARightAnswer = 6;
constexpr int linesToSearch = 12;

struct Node {
    int x = 0;
    int y = 0;
    bool operator==(const Node&) const = default;
};

QString text(Node n) {
    return QStringLiteral("(%1;%2)").arg(n.x).arg(n.y);
}

const QString coordinates = QStringLiteral("\\((-?\\d+);(-?\\d+)\\)");
const QString notification = QStringLiteral("notification ");

Node nodeFrom(const QRegularExpressionMatch& m, int first) {
    return {m.captured(first).toInt(), m.captured(first + 1).toInt()};
}

const QRegularExpression
    placingQuestion("^notification Déplacer le point A pour que ses coordonnées soient : " +
                    coordinates + "\\. Point A " + coordinates + "$");
const QRegularExpression
    readingQuestion(QStringLiteral("^notification Quelles sont les coordonnées du point A \\?$"));
const QRegularExpression placeOfA("^notification Point A " + coordinates + "$");
const QRegularExpression correction("^notification Correction " + coordinates +
                                    "\\. Cliquez à nouveau sur OK pour continuer\\.$");
const QRegularExpression score(QStringLiteral("C'est terminé\\. Votre score est (\\d+) sur 10"));
const QRegularExpression welcome(QStringLiteral("^notification Bienvenue dans Planibus\\..*"
                                                "Cliquez sur Nouvelle série\\.$"));

// What Orca reads after "OK bouton" for the window's OK buttons; the boxes' have no description.
const QString okDescription = QStringLiteral("Cliquez ici pour valider votre réponse.");

const QString typingHint =
    QStringLiteral("Ecrivez les coordonnées de A en respectant les conventions d'écriture.");

// What Orca reads after it has said that `focused` has the focus: the
// description of the window's OK buttons and of its edit box; nothing after
// the other buttons.
QString descriptionAfter(const QString& focused) {
    if (focused == QStringLiteral("OK bouton."))
        return okDescription;
    if (focused.endsWith(QStringLiteral("texte.")))
        return typingHint;
    return {};
}

bool isOkButton(const QString& said) {
    return said.startsWith(QStringLiteral("OK bouton"));
}

bool isNews(const QString& said) {
    return placingQuestion.match(said).hasMatch() || readingQuestion.match(said).hasMatch() ||
           score.match(said).hasMatch();
}

const QString moveNames[] = {
    QStringLiteral("Déplacer A vers le haut"),
    QStringLiteral("Déplacer A vers le bas"),
    QStringLiteral("Déplacer A vers la gauche"),
    QStringLiteral("Déplacer A vers la droite"),
    QStringLiteral("Déplacer A par une symétrie par rapport à l'axe des abscisses"),
    QStringLiteral("Déplacer A par une symétrie par rapport à l'axe des ordonnées")};
enum Move { Up, Down, Left, Right, MirrorX, MirrorY };

Node moved(Node a, Move m) {
    switch (m) {
    case Up:
        return {a.x, std::min(a.y + 1, 9)};
    case Down:
        return {a.x, std::max(a.y - 1, -9)};
    case Left:
        return {std::max(a.x - 1, -9), a.y};
    case Right:
        return {std::min(a.x + 1, 9), a.y};
    case MirrorX:
        return {a.x, -a.y};
    case MirrorY:
        return {-a.x, a.y};
    }
    return a;
}

// The clicks that take A from `from` to `to`: a reflection where it saves
// steps, then unit moves.
QList<Move> pathTo(Node from, Node to) {
    QList<Move> path;
    if (std::abs(to.x + from.x) < std::abs(to.x - from.x)) {
        path << MirrorY;
        from.x = -from.x;
    }
    if (std::abs(to.y + from.y) < std::abs(to.y - from.y)) {
        path << MirrorX;
        from.y = -from.y;
    }
    for (int dx = to.x - from.x; dx != 0; dx += dx > 0 ? -1 : 1)
        path << (dx > 0 ? Right : Left);
    for (int dy = to.y - from.y; dy != 0; dy += dy > 0 ? -1 : 1)
        path << (dy > 0 ? Up : Down);
    return path;
}

qsizetype wordCount(const QString& s) {
    return s.split(QLatin1Char(' '), Qt::SkipEmptyParts).size();
}

} // namespace

class OrcaEndToEnd : public QObject {
    Q_OBJECT

public:
    explicit OrcaEndToEnd(const XSession& session, QString sessionError)
        : session_(session), sessionError_(std::move(sessionError)) {}

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    // Each goes on from where the one before left off: the first plays until
    // it has met a question of each kind and answered each wrong once; the
    // second plays the series on to its score.
    void theFirstQuestionsArePlayedByEar();
    void theSeriesIsPlayedByEarToItsScore();

private:
    // What Orca says next, from the mark on, that `matches`.
    std::optional<QString> hear(const std::function<bool(const QString&)>& matches,
                                int timeoutMs = speechTimeoutMs);
    std::optional<QString> hear(const QRegularExpression& pattern);
    // The utterance that follows a key: Orca's answer to it.
    std::optional<QString> answerTo(const std::function<bool()>& press);
    void mark() { mark_ = orca_.spokenCount(); }
    QStringList saidSinceMark() const { return orca_.spoken().mid(mark_); }

    bool command(const QString& key) { return orcaCommand(session_, key); }
    // A key for the program; when the focus moves, Orca starts a new flat review.
    bool press(const QString& key) {
        reviewLine_.clear();
        reviewWord_ = -1;
        return pressKey(session_, key);
    }
    bool reviewFromTop();
    std::optional<Node> click(Move m);
    bool reviewTo(const QString& name);
    std::optional<Node> readPlaceOfA();
    // Tab (or `key`) until Orca says the control whose spoken text starts with `name` has the
    // focus.
    bool tabTo(const QString& name, const QString& key = QStringLiteral("Tab"));
    bool focusOk() { return tabTo(QStringLiteral("OK bouton")); }

    std::optional<QString> playPlacing(Node target, Node a, bool answerWrong);
    std::optional<QString> playReading(bool answerWrong);
    // Plays the question Orca last said, answering the first of each kind
    // wrong; false when Orca said nothing to go on with.
    bool playQuestion();
    bool seriesOver() const { return news_ && score.match(*news_).hasMatch(); }

    const XSession& session_;
    QString sessionError_;
    AccessibilityBus bus_;
    OrcaSession orca_;
    QProcess program_;
    qsizetype mark_ = 0;
    QString reviewLine_; // the flat review line last heard, and the item on it
    qsizetype reviewWord_ = -1;
    int rightAnswers_ = 0;
    int placingSeen_ = 0;
    int readingSeen_ = 0;
    int movesHeard_ = 0;
    int reflectionsHeard_ = 0;
    int correctionsHeard_ = 0;
    int focusKeptHeard_ = 0;
    std::optional<QString> news_; // the question (or the score) Orca said last
    bool firstQuestionsPlayed_ = false;
};

void OrcaEndToEnd::initTestCase() {
    for (const QString& missing :
         {session_.missingTool(), AccessibilityBus::missingTool(), OrcaSession::missingTool()}) {
        if (!missing.isEmpty())
            QSKIP(qPrintable(missing + " is not installed (scripts/setup tests installs it)"));
    }
    QVERIFY2(session_.isRunning(), qPrintable(sessionError_));
    const QString program = qEnvironmentVariable("PLANIBUS_EXECUTABLE");
    QVERIFY2(!program.isEmpty(), "PLANIBUS_EXECUTABLE names no program");
    QString error;
    QVERIFY2(bus_.start(&error), qPrintable(error));
    const QProcessEnvironment environment = bus_.environment(session_.environment());
    QVERIFY2(orca_.start(environment, &error), qPrintable(error));
    mark();
    endWithTheTest(program_);
    program_.setProcessEnvironment(environment);
    program_.start(program, {});
    QVERIFY2(program_.waitForStarted(), qPrintable(program_.errorString()));
}

void OrcaEndToEnd::cleanup() {
    if (QTest::currentTestFailed() || qEnvironmentVariableIsSet("PLANIBUS_KEEP_ORCA_LOG")) {
        const QString kept = QFileInfo(QStringLiteral("orca-debug.log")).absoluteFilePath();
        QFile::remove(kept);
        QFile::copy(orca_.debugLogPath(), kept);
        QFile::remove(kept + ".out");
        QFile::copy(QFileInfo(orca_.debugLogPath()).path() + "/orca-output.log", kept + ".out");
        qInfo("Orca's debug output: %s", qPrintable(kept));
        qInfo("Orca said last: %s",
              qPrintable(orca_.spoken().mid(orca_.spokenCount() - 30).join(" | ")));
    }
}

void OrcaEndToEnd::cleanupTestCase() {
    stopProcess(program_);
    orca_.stop();
    bus_.stop();
}

std::optional<QString> OrcaEndToEnd::hear(const std::function<bool(const QString&)>& matches,
                                          int timeoutMs) {
    std::optional<QString> said = orca_.waitFor(mark_, matches, timeoutMs);
    if (said) {
        const QStringList all = orca_.spoken();
        mark_ = all.lastIndexOf(*said) + 1;
    }
    return said;
}

std::optional<QString> OrcaEndToEnd::hear(const QRegularExpression& pattern) {
    return hear([&](const QString& s) { return pattern.match(s).hasMatch(); });
}

std::optional<QString> OrcaEndToEnd::answerTo(const std::function<bool()>& press) {
    mark();
    if (!press())
        return std::nullopt;
    return hear([](const QString&) { return true; });
}

// The flat review from its top. Orca builds a new one from what it knows of
// every control once the focus has moved (each question starts with Tab),
// and keeps it until the focus moves again.
bool OrcaEndToEnd::reviewFromTop() {
    reviewLine_.clear();
    reviewWord_ = -1;
    return answerTo([&] { return command("ctrl+u"); }).has_value();
}

// Puts the flat review on the first word of the control named `name`.
bool OrcaEndToEnd::reviewTo(const QString& name) {
    if (reviewLine_.contains(name)) {
        const qsizetype target = wordCount(reviewLine_.left(reviewLine_.indexOf(name)));
        while (reviewWord_ != target) {
            const bool right = reviewWord_ < target;
            if (!answerTo([&] { return command(right ? "l" : "j"); }))
                return false;
            reviewWord_ += right ? 1 : -1;
        }
        return true;
    }
    if (!reviewFromTop())
        return false;
    for (int line = 0; line < linesToSearch; ++line) {
        const std::optional<QString> said = answerTo([&] { return command("o"); });
        if (!said)
            return false;
        if (said->contains(name)) {
            reviewLine_ = *said;
            reviewWord_ = 0;
            return reviewTo(name);
        }
    }
    return false;
}

// Clicks a move button through the flat review, and hears where A now is.
std::optional<Node> OrcaEndToEnd::click(Move m) {
    if (!reviewTo(moveNames[m]))
        return std::nullopt;
    mark();
    if (!command("7"))
        return std::nullopt;
    const std::optional<QString> said =
        hear([](const QString& s) { return placeOfA.match(s).hasMatch(); }, clickTimeoutMs);
    if (!said)
        return std::nullopt;
    ++movesHeard_;
    if (m == MirrorX || m == MirrorY)
        ++reflectionsHeard_;
    return nodeFrom(placeOfA.match(*said), 1);
}

// Where A stands, read from its description in the flat review.
std::optional<Node> OrcaEndToEnd::readPlaceOfA() {
    if (!reviewFromTop())
        return std::nullopt;
    const QString marker = QStringLiteral("Point A");
    std::optional<QString> said;
    for (int line = 0; line < linesToSearch && !(said && said->contains(marker)); ++line) {
        if (!(said = answerTo([&] { return command("o"); })))
            return std::nullopt;
    }
    // Its line may hold its letter, the edit box or the OK button too: the
    // review steps on until it is on the marker itself.
    for (int item = 0; item < linesToSearch && *said != marker && *said != "Point"; ++item) {
        if (!(said = answerTo([&] { return command("l"); })))
            return std::nullopt;
    }
    mark();
    if (!command("ctrl+k")) // the whole object under review: its name, then its description
        return std::nullopt;
    const QRegularExpression place("^" + coordinates + "$");
    const std::optional<QString> described = hear(place);
    return described ? std::optional(nodeFrom(place.match(*described), 1)) : std::nullopt;
}

bool OrcaEndToEnd::tabTo(const QString& name, const QString& key) {
    for (int step = 0; step < 4; ++step) {
        mark();
        if (!press(key))
            return false;
        const std::optional<QString> said = hear([](const QString& s) {
            return s.endsWith(QStringLiteral("bouton.")) || s.contains(QStringLiteral("texte"));
        });
        if (!said)
            return false;
        // Orca reads a control's description after its name and role: the
        // next command's answer comes after it.
        const QString described = descriptionAfter(*said);
        if (!described.isEmpty() && !hear([&](const QString& s) { return s == described; }))
            return false;
        if (said->startsWith(name))
            return true;
    }
    return false;
}

// Plays a placing question; returns what Orca said next (a question or the score).
std::optional<QString> OrcaEndToEnd::playPlacing(Node target, Node a, bool answerWrong) {
    ++placingSeen_;
    if (!focusOk())
        return std::nullopt;
    QList<Move> path = pathTo(a, target);
    const bool right = !answerWrong && path.size() <= maxClicksForARightAnswer;
    if (!right) { // one move that misses the target (a reflection if it can), then OK
        path.clear();
        for (Move m : {MirrorX, MirrorY, Right, Left}) {
            if (moved(a, m) != a && moved(a, m) != target) {
                path << m;
                break;
            }
        }
    }
    for (Move m : path) {
        const Node expected = moved(a, m);
        const std::optional<Node> now = click(m);
        if (!now || !(*now == expected)) {
            qWarning() << "after" << moveNames[m] << "from" << text(a) << "Orca said"
                       << saidSinceMark();
            return std::nullopt;
        }
        a = *now;
    }
    mark(); // the OK still has the focus: the move buttons take none
    if (!press("Return"))
        return std::nullopt;
    if (a == target) {
        ++rightAnswers_;
        return hear(isNews);
    }
    if (!hear([](const QString& s) {
            return s.contains(QStringLiteral("Non, regardez la reponse"));
        }) ||
        !hear(isOkButton)) // the box's own, with the focus
        return std::nullopt;
    mark();
    if (!press("Return")) // closes the box
        return std::nullopt;
    const qsizetype boxClosed = mark_;
    const std::optional<QString> corrected = hear(correction);
    if (!corrected || !(nodeFrom(correction.match(*corrected), 1) == target)) {
        qWarning() << "after the box, for" << text(target) << "Orca said" << saidSinceMark();
        return std::nullopt;
    }
    ++correctionsHeard_;
    // The OK kept the focus, and the pupil hears so, before or after the
    // correction, once the window is back.
    const auto windowOk = [](const QString& s) { return s == okDescription; };
    if (!orca_.waitFor(boxClosed, windowOk, windowReturnTimeoutMs)) {
        qWarning() << "after the box, no OK with the focus; Orca said"
                   << orca_.spoken().mid(boxClosed);
        return std::nullopt;
    }
    ++focusKeptHeard_;
    mark();
    if (!press("Return")) // OK kept the focus: on to the next question
        return std::nullopt;
    return hear(isNews);
}

// Plays a reading question; returns what Orca said next.
std::optional<QString> OrcaEndToEnd::playReading(bool answerWrong) {
    ++readingSeen_;
    // The pupil goes to OK, looks for A, and comes back to the edit box, named
    // by its question. Orca keeps its flat review from where the focus last
    // moved: without a Tab it would still show the question before. And a
    // command of Orca's that it is slow to take reaches the focused control
    // too (Qt waits a tenth of a second for it): in the edit box, a letter.
    if (!focusOk())
        return std::nullopt;
    const std::optional<Node> a = readPlaceOfA();
    if (!a)
        return std::nullopt;
    if (!tabTo(QStringLiteral("Quelles sont les coordonnées du point A ?"),
               QStringLiteral("shift+Tab")))
        return std::nullopt;
    if (!typeText(session_, answerWrong ? QStringLiteral("(%1,%2)").arg(a->x).arg(a->y) : text(*a)))
        return std::nullopt;
    if (!focusOk())
        return std::nullopt;
    mark();
    if (!press("Return"))
        return std::nullopt;
    if (!answerWrong) {
        ++rightAnswers_;
        return hear(isNews);
    }
    const QString answer = QStringLiteral("Non. Voici la réponse : les coordonnées de A sont ");
    if (!hear([&](const QString& s) { return s.contains(answer + text(*a) + "."); }))
        return std::nullopt;
    mark();
    if (!press("Return"))
        return std::nullopt;
    return hear(isNews);
}

bool OrcaEndToEnd::playQuestion() {
    const QRegularExpressionMatch placing = placingQuestion.match(*news_);
    if (placing.hasMatch())
        news_ = playPlacing(nodeFrom(placing, 1), nodeFrom(placing, 3), correctionsHeard_ == 0);
    else
        news_ = playReading(readingSeen_ == 0);
    return news_.has_value();
}

void OrcaEndToEnd::theFirstQuestionsArePlayedByEar() {
    QVERIFY2(hear(welcome), qPrintable(saidSinceMark().join(" | ")));
    // The window and its focused button, which a loaded Orca may tell after
    // the welcome: until then it has no window to review.
    const auto startFocus = [](const QString& s) { return s.startsWith("Nouvelle série bouton"); };
    QVERIFY2(orca_.waitFor(0, startFocus, speechTimeoutMs), qPrintable(orca_.spoken().join(" | ")));
    // The pupil looks around the start screen first: Orca meets the move
    // buttons hidden, and must still find them once they show.
    QVERIFY(reviewFromTop());
    for (int line = 0; line < 2; ++line)
        QVERIFY(answerTo([&] { return command("o"); }));
    mark();
    QVERIFY(press("Return"));
    news_ = hear(isNews);
    QVERIFY2(news_, qPrintable(saidSinceMark().join(" | ")));
    while (!seriesOver() && (correctionsHeard_ == 0 || readingSeen_ == 0))
        QVERIFY2(playQuestion(), qPrintable(saidSinceMark().join(" | ")));
    if (correctionsHeard_ > 0) {
        QVERIFY(movesHeard_ > 0);
        QCOMPARE(focusKeptHeard_, correctionsHeard_);
    }
    firstQuestionsPlayed_ = true;
}

void OrcaEndToEnd::theSeriesIsPlayedByEarToItsScore() {
    QVERIFY2(firstQuestionsPlayed_, "the first questions were not played");
    while (!seriesOver())
        QVERIFY2(playQuestion(), qPrintable(saidSinceMark().join(" | ")));
    QCOMPARE(score.match(*news_).captured(1).toInt(), rightAnswers_);
    QCOMPARE(placingSeen_ + readingSeen_, 10);
    // Back at rest, Tab reaches "Nouvelle série". The score box closed while
    // the last OK had the focus, and the reset hid it: from the box closing
    // (Orca's echo of the key) to "Nouvelle série", Orca must not have
    // announced that OK.
    mark();
    QVERIFY(press("Return"));
    QVERIFY(hear([](const QString& s) { return s.startsWith(QStringLiteral("entrée")); }));
    const qsizetype boxClosing = mark_;
    QVERIFY2(hear([](const QString& s) { return s.contains(QStringLiteral("PLANIBUS")); },
                  windowReturnTimeoutMs),
             qPrintable(saidSinceMark().join(" | ")));
    QVERIFY(press("Tab"));
    QVERIFY2(hear([](const QString& s) { return s.startsWith("Nouvelle série bouton"); }),
             qPrintable(saidSinceMark().join(" | ")));
    const QStringList atRest = orca_.spoken().mid(boxClosing, mark_ - boxClosing);
    for (const QString& said : atRest)
        QVERIFY2(!isOkButton(said), qPrintable(atRest.join(" | ")));
    qInfo("placing %d (moves heard %d, reflections %d, corrections %d, OK kept %d), reading %d, "
          "score %d",
          placingSeen_, movesHeard_, reflectionsHeard_, correctionsHeard_, focusKeptHeard_,
          readingSeen_, rightAnswers_);
    if (placingSeen_ > 0) {
        QVERIFY(movesHeard_ > 0);
        QVERIFY(correctionsHeard_ > 0);
        QCOMPARE(focusKeptHeard_, correctionsHeard_);
    }
}

// Under openbox (or the window manager PLANIBUS_E2E_WM names).
static int runOrcaTest(int argc, char** argv) {
    return runInSession<OrcaEndToEnd, QCoreApplication>(argc, argv);
}
PLANIBUS_TEST_OWN_MAIN(runOrcaTest);

#include "tst_orca.moc"
