// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/screen_reader/visible_state.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QEvent>
#include <QWidget>

namespace planibus::window {

namespace {

// Qt's bridge names its connection to the accessibility bus, and each object
// by its accessible id under one prefix.
const QString bridgeConnection = QStringLiteral("a11y");
const QString objectPathPrefix = QStringLiteral("/org/a11y/atspi/accessible/");

// Sends nothing unless assistive technology is active, the bridge's connection is up and the
// control has an accessible interface, so showing and hiding work the same without a screen
// reader.
void tellVisibleState(QWidget& control, bool visible) {
    if (!QAccessible::isActive())
        return;
    // Constructing by name looks up a connection already made under that name and opens none; if
    // there is none, the result is not connected.
    const QDBusConnection bus(bridgeConnection);
    if (!bus.isConnected())
        return;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&control);
    if (face == nullptr)
        return;
    const QString path = objectPathPrefix + QString::number(QAccessible::uniqueId(face));
    QDBusMessage signal = QDBusMessage::createSignal(
        path, QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("StateChanged"));
    // The arguments follow the order of an AT-SPI object event: state name, 1 for gained or 0 for
    // lost, an unused second number, a variant and a property map.
    signal << QStringLiteral("visible") << (visible ? 1 : 0) << 0
           << QVariant::fromValue(QDBusVariant(QVariant(0))) << QVariant::fromValue(QVariantMap());
    bus.send(signal);
}

} // namespace

void VisibleStateTeller::watch(QWidget* control) {
    control->installEventFilter(this);
}

// The cast holds because watch() takes only widgets. Returning false lets the control handle its
// own show or hide as usual.
bool VisibleStateTeller::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
        tellVisibleState(*static_cast<QWidget*>(watched), event->type() == QEvent::Show);
    return false;
}

} // namespace planibus::window
