// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktop_connection.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace planibus::app {

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
QList<HeldMessage> held;

// Names the displays the program was told to use, as "DISPLAY=:1".
QByteArray namedDisplays() {
    QByteArrayList named;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const QByteArray value = qgetenv(variable);
        if (!value.isEmpty())
            named << QByteArray(variable) + '=' + value;
    }
    return named.join(", ");
}

void giveUp() {
    std::fprintf(stderr,
                 "planibus : impossible de joindre le bureau graphique (%s) ; "
                 "lancez Planibus depuis une session graphique.\n",
                 namedDisplays().constData());
    // Qt is half set up: nothing of it is run on the way out.
    std::_Exit(1);
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg)
        giveUp();
    held.append({type, QByteArray(context.category), text});
}

} // namespace

DesktopConnectionGuard::DesktopConnectionGuard() {
    previousHandler = qInstallMessageHandler(holdMessage);
}

DesktopConnectionGuard::~DesktopConnectionGuard() {
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : std::exchange(held, {})) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
}

} // namespace planibus::app
