// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/e2e/orca_session.h"

#include "tests/e2e/x_session.h"
#include "tests/e2e/xdotool.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace planibus::e2e {

namespace {

// Runs Orca against a program under test, collects what it says, and sends it keys. start() writes
// a private configuration, opens a pseudo-terminal, begins a reader thread and then launches Orca,
// whose debug output goes into that terminal. The thread cuts the output into lines and appends
// each spoken text to a list that a mutex guards; waitFor() polls copies of that list from the
// caller's thread. stop() undoes this in a fixed order: the process, the thread, then the
// descriptors. The key functions at the end are separate from the session object and share one
// pace between them.
constexpr int startTimeoutMs = 20000;
// Sleep between two looks at the list in waitFor(), so an utterance may be noticed this much after
// it was recorded.
constexpr int pollIntervalMs = 20;

// The same general settings go in twice, once under "general" and once as the body of the default
// profile, so the two cannot disagree.
QJsonObject orcaSettings() {
    // orcaCommand() holds Insert down, so Insert has to stay in this list for the commands to
    // reach Orca.
    const QJsonArray orcaKey{QStringLiteral("Insert"), QStringLiteral("KP_Insert")};
    QJsonObject general;
    general[QStringLiteral("keyboardLayout")] = 2; // laptop
    general[QStringLiteral("orcaModifierKeys")] = orcaKey;
    general[QStringLiteral("enableBraille")] = false;
    const QJsonObject french{{QStringLiteral("lang"), QStringLiteral("fr")},
                             {QStringLiteral("dialect"), QString()}};
    // Orca's own voices, the default one in French: Orca needs each of them.
    const QJsonObject unset{{QStringLiteral("established"), false}};
    general[QStringLiteral("voices")] = QJsonObject{
        {QStringLiteral("default"),
         QJsonObject{{QStringLiteral("established"), true}, {QStringLiteral("family"), french}}},
        {QStringLiteral("uppercase"), QJsonObject{{QStringLiteral("average-pitch"), 7.0}}},
        {QStringLiteral("hyperlink"), unset},
        {QStringLiteral("system"), unset}};
    // A copy: adding the "profile" entry below leaves `general` without it.
    QJsonObject profile = general;
    profile[QStringLiteral("profile")] =
        QJsonArray{QStringLiteral("Default"), QStringLiteral("default")};
    QJsonObject settings;
    settings[QStringLiteral("general")] = general;
    settings[QStringLiteral("profiles")] = QJsonObject{{QStringLiteral("default"), profile}};
    settings[QStringLiteral("pronunciations")] = QJsonObject();
    settings[QStringLiteral("keybindings")] = QJsonObject();
    return settings;
}

// Creates the parent folders first, since opening a file does not. An existing file is emptied and
// replaced, and a short write counts as failure.
bool writeFile(const QString& path, const QByteArray& contents) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

// Copies recursively and gives up at the first failure. QFile::copy refuses to replace a file, so
// `to` must not already hold one of the same name. A source folder that does not exist lists
// nothing and counts as copied.
bool copyFolder(const QString& from, const QString& to) {
    QDir().mkpath(to);
    const QDir source(from);
    for (const QString& name : source.entryList(QDir::Files)) {
        if (!QFile::copy(source.filePath(name), to + '/' + name))
            return false;
    }
    return std::ranges::all_of(
        source.entryList(QDir::Dirs | QDir::NoDotAndDotDot),
        [&](const QString& name) { return copyFolder(source.filePath(name), to + '/' + name); });
}

// Speech-dispatcher blocks, and Orca with it, when it has nowhere to play.
QByteArray speechSettings() {
    // Without a readable system file the result is just the lines below.
    QFile system(QStringLiteral("/etc/speech-dispatcher/speechd.conf"));
    QByteArray conf = system.open(QIODevice::ReadOnly) ? system.readAll() : QByteArray();
    // The leading newline keeps the first setting on a line of its own even if the system file
    // does not end with one.
    conf += "\nAudioOutputMethod \"alsa\"\n"
            "AddModule \"espeak-ng\" \"sd_espeak-ng\" \"espeak-ng.conf\"\n"
            "DefaultModule espeak-ng\n"
            "DefaultLanguage \"fr\"\n";
    return conf;
}

} // namespace

OrcaSession::OrcaSession() = default;

// The thread has to be joined before the members go: destroying a std::thread that is still
// joinable ends the whole program.
OrcaSession::~OrcaSession() {
    stop();
}

QString OrcaSession::missingTool() {
    for (const char* tool : {"orca", "unshare", "speech-dispatcher"}) {
        if (QStandardPaths::findExecutable(tool).isEmpty())
            return tool;
    }
    return {};
}

