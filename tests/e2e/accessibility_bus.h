// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <optional>

namespace planibus::e2e {

class DescriptionListener;

// What a screen reader sees: a private session bus (dbus-daemon), on which
// the desktop's accessibility bus (at-spi2-core) starts when asked for, and
// the program's controls read over it (AT-SPI), as a screen reader reads them.
class AccessibilityBus {
public:
    AccessibilityBus();
    AccessibilityBus(const AccessibilityBus&) = delete;
    AccessibilityBus& operator=(const AccessibilityBus&) = delete;
    ~AccessibilityBus();

    // The first of dbus-daemon and at-spi-bus-launcher that cannot be found, or empty.
    static QString missingTool();

    // Starts the session bus. On failure returns false and tells why in `error`.
    bool start(QString* error);
    void stop();

    // `base` with what a Qt program needs to show itself on this bus.
    QProcessEnvironment environment(QProcessEnvironment base) const;

    // An object of the program as AT-SPI tells it: its role name and description.
    struct Seen {
        QString path;
        QString role;
        QString description;
    };

    // The first object named `name` in the application `application`, waiting
    // up to `timeoutMs` for the program to show itself on the bus.
    std::optional<Seen> find(const QString& application, const QString& name, int timeoutMs) const;

    // Asks the desktop's registry to pass on description changes, as a screen
    // reader does, and hears them from then on. Starts the accessibility bus
    // if need be.
    bool listenToDescriptions(QString* error);
    // The objects whose description changed since listening began, in order.
    QStringList descriptionChanges() const;

private:
    QString accessibilityAddress() const;

    QTemporaryDir runtimeDir_;
    std::unique_ptr<DescriptionListener> listener_;
    QProcess daemon_;
    QString address_;
};

} // namespace planibus::e2e
