// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/e2e/message_boxes.h"

#include "tests/e2e/x_session.h"
#include "tests/e2e/x_windows.h"
#include "tests/e2e/xdotool.h"

#include <QDeadlineTimer>
#include <QThread>
#include <cstdlib>
#include <functional>

namespace planibus::e2e {

namespace {

// Follows a message box through its life by asking the X session again and again until a condition
// holds or time runs out. waitForBox() finds the box as a mapped window of the process other than
// the main one, and the other methods take the identifier it returns. The two problem methods
// return an empty string when all is well, and otherwise a description built from the last state
// they saw.
constexpr int pollIntervalMs = 50;
constexpr int centringTolerance = 3;

// The condition is tested before the first pause, so a timeout of 0 still gives one try.
bool waitFor(const std::function<bool()>& isDone, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    do {
        if (isDone())
            return true;
        QThread::msleep(pollIntervalMs);
    } while (!deadline.hasExpired());
    return false;
}

QString describe(const QRect& frame) {
    return QString("%1,%2 %3 x %4")
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height());
}

// Twice the centre, so odd sizes need no rounding.
QPoint doubledCentre(const QRect& r) {
    // A box at x 10 with width 5 has its centre at 12.5; doubled, that is the whole number 25.
    return QPoint(2 * r.x() + r.width(), 2 * r.y() + r.height());
}

} // namespace

QString MessageBoxWatch::waitForBox(int timeoutMs) const {
    QString box;
    waitFor(
        [&] {
            // If several other windows are mapped, the last one listed is returned.
            for (const QString& window : mappedWindowsOf(session_, pid_))
                if (window != mainWindow_)
                    box = window;
            return !box.isEmpty();
        },
        timeoutMs);
    return box;
}

bool MessageBoxWatch::waitUntilGone(const QString& box, int timeoutMs) const {
    return waitFor([&] { return !isMapped(session_, box); }, timeoutMs);
}

bool MessageBoxWatch::waitUntilMapped(const QString& box, int timeoutMs) const {
    return waitFor([&] { return isMapped(session_, box); }, timeoutMs);
}

QString MessageBoxWatch::centringProblem(const QString& box, QRect screen, int timeoutMs) const {
    std::optional<QRect> frame;
    const bool centred = waitFor(
        [&] {
            frame = frameGeometry(session_, box);
            // The geometry may not be known yet, so this counts as not centred and is tried again.
            if (!frame)
                return false;
            const QPoint off = doubledCentre(*frame) - doubledCentre(screen);
            // Both centres are doubled, so the tolerance is too: a difference of 6 here is 3
            // pixels and still passes. The frame must also lie wholly on the screen.
            return screen.contains(*frame) && std::abs(off.x()) <= 2 * centringTolerance &&
                   std::abs(off.y()) <= 2 * centringTolerance;
        },
        timeoutMs);
    if (centred)
        return {};
    if (!frame)
        return "xwininfo cannot tell where box " + box + " is";
    const QPoint off = doubledCentre(*frame) - doubledCentre(screen);
    return QString("the box's frame is at %1, its centre %2,%3 pixels off the centre of the "
                   "%4 x %5 screen")
        .arg(describe(*frame))
        .arg(off.x() / 2.0)
        .arg(off.y() / 2.0)
        .arg(screen.width())
        .arg(screen.height());
}

QString MessageBoxWatch::onTopProblem(const QString& box, int timeoutMs) const {
    QStringList stack;
    const bool onTop = waitFor(
        [&] {
            stack = stackingOrder(session_);
            // The main window must be in the list: indexOf() gives -1 for a missing one, and any
            // listed box would then seem to be above it.
            return isMapped(session_, box) && stack.contains(mainWindow_) &&
                   stack.indexOf(box) > stack.indexOf(mainWindow_);
        },
        timeoutMs);
    if (onTop)
        return {};
    // Asked again after the wait, to tell a box that has closed from one that is stacked too low.
    if (!isMapped(session_, box))
        return "the box is no longer shown";
    return QString("the box (%1) is stacked under the main window (%2): %3")
        .arg(box, mainWindow_, stack.join(' '));
}

// The key is let go only once the box is gone, as a pupil's finger leaves it
// after the box has closed: the release goes to the main window. (Qt's
// accessibility bridge holds each key event until the screen-reader registry
// answers, and loses the copy of one whose window has gone meanwhile.)
bool MessageBoxWatch::returnClosesIt(const QString& box, int timeoutMs) const {
    const bool pressed = runXdotool(session_, {"keydown", "Return"}).succeeded;
    const bool closed = pressed && waitUntilGone(box, timeoutMs);
    // Sent even if the press failed or the box stayed open, so that Return is not left held down
    // for later steps.
    const bool released = runXdotool(session_, {"keyup", "Return"}).succeeded;
    return closed && released;
}

} // namespace planibus::e2e