// The steps are chained, so the first failure skips the rest. The speechd.conf of our own must
// follow the folder copy: written earlier, it would make the copy fail on an existing file.
// `error` is written on failure and must not be null.
bool OrcaSession::writeSettings(QString* error) {
    const QString home = home_.path();
    const bool written =
        writeFile(settingsFolder() + "/user-settings.conf",
                  QJsonDocument(orcaSettings()).toJson()) &&
        // Commands come quicker than a person's: the same key twice is two
        // commands, never one double press.
        writeFile(settingsFolder() + "/orca-customizations.py",
                  "from orca import settings\nsettings.doubleClickTimeout = 0.05\n") &&
        copyFolder(QStringLiteral("/etc/speech-dispatcher"), home + "/config/speech-dispatcher") &&
        writeFile(home + "/config/speech-dispatcher/speechd.conf", speechSettings()) &&
        writeFile(home + "/.asoundrc",
                  "pcm.!default { type null }\nctl.!default { type hw card 0 }\n");
    if (!written)
        *error = QStringLiteral("could not write Orca's settings in %1").arg(home);
    return written;
}

// O_NOCTTY keeps the test from taking this terminal as its controlling one. After a failure the
// descriptors already opened stay in their members, and stop() closes them.
bool OrcaSession::openTerminal(QString* error) {
    terminal_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (terminal_ < 0 || ::grantpt(terminal_) != 0 || ::unlockpt(terminal_) != 0) {
        *error = QStringLiteral("no terminal for Orca's debug output");
        return false;
    }
    // ptsname() returns a buffer that a later call may overwrite, so the name is copied at once.
    terminalName_ = QString::fromLocal8Bit(::ptsname(terminal_));
    // Held open here too, so that reading never meets a hang-up before Orca
    // opens it; raw, so that lines come as written.
    follower_ = ::open(terminalName_.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    // The mode belongs to the terminal, not to the descriptor, so what is set here also holds when
    // Orca opens it by name. In the default mode a newline would reach the reader as carriage
    // return and newline, and a line ending in "None" would no longer match in takeLines().
    termios mode{};
    if (follower_ < 0 || ::tcgetattr(follower_, &mode) != 0) {
        *error = QStringLiteral("cannot open %1").arg(terminalName_);
        return false;
    }
    ::cfmakeraw(&mode);
    ::tcsetattr(follower_, TCSANOW, &mode);
    return true;
}

// Needs a stop() before it is called again, as assigning over a running std::thread ends the
// program. A failure after the reader has begun leaves the thread running until stop() or the
// destructor.
bool OrcaSession::start(const QProcessEnvironment& environment, QString* error) {
    if (!home_.isValid()) {
        *error = QStringLiteral("no temporary home for Orca");
        return false;
    }
    if (!writeSettings(error) || !openTerminal(error))
        return false;
    // Set before the thread exists, or its loop could find false and end at once. Reading begins
    // before Orca starts, so its output is drained from the first line and does not fill the
    // terminal and block it.
    reading_ = true;
    reader_ = std::thread([this] { readDebugOutput(); });

    QProcessEnvironment orcaEnvironment = environment;
    const QString home = home_.path();
    orcaEnvironment.insert(QStringLiteral("HOME"), home);
    orcaEnvironment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + "/config");
    orcaEnvironment.insert(QStringLiteral("XDG_DATA_HOME"), home + "/data");
    orcaEnvironment.insert(QStringLiteral("XDG_CACHE_HOME"), home + "/cache");
    // French messages: LANGUAGE counts where the locale is not plain C.
    for (const char* name : {"LC_ALL", "LC_MESSAGES"})
        orcaEnvironment.remove(name);
    orcaEnvironment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    orcaEnvironment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("fr"));
    orca_.setProcessEnvironment(orcaEnvironment);
    orca_.setProcessChannelMode(QProcess::MergedChannels);
    orca_.setStandardOutputFile(home + QStringLiteral("/orca-output.log"));
    endWithTheTest(orca_);
    // --kill-child: when unshare ends, everything in the namespace ends. Not
    // root, it takes a user namespace of its own to make the others.
    QStringList namespaces{QStringLiteral("--pid"), QStringLiteral("--mount-proc"),
                           QStringLiteral("--fork"), QStringLiteral("--kill-child")};
    if (::geteuid() != 0)
        namespaces.prepend(QStringLiteral("--map-root-user"));
    // What comes before "orca" is for unshare; what follows is Orca's own command line.
    orca_.start(QStringLiteral("unshare"),
                namespaces + QStringList{QStringLiteral("orca"), QStringLiteral("-u"),
                                         settingsFolder(), QStringLiteral("--debug-file"),
                                         terminalName_});
    if (!orca_.waitForStarted()) {
        *error = QStringLiteral("unshare did not start Orca: %1").arg(orca_.errorString());
        return false;
    }
    // Any utterance will do: from index 0, the first one shows that Orca, the speech settings and
    // the reader work together.
    if (!waitFor(
            0, [](const QString&) { return true; }, startTimeoutMs)) {
        *error = QStringLiteral("Orca said nothing within %1 ms").arg(startTimeoutMs);
        return false;
    }
    return true;
}

// The reader is joined before the descriptors close, otherwise it could poll a number that has
// been closed or given to another file. Setting them to -1 lets stop() run again, as it does when
// the destructor follows an explicit call.
void OrcaSession::stop() {
    stopProcess(orca_);
    reading_ = false;
    if (reader_.joinable())
        reader_.join();
    for (int* end : {&follower_, &terminal_}) {
        if (*end >= 0)
            ::close(*end);
        *end = -1;
    }
}

