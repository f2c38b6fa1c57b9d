// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/e2e/x_session.h"

#include "tests/e2e/xdotool.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace planibus::e2e {

namespace {

// Each wait gets this limit afresh: the server has 5 s to launch and 5 s more to print its display
// number, and the bus likewise.
constexpr int startTimeoutMs = 5000;
constexpr int pollIntervalMs = 50;

// Large enough for the whole layout (965 x 573) and the window's frame, at the
// 96 dots per inch the layout was designed for, so nothing is scaled. Each
// server writes the display it found free on standard output.
const QStringList xvfbCommand{
    "Xvfb", "-displayfd", "1",         "-screen", "0",        "1280x1024x24",
    "-dpi", "96",         "-nolisten", "tcp",     "-noreset",
};
const QStringList xorgArguments{
    "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-novtswitch", "-sharevts",
};
// Xorg loads this as a module, so it is looked up by its path and not on PATH like the programs.
constexpr char dummyDriver[] = "/usr/lib/xorg/modules/drivers/dummy_drv.so";

// The known window managers: one command a line, named by its first word.
QList<WindowManager> knownWindowManagers() {
    // A file that cannot be read only gives a warning and an empty list, so chosenWindowManager()
    // then finds no name at all.
    QFile file(QStringLiteral(PLANIBUS_WINDOW_MANAGERS_FILE));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning("cannot read %s", PLANIBUS_WINDOW_MANAGERS_FILE);
        return {};
    }
    QList<WindowManager> managers;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        // Skipping blank lines also guarantees that command.first() below has a word to return.
        if (line.isEmpty() || line.startsWith('#')) {
            continue;
        }
        // Words are split at spaces with no quoting, so an argument cannot hold a space. A line
        // "wm --flag" gives the name "wm" and the command {"wm", "--flag"}.
        const QStringList command = line.split(' ', Qt::SkipEmptyParts);
        managers.append({command.first(), command});
    }
    return managers;
}

// The first line `process` writes on its standard output, once it has.
QString readLine(QProcess& process, QDeadlineTimer deadline) {
    // The line may arrive in pieces, so output is gathered until a newline shows.
    QByteArray output;
    while (!output.contains('\n') && !deadline.hasExpired()) {
        if (process.state() == QProcess::NotRunning) {
            break;
        }
        process.waitForReadyRead(int(deadline.remainingTime()));
        output += process.readAllStandardOutput();
    }
    // After a timeout or an early end this is whatever came, perhaps nothing. startServer()
    // refuses anything but a number, startBus() an empty string.
    return QString::fromLatin1(output).trimmed();
}

} // namespace

std::optional<WindowManager> chosenWindowManager() {
    // The default applies only when the variable is unset; one set to an empty string matches no
    // manager.
    const QString name = qEnvironmentVariable("PLANIBUS_E2E_WM", "openbox");
    for (const WindowManager& known : knownWindowManagers()) {
        if (known.name == name) {
            return known;
        }
    }
    return std::nullopt;
}

void endWithTheTest(QProcess& process) {
    // The modifier runs in the child between fork and exec, so this must be called before start().
    // Linux ties the signal to the thread that started the child, which must therefore last as
    // long as the process is needed.
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

void stopProcess(QProcess& process) {
    // This also covers a process that was never started, so stop() can follow a start that failed
    // halfway, or an earlier stop().
    if (process.state() == QProcess::NotRunning) {
        return;
    }
    process.terminate();
    // At worst the call blocks for 3 s: 2 s after the polite request and 1 s after the kill.
    if (!process.waitForFinished(2000)) {
        process.kill();
        process.waitForFinished(1000);
    }
}

XSession::~XSession() {
    // Members are destroyed after this body, settings_ first, so the manager has to be stopped
    // here, before its settings folder is removed.
    stop();
}

QString XSession::missingTool() const {
    // value(0) gives an empty string for a manager without a command, and the loop skips it;
    // startChosenSession() reports a manager without a name.
    const QString manager = windowManager_.command.value(0);
    for (const QString& tool :
         {serverCommand().first(), manager, QString("dbus-daemon"), QString("xdotool"),
          QString("xwininfo"), QString("xprop"), QString("xrandr")}) {
        if (!tool.isEmpty() && QStandardPaths::findExecutable(tool).isEmpty()) {
            return tool;
        }
    }
    if (screens_ == Screens::laptopAndProjector && !QFile::exists(dummyDriver))
        return "Xorg's dummy driver (xserver-xorg-video-dummy)";
    if (screens_ == Screens::laptopAndProjector && ::geteuid() != 0)
        return "a root user for Xorg (its wrapper lets only a console user run it)";
    return {};
}

QStringList XSession::serverCommand() const {
    // The program comes first and its arguments after it: missingTool() looks up the first item
    // and startServer() splits the list there.
    if (screens_ == Screens::one)
        return xvfbCommand;
    // The server's log goes beside the window manager's settings.
    return QStringList{"Xorg", "-config", QStringLiteral(PLANIBUS_TWO_SCREENS_XORG_CONF),
                       "-logfile", settings_.filePath("xorg.log")} +
           xorgArguments;
}

bool XSession::start(QString* error) {
    // The order is fixed: the bus and the manager need the display the server found, and the
    // manager needs the bus address. The first step that fails has already filled `error`, which
    // must not be null.
    if (startServer(error) && startBus(error) && startWindowManager(error)) {
        return true;
    }
    // This also clears display_, so isRunning() is false after a failed start even if the server
    // itself came up.
    stop();
    return false;
}

void XSession::stop() {
    // The processes stop in the reverse order of their start, so the manager does not lose its
    // display or its bus while it is still running.
    stopProcess(windowManagerProcess_);
    stopProcess(bus_);
    stopProcess(server_);
    display_.clear();
    busAddress_.clear();
}

QProcessEnvironment XSession::environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display_);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    // Toolkits that prefer Wayland would otherwise open their windows on the desktop the test was
    // started from.
    environment.remove("WAYLAND_DISPLAY");
    return environment;
}

