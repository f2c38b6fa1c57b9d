// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>

namespace planibus::e2e {

// The window manager an X session runs, chosen by name: openbox, xfwm4,
// kwin_x11, metacity or mutter (GNOME's, on X11).
struct WindowManager {
    QString name;
    QStringList command; // the program and its arguments
};

// The one named in PLANIBUS_E2E_WM, openbox when it is unset; nothing for a
// name it does not know.
std::optional<WindowManager> chosenWindowManager();

// openbox with its default settings and its own move to the next screen
// bound to Super+Shift+Right, the settings written into `folder`; nothing if
// they cannot be.
std::optional<WindowManager> openboxSendingToScreen(const QTemporaryDir& folder);

// The screens an X session shows: one (Xvfb, 1280 x 1024), or a laptop, the
// primary screen, with a projector to its right (Xorg's dummy driver, as
// two_screens.xorg.conf sets them up; it runs as root only).
enum class Screens { one, laptopAndProjector };

// A private X display (Xvfb) with a window manager on a session bus of its
// own, as on any desktop (xfwm4 reads its settings over it), all started and
// stopped by process id. Without a window manager a window is neither
// maximised nor focused, so the program would not show its real start.
class XSession {
public:
    explicit XSession(WindowManager windowManager, Screens screens = Screens::one)
        : windowManager_(std::move(windowManager)), screens_(screens) {}
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;
    ~XSession();

    // The first of the X server, the window manager, dbus-daemon, xdotool and
    // the X tools that read windows and set the screens that cannot be found,
    // or empty; on two screens, also why Xorg cannot run here.
    QString missingTool() const;
    const WindowManager& windowManager() const { return windowManager_; }

    // Starts the server on a free display, then the bus and the window manager. On failure
    // returns false, stops what was started and tells why in `error`.
    bool start(QString* error);
    void stop();

    bool isRunning() const { return !display_.isEmpty(); }
    QString display() const { return display_; }

    // The environment a program needs to show its windows on this display.
    QProcessEnvironment environment() const;

private:
    bool startServer(QString* error);
    QStringList serverCommand() const;
    bool startBus(QString* error);
    bool startWindowManager(QString* error);

    WindowManager windowManager_;
    Screens screens_;
    QProcess server_;
    QProcess bus_;
    QProcess windowManagerProcess_;
    QString display_;
    QString busAddress_;
    QTemporaryDir settings_; // the window manager's, which it may write
};

// Starts `session`, made with chosenWindowManager()'s choice, when its tools
// are there. Returns why it did not start, or nothing.
QString startChosenSession(XSession& session);

// Points this process's windows at the session's display (xcb), or, when it
// does not run, at the offscreen platform, only to report the skip or the
// failure.
void showThisProcessOn(const XSession& session);

// Makes `process` end with the test process, even if the test crashes, so no
// server or program is ever left running.
void endWithTheTest(QProcess& process);

// Asks `process` to end, then kills it if it does not within a few seconds.
void stopProcess(QProcess& process);

} // namespace planibus::e2e
