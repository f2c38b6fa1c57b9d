// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

namespace planibus::e2e {

// A private X display (Xvfb) with a window manager (openbox), started and
// stopped by process id. Without a window manager a window is neither
// maximised nor focused, so the program would not show its real start.
class XSession {
public:
    XSession() = default;
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;
    ~XSession();

    // The first of Xvfb, openbox and xdotool that cannot be found, or empty.
    static QString missingTool();

    // Starts the server on a free display, then the window manager. On failure
    // returns false, stops what was started and tells why in `error`.
    bool start(QString* error);
    void stop();

    bool isRunning() const { return !display_.isEmpty(); }
    QString display() const { return display_; }

    // The environment a program needs to show its windows on this display.
    QProcessEnvironment environment() const;

private:
    bool startServer(QString* error);
    bool startWindowManager(QString* error);

    QProcess server_;
    QProcess windowManager_;
    QString display_;
};

// Makes `process` end with the test process, even if the test crashes, so no
// server or program is ever left running.
void endWithTheTest(QProcess& process);

// Asks `process` to end, then kills it if it does not within a few seconds.
void stopProcess(QProcess& process);

} // namespace planibus::e2e