bool XSession::startServer(QString* error) {
    endWithTheTest(server_);
    const QStringList command = serverCommand();
    // The server keeps the test's own environment, as environment() has no display to offer yet.
    server_.start(command.first(), command.mid(1));
    if (!server_.waitForStarted(startTimeoutMs)) {
        *error = command.first() + " did not start: " + server_.errorString();
        return false;
    }
    const QString number = readLine(server_, QDeadlineTimer(startTimeoutMs));
    bool isNumber = false;
    // Only the check matters here, the text itself is kept: "99" becomes the display ":99". An
    // empty text after a timeout fails here too.
    number.toInt(&isNumber);
    if (!isNumber) {
        *error = command.first() + " gave no display number within 5 s; it said: " +
                 QString::fromLocal8Bit(server_.readAllStandardError());
        return false;
    }
    // From here on isRunning() is true and environment() is usable, although the bus and the
    // manager have yet to start.
    display_ = ":" + number;
    return true;
}

// The services the bus starts (xfwm4's settings daemon) get its environment.
bool XSession::startBus(QString* error) {
    if (!settings_.isValid()) {
        *error = "no folder for the window manager's settings: " + settings_.errorString();
        return false;
    }
    QProcessEnvironment environment = this->environment();
    environment.insert("XDG_CONFIG_HOME", settings_.path());
    endWithTheTest(bus_);
    bus_.setProcessEnvironment(environment);
    // With --nofork the daemon stays the process bus_ holds, so stopProcess() reaches it. The
    // address goes to standard output, where readLine() waits for it.
    bus_.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
    if (!bus_.waitForStarted(startTimeoutMs)) {
        *error = "dbus-daemon did not start: " + bus_.errorString();
        return false;
    }
    busAddress_ = readLine(bus_, QDeadlineTimer(startTimeoutMs));
    if (busAddress_.isEmpty()) {
        *error = "dbus-daemon gave no address within 5 s";
        return false;
    }
    return true;
}

bool XSession::startWindowManager(QString* error) {
    QProcess& manager = windowManagerProcess_;
    const QString& name = windowManager_.name;
    endWithTheTest(manager);
    QProcessEnvironment environment = this->environment();
    // environment() does not carry the bus address, so it is added here for the manager.
    environment.insert("DBUS_SESSION_BUS_ADDRESS", busAddress_);
    environment.insert("XDG_CONFIG_HOME", settings_.path());
    manager.setProcessEnvironment(environment);
    manager.start(windowManager_.command.first(), windowManager_.command.mid(1));
    if (!manager.waitForStarted(startTimeoutMs)) {
        *error = name + " did not start: " + manager.errorString();
        return false;
    }
    // The desktop count is only known once the manager has taken the screen.
    const QDeadlineTimer deadline(startTimeoutMs);
    while (!deadline.hasExpired()) {
        // This is checked before each probe, so a manager that dies is reported at once with its
        // own message and not as a timeout.
        if (manager.state() == QProcess::NotRunning) {
            *error =
                name + " ended at once: " + QString::fromLocal8Bit(manager.readAllStandardError());
            return false;
        }
        // A probe can itself last 3 s, so one begun 4.9 s into the wait may end at about 7.9 s.
        if (runXdotool(*this, {"get_num_desktops"}).succeeded) {
            return true;
        }
        QThread::msleep(pollIntervalMs);
    }
    *error = name + " did not manage the display within 5 s";
    return false;
}

std::optional<WindowManager> openboxSendingToScreen(const QTemporaryDir& folder) {
    QFile defaults(QStringLiteral("/etc/xdg/openbox/rc.xml"));
    QFile binding(QStringLiteral(PLANIBUS_OPENBOX_SEND_TO_SCREEN));
    QFile settings(folder.filePath(QStringLiteral("openbox.xml")));
    // The command returned below names a file in this folder, so the folder must outlive the
    // session that runs it.
    if (!folder.isValid() || !defaults.open(QIODevice::ReadOnly) ||
        !binding.open(QIODevice::ReadOnly) || !settings.open(QIODevice::WriteOnly))
        return std::nullopt;
    QByteArray rc = defaults.readAll();
    // The binding goes right after the opening tag, inside the keyboard section, and the default
    // bindings stay.
    rc.replace("<keyboard>", "<keyboard>\n" + binding.readAll());
    settings.write(rc);
    // `settings` is closed on return, so its text is written out before a caller can run the
    // command.
    return WindowManager{"openbox",
                         {"openbox", "--sm-disable", "--config-file", settings.fileName()}};
}

QString startChosenSession(XSession& session) {
    QString error;
    // When a tool is missing the session is not started and the error stays empty; the caller
    // learns of it from missingTool().
    if (session.windowManager().name.isEmpty()) {
        error = "PLANIBUS_E2E_WM names no window manager this test knows: " +
                qEnvironmentVariable("PLANIBUS_E2E_WM");
    } else if (session.missingTool().isEmpty()) {
        session.start(&error);
    }
    return error;
}

void showThisProcessOn(const XSession& session) {
    // Qt reads these variables when the application object is created, so this has to be called
    // before that.
    if (session.isRunning()) {
        qputenv("DISPLAY", session.display().toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

} // namespace planibus::e2e
