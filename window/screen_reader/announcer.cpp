// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/screen_reader/announcer.h"

#include "window/desktop/pointer_crossings.h"

namespace planibus::window {

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void Announcer::say(const QString& text) {
    // Hidden first, so that showing it again is news even for the same text;
    // the name is in place before it shows.
    hide();
    setAccessibleName(text);
    // Empty and transparent for the mouse, it is never under the pointer:
    // Qt need not ask the X server where the pointer is.
    if (QWidget* window = parentWidget())
        PointerCrossings::showWithoutAsking(*window, *this);
    else
        show();
}

} // namespace planibus::window
