// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/e2e/x_windows.h"

#include "tests/e2e/x_session.h"
#include "tests/e2e/xdotool.h"

#include <QProcess>
#include <QRegularExpression>

namespace planibus::e2e {

namespace {

constexpr int commandTimeoutMs = 3000;

// The defaults describe a failure, so a tool that times out needs only its error filled in.
struct ToolResult {
    bool succeeded = false;
    QString output;
    QString error;
};

// Runs one command on the session's display and blocks until it ends or its time is up.
ToolResult runTool(const XSession& session, const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.setProcessEnvironment(session.environment());
    endWithTheTest(process);
    process.start(tool, arguments);
    ToolResult result;
    // A tool that cannot be started also ends up here, with the same message.
    if (!process.waitForFinished(commandTimeoutMs)) {
        stopProcess(process);
        result.error = tool + " " + arguments.join(' ') + " did not finish within 3 s";
        return result;
    }
    result.output = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.error = QString::fromLocal8Bit(process.readAllStandardError());
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    result.succeeded = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return result;
}

// xprop names windows in hexadecimal, xdotool in decimal.
QString decimalId(const QString& id) {
    bool isNumber = false;
    // Base 0 lets the prefix decide: "0x1e00007" is read as hexadecimal and gives "31457287",
    // while a decimal id stays as it is. Text that is no number gives an empty string.
    const qulonglong value = id.trimmed().toULongLong(&isNumber, 0);
    return isNumber ? QString::number(value) : QString();
}

// The values on xprop's line: after "window id #" for windows, after "="
// for numbers.
QStringList propertyValues(const ToolResult& xprop) {
    // From "_NET_FRAME_EXTENTS(CARDINAL) = 1, 1, 24, 4" come four values, still with the blanks
    // around them; decimalId() trims those of window ids.
    const QString windows = QStringLiteral("window id #");
    qsizetype start = xprop.output.indexOf(windows);
    if (start >= 0)
        start += windows.size();
    else if ((start = xprop.output.indexOf('=')) >= 0)
        ++start;
    // For a property that is not set xprop prints a line with neither marker, which gives an empty
    // list just as a failed run does.
    if (!xprop.succeeded || start < 0)
        return {};
    return xprop.output.mid(start).split(',', Qt::SkipEmptyParts);
}

std::optional<int> xwininfoValue(const QString& output, const QString& label) {
    // The label must open its line, after blanks only, and its colon must follow it. The minus
    // sign is allowed because a window may lie partly left of the screen or above it.
    const QRegularExpression line("^\\s*" + QRegularExpression::escape(label) + ":\\s+(-?\\d+)",
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(output);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toInt();
}

QString outputName(const XSession& session) {
    const ToolResult listed = runTool(session, "xrandr", {});
    // The blank before "connected" keeps out the outputs listed as "disconnected". With several
    // connected, the first one listed is taken.
    const QRegularExpression connected("^(\\S+) connected", QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = connected.match(listed.output);
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace

// xdotool's search fails when nothing matches, and its empty output gives an empty list, so no
// window and a failed search look the same here.
QStringList mappedWindowsOf(const XSession& session, qint64 pid) {
    const XdotoolResult found =
        runXdotool(session, {"search", "--onlyvisible", "--pid", QString::number(pid)});
    return found.output.split('\n', Qt::SkipEmptyParts);
}

bool isMapped(const XSession& session, const QString& window) {
    const ToolResult info = runTool(session, "xwininfo", {"-id", window});
    // IsViewable means that the window and all its ancestors are mapped. For a window that is gone
    // xwininfo fails, and the answer is false.
    return info.succeeded && info.output.contains(QStringLiteral("Map State: IsViewable"));
}

std::optional<QRect> frameGeometry(const XSession& session, const QString& window) {
    const ToolResult info = runTool(session, "xwininfo", {"-id", window});
    const auto x = xwininfoValue(info.output, "Absolute upper-left X");
    const auto y = xwininfoValue(info.output, "Absolute upper-left Y");
    const auto width = xwininfoValue(info.output, "Width");
    const auto height = xwininfoValue(info.output, "Height");
    // A window that has closed ends here, so callers that poll get no geometry and not a wrong
    // one.
    if (!info.succeeded || !x || !y || !width || !height)
        return std::nullopt;
    const QStringList extents =
        propertyValues(runTool(session, "xprop", {"-id", window, "_NET_FRAME_EXTENTS"}));
    // Worked example: a client area at 1473,138 of 694x452 with extents 1, 1, 24, 4 gives the
    // frame 1472,114 of 696x480.
    QRect frame(*x, *y, *width, *height);
    // The property lists left, right, top, bottom, but adjust() takes left, top, right, bottom,
    // hence the indexes 0, 2, 1, 3.
    if (extents.size() == 4) // left, right, top, bottom
        frame.adjust(-extents[0].toInt(), -extents[2].toInt(), extents[1].toInt(),
                     extents[3].toInt());
    return frame;
}

QStringList stackingOrder(const XSession& session) {
    QStringList windows;
    // The ids are turned into decimal so that they compare equal to those xdotool gives.
    for (const QString& id :
         propertyValues(runTool(session, "xprop", {"-root", "_NET_CLIENT_LIST_STACKING"})))
        windows << decimalId(id);
    return windows;
}

QString activeWindow(const XSession& session) {
    const QStringList values =
        propertyValues(runTool(session, "xprop", {"-root", "_NET_ACTIVE_WINDOW"}));
    return values.isEmpty() ? QString() : decimalId(values.first());
}

bool resizeScreen(const XSession& session, QSize size, QString* error) {
    const QString output = outputName(session);
    if (output.isEmpty()) {
        *error = "xrandr names no connected output";
        return false;
    }
    // The mode is named after its size. For 1024x768 the numbers after the 60 are 1024 1025 1026
    // 1027 and 768 769 770 771, rising by one each time.
    const QString mode = QString("%1x%2").arg(size.width()).arg(size.height());
    // Xvfb knows only the mode it started with; a new one needs only its size.
    const QStringList timings{mode,
                              "60",
                              QString::number(size.width()),
                              QString::number(size.width() + 1),
                              QString::number(size.width() + 2),
                              QString::number(size.width() + 3),
                              QString::number(size.height()),
                              QString::number(size.height() + 1),
                              QString::number(size.height() + 2),
                              QString::number(size.height() + 3)};
    runTool(session, "xrandr", QStringList{"--newmode"} + timings); // fails if it exists
    // This result is ignored too, as the mode may already belong to the output; only the last
    // command decides success.
    runTool(session, "xrandr", {"--addmode", output, mode});
    // --fb gives the whole X screen the size of the mode, so no area is left outside the output.
    const ToolResult set =
        runTool(session, "xrandr", {"--output", output, "--mode", mode, "--fb", mode});
    if (!set.succeeded)
        *error = "xrandr could not set " + mode + ": " + set.error;
    return set.succeeded;
}

bool rollUp(const XSession& session, const QString& window) {
    // With -i wmctrl takes the window as a numeric id and not as a title. Success means only that
    // the request was sent, so the effect has to be waited for.
    return runTool(session, "wmctrl", {"-i", "-r", window, "-b", "add,shaded"}).succeeded;
}

bool setMaximised(const XSession& session, const QString& window, bool maximised) {
    // Both directions go in one request, so the window is not left maximised in one of them
    // between two commands.
    const QString change = maximised ? "add" : "remove";
    return runTool(session, "wmctrl",
                   {"-i", "-r", window, "-b", change + ",maximized_vert,maximized_horz"})
        .succeeded;
}

bool turnOff(const XSession& session, const QString& output) {
    // This returns once xrandr is done; the manager and the program move their windows afterwards,
    // so callers must poll for the new place.
    return runTool(session, "xrandr", {"--output", output, "--off"}).succeeded;
}

PropertyWatch::PropertyWatch(const XSession& session, const QString& window,
                             const QString& property)
    : spy_(new QProcess) {
    // The constructor does not wait for xprop, so a change made before it is up and watching is
    // not listed by itself.
    spy_->setProcessEnvironment(session.environment());
    endWithTheTest(*spy_);
    spy_->start("xprop", {"-spy", "-id", window, property});
}

PropertyWatch::~PropertyWatch() {
    // With -spy xprop keeps running, so it is stopped before its QProcess is deleted.
    stopProcess(*spy_);
    delete spy_;
}

QStringList PropertyWatch::valuesSoFar() {
    // A wait of 0 ms takes in what has already arrived, without blocking and without needing an
    // event loop.
    spy_->waitForReadyRead(0);
    // Only whole lines are taken; a line half received stays in the buffer for the next call.
    // values_ keeps growing, so each call returns the full list from the start.
    while (spy_->canReadLine())
        values_ << QString::fromLocal8Bit(spy_->readLine()).trimmed();
    return values_;
}

} // namespace planibus::e2e
