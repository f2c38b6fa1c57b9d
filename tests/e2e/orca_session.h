// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace planibus::e2e {

class XSession;

// Debian's screen reader, Orca, in a private home: French messages and voice,
// the laptop keyboard layout (its commands on letter keys with Caps Lock as
// the Orca key), speech-dispatcher with its sound sent to ALSA's null device.
// Orca runs in its own process-id namespace, since it ends every other
// process named orca it can see. What it says is read from its debug output,
// through a terminal so that Orca writes it line by line.
class OrcaSession {
public:
    OrcaSession();
    OrcaSession(const OrcaSession&) = delete;
    OrcaSession& operator=(const OrcaSession&) = delete;
    ~OrcaSession();

    // The first of orca, unshare and speech-dispatcher that cannot be found, or empty.
    static QString missingTool();

    // Starts Orca with `environment` (the display and the session bus), and
    // waits until it has said it is on. On failure returns false and tells why.
    bool start(const QProcessEnvironment& environment, QString* error);
    void stop();

    // What Orca said so far, one utterance a line, oldest first.
    QStringList spoken() const;
    qsizetype spokenCount() const;

    // The first utterance from the `from`th on that `matches`, waiting up to
    // `timeoutMs` for it.
    std::optional<QString> waitFor(qsizetype from,
                                   const std::function<bool(const QString&)>& matches,
                                   int timeoutMs) const;

    // Orca's whole debug output, kept for whoever reads a failure.
    QString debugLogPath() const { return home_.path() + QStringLiteral("/orca-debug.log"); }

    QString settingsFolder() const { return home_.path() + QStringLiteral("/orca"); }

private:
    bool writeSettings(QString* error);
    bool openTerminal(QString* error);
    void readDebugOutput();
    void takeLines(QByteArray& pending);

    QTemporaryDir home_;
    QProcess orca_;
    int terminal_ = -1;
    int follower_ = -1;
    QString terminalName_;
    std::thread reader_;
    std::atomic<bool> reading_{false};
    mutable std::mutex mutex_;
    QStringList spoken_;
};

// Presses `key` (an xdotool key name) with the Orca key held down: one of
// Orca's own commands in its laptop layout.
bool orcaCommand(const XSession& session, const QString& key);

// Presses one key, as xdotool names it.
bool pressKey(const XSession& session, const QString& key);

// Types `text` as the user would.
bool typeText(const XSession& session, const QString& text);

} // namespace planibus::e2e