void OrcaSession::readDebugOutput() {
    // Bytes after the last newline wait here, since one read may end in the middle of a line.
    QByteArray pending;
    QFile copy(debugLogPath());
    copy.open(QIODevice::WriteOnly);
    char buffer[65536];
    while (reading_) {
        // The 100 ms limit lets the loop notice that reading_ was cleared even while Orca is
        // silent, so stop() is not held up for long.
        pollfd ready{terminal_, POLLIN, 0};
        if (::poll(&ready, 1, 100) <= 0)
            continue;
        const ssize_t got = ::read(terminal_, buffer, sizeof buffer);
        if (got <= 0)
            continue; // no writer yet, or for now
        // The log gets the raw bytes, including lines that are not speech, and is flushed each
        // time so it is up to date when a test fails.
        copy.write(buffer, got);
        copy.flush();
        pending.append(buffer, got);
        takeLines(pending);
    }
}

// A line of speech reads: time - SPEECH OUTPUT: 'text' then its voice: {...}, [{...}] or None,
// perhaps named first (voice=system).
void OrcaSession::takeLines(QByteArray& pending) {
    // The greedy group runs to the last quote that a permitted ending follows, so apostrophes in
    // the text survive: 'l'axe' {'rate': 50} gives l'axe.
    static const QRegularExpression speech(
        QStringLiteral("SPEECH OUTPUT: '(.*)'( voice=\\w+)?(\\s*[{[].*|None)?$"));
    qsizetype end = 0;
    // With "ab\ncd" pending, `end` is 2, "ab" is matched, three bytes go and "cd" stays for the
    // next read. Decoding whole lines also keeps a UTF-8 character split between two reads intact.
    while ((end = pending.indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(pending.left(end));
        pending.remove(0, end + 1);
        const QRegularExpressionMatch said = speech.match(line);
        if (!said.hasMatch())
            continue;
        const std::lock_guard<std::mutex> lock(mutex_);
        spoken_ << said.captured(1).trimmed();
    }
}

// Returns a copy taken under the lock, so the caller can walk it while the reader appends.
QStringList OrcaSession::spoken() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return spoken_;
}

// Taken before an action, this count can serve as `from` in waitFor(), which then ignores what was
// said earlier.
qsizetype OrcaSession::spokenCount() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return spoken_.size();
}

// The list is looked at once even with a timeout of 0. `next` keeps its value between rounds, so
// `matches` sees each utterance once; that works because the list grows at its end and loses
// nothing. A `from` beyond the end waits for the list to reach it.
std::optional<QString> OrcaSession::waitFor(qsizetype from,
                                            const std::function<bool(const QString&)>& matches,
                                            int timeoutMs) const {
    const QDeadlineTimer deadline(timeoutMs);
    qsizetype next = from;
    do {
        const QStringList said = spoken();
        for (; next < said.size(); ++next) {
            if (matches(said[next]))
                return said[next];
        }
        QThread::msleep(pollIntervalMs);
    } while (!deadline.hasExpired());
    return std::nullopt;
}

namespace {

// Keys come at a person's pace: Orca handles each key while the registry
// holds the next, and drops keys that come while it is still busy.
void keepPace() {
    // One timer for all three key functions. It is invalid until the first key, which therefore
    // goes out without a wait.
    static QElapsedTimer lastKey;
    constexpr qint64 paceMs = 200;
    if (lastKey.isValid() && lastKey.elapsed() < paceMs)
        QThread::msleep(static_cast<unsigned long>(paceMs - lastKey.elapsed()));
    lastKey.start();
}

// Held as a person holds a key. Orca handles a key while its registry call is
// still out; a release that comes meanwhile can leave it waiting for good.
const QString keyHold = QStringLiteral("0.12");

} // namespace

// Press, key and release go in a single xdotool run, so Insert is still down when `key` arrives.
bool orcaCommand(const XSession& session, const QString& key) {
    keepPace();
    const XdotoolResult pressed = runXdotool(
        session, {QStringLiteral("keydown"), QStringLiteral("Insert"), QStringLiteral("key"), key,
                  QStringLiteral("keyup"), QStringLiteral("Insert")});
    if (!pressed.succeeded)
        qWarning("Orca key + %s: %s", qPrintable(key), qPrintable(pressed.error));
    return pressed.succeeded;
}

// The key stays down for 0.12 s within one xdotool run. The 200 ms pace counts from before the
// press, so it includes this hold.
bool pressKey(const XSession& session, const QString& key) {
    keepPace();
    return runXdotool(session, {QStringLiteral("keydown"), key, QStringLiteral("sleep"), keyHold,
                                QStringLiteral("keyup"), key})
        .succeeded;
}

// The pace applies once, before the text; within it, xdotool's own delay of 30 ms separates the
// characters.
bool typeText(const XSession& session, const QString& text) {
    keepPace();
    return runXdotool(session, {QStringLiteral("type"), QStringLiteral("--delay"),
                                QStringLiteral("30"), text})
        .succeeded;
}

} // namespace planibus::e2e
