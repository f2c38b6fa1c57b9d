// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QWidget>

namespace planibus::window {

// Tells screen readers a short text without showing anything or taking the
// focus: an empty, unpainted object with the notification role, shown anew
// for each text (the role: presentToAssistiveTools). Screen readers speak a
// notification as it becomes showing, whatever has the focus, where they
// ignore text changes of other objects.
class Announcer final : public QWidget {
public:
    explicit Announcer(QWidget* parent);

    // Says `text` now, even when it is the same as the last one.
    void say(const QString& text);
};

} // namespace planibus::window
