// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/e2e/xdotool.h"

#include "tests/e2e/x_session.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

namespace planibus::e2e {

namespace {

constexpr int commandTimeoutMs = 3000;
// The pause between two searches in waitForWindows().
constexpr int pollIntervalMs = 100;

// Reads NAME=value lines as xdotool's --shell option prints them.
std::optional<int> shellValue(const QString& output, const QString& name) {
    // The name goes into the pattern unescaped, so it must be a plain word like X or WIDTH. As the
    // whole line has to match, "X=1473" gives 1473 and a line that merely contains it gives
    // nothing.
    const QRegularExpression line("^" + name + "=(-?\\d+)$", QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(output);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    return match.captured(1).toInt();
}

QStringList lines(const QString& output) {
    return output.split('\n', Qt::SkipEmptyParts);
}

QStringList visibleWindows(const XSession& session, const QString& titlePattern) {
    const XdotoolResult found =
        runXdotool(session, {"search", "--onlyvisible", "--name", titlePattern});
    // xdotool's search also fails when nothing matches, so an empty list can mean either.
    return found.succeeded ? lines(found.output) : QStringList{};
}

QString windowTitle(const XSession& session, const QString& window) {
    QString title = runXdotool(session, {"getwindowname", window}).output;
    // Only the one newline xdotool adds is cut; blanks that belong to the title stay, since
    // windowsTitled() compares it exactly.
    if (title.endsWith('\n')) {
        title.chop(1);
    }
    return title;
}

// xdotool matches titles ignoring case, so each match is read back.
QStringList windowsTitled(const XSession& session, const QString& title) {
    QStringList windows;
    for (const QString& window :
         visibleWindows(session, "^" + QRegularExpression::escape(title) + "$")) {
        // This drops a window titled "Planibus" when "PLANIBUS" is asked for, and one that closed
        // since the search, whose title can no longer be read.
        if (windowTitle(session, window) == title) {
            windows << window;
        }
    }
    return windows;
}

} // namespace

XdotoolResult runXdotool(const XSession& session, const QStringList& arguments) {
    QProcess xdotool;
    xdotool.setProcessEnvironment(session.environment());
    endWithTheTest(xdotool);
    xdotool.start("xdotool", arguments);
    XdotoolResult result;
    // The limit also ends an xdotool command whose --sync would wait forever.
    if (!xdotool.waitForFinished(commandTimeoutMs)) {
        stopProcess(xdotool);
        result.error = "xdotool " + arguments.join(' ') + " did not finish within 3 s";
        return result;
    }
    result.output = QString::fromLocal8Bit(xdotool.readAllStandardOutput());
    result.error = QString::fromLocal8Bit(xdotool.readAllStandardError());
    result.succeeded = xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
    return result;
}

QStringList waitForWindows(const XSession& session, const QString& title, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    // The search runs at least once, even with a timeout of 0. It returns on the first match, so
    // windows that open later are not in the list.
    do {
        QStringList windows = windowsTitled(session, title);
        if (!windows.isEmpty()) {
            return windows;
        }
        QThread::msleep(pollIntervalMs);
    } while (!deadline.hasExpired());
    return {};
}

QStringList windowsOfClass(const XSession& session, const QString& windowClass) {
    // Unlike the searches by title, this one has no --onlyvisible, so unmapped windows are found
    // as well.
    const XdotoolResult found = runXdotool(
        session, {"search", "--class", "^" + QRegularExpression::escape(windowClass) + "$"});
    return found.succeeded ? lines(found.output) : QStringList{};
}

QStringList visibleWindowTitles(const XSession& session) {
    QStringList titles;
    // The pattern "." needs one character, so windows with an empty title are left out.
    for (const QString& window : visibleWindows(session, ".")) {
        titles << "\"" + windowTitle(session, window) + "\"";
    }
    return titles;
}

// This really moves the pointer to the window's corner, so a caller that wants it elsewhere has to
// move it afterwards, as clickAt() does.
std::optional<QPoint> clientOrigin(const XSession& session, const QString& window) {
    // getwindowgeometry adds the client's offset in its frame twice under a
    // reparenting manager; moving the pointer to the window's own (0, 0) and
    // reading it back is exact.
    const XdotoolResult moved = runXdotool(session, {"mousemove", "--window", window, "--sync", "0",
                                                     "0", "getmouselocation", "--shell"});
    // The move and the reading are one xdotool run, so the position is read right after the
    // pointer has arrived.
    const std::optional<int> x = shellValue(moved.output, "X");
    const std::optional<int> y = shellValue(moved.output, "Y");
    if (!moved.succeeded || !x || !y) {
        return std::nullopt;
    }
    return QPoint(*x, *y);
}

std::optional<QSize> clientSize(const XSession& session, const QString& window) {
    // The frame offset spoils only the position in this output, so the size can be used as it is.
    const XdotoolResult geometry = runXdotool(session, {"getwindowgeometry", "--shell", window});
    const std::optional<int> width = shellValue(geometry.output, "WIDTH");
    const std::optional<int> height = shellValue(geometry.output, "HEIGHT");
    if (!geometry.succeeded || !width || !height) {
        return std::nullopt;
    }
    return QSize(*width, *height);
}

// xdotool's --sync waits for the pointer to move, and so forever when it is
// already there.
QStringList moveTo(const XSession& session, QPoint screenPoint) {
    const XdotoolResult now = runXdotool(session, {"getmouselocation", "--shell"});
    // A position that could not be read compares unequal to any number, so the pointer then counts
    // as elsewhere and --sync is used.
    const bool there = shellValue(now.output, "X") == screenPoint.x() &&
                       shellValue(now.output, "Y") == screenPoint.y();
    QStringList arguments{"mousemove"};
    if (!there)
        arguments << "--sync";
    // The arguments are returned and not run, so that clickAt() can chain a click to them. For
    // (640, 512) they are "mousemove --sync 640 512", without --sync if the pointer is there.
    return arguments << QString::number(screenPoint.x()) << QString::number(screenPoint.y());
}

bool movePointer(const XSession& session, QPoint screenPoint) {
    return runXdotool(session, moveTo(session, screenPoint)).succeeded;
}

bool clickAt(const XSession& session, QPoint screenPoint) {
    // One run does both, so the click comes only after the pointer has moved. Button 1 is the left
    // one; success says that the click was sent, not that a window reacted to it.
    return runXdotool(session, moveTo(session, screenPoint) << "click"
                                                            << "1")
        .succeeded;
}

} // namespace planibus::e2e
