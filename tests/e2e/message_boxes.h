// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QString>

namespace planibus::e2e {

class XSession;

// What the window manager did with the program's message boxes, each checked
// as the pupil sees it: where its frame is, whether it is above the main
// window, whether the keyboard reaches it.
class MessageBoxWatch {
public:
    MessageBoxWatch(const XSession& session, qint64 pid, QString mainWindow)
        : session_(session), pid_(pid), mainWindow_(std::move(mainWindow)) {}

    // The box up now, waiting up to `timeoutMs` for one; empty if none.
    QString waitForBox(int timeoutMs) const;
    bool waitUntilGone(const QString& box, int timeoutMs) const;
    bool waitUntilMapped(const QString& box, int timeoutMs) const;

    // Empty once the box's frame lies wholly on `screen` with its centre
    // within 3 pixels of the screen's, waiting up to `timeoutMs` for it;
    // otherwise where the frame is.
    QString centringProblem(const QString& box, QRect screen, int timeoutMs) const;

    // Empty once the box is mapped and stacked above the main window.
    QString onTopProblem(const QString& box, int timeoutMs) const;

    // Presses Return wherever the keyboard goes now; true if that closes the box.
    bool returnClosesIt(const QString& box, int timeoutMs) const;

private:
    const XSession& session_;
    qint64 pid_;
    QString mainWindow_;
};

} // namespace planibus::e2e
