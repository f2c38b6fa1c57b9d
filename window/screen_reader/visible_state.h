// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QWidget;

namespace planibus::window {

// Qt tells screen readers that a control shown or hidden is "showing" or not,
// but never that it is "visible": a reader that first met a control while it
// was hidden keeps it as not visible once shown, and so out of the pupil's
// reach. This tells the "visible" state too whenever a watched control is
// shown or hidden, on Qt's own connection to the accessibility bus, as Qt
// would tell any other state.
class VisibleStateTeller final : public QObject {
public:
    explicit VisibleStateTeller(QObject* parent = nullptr) : QObject(parent) {}

    void watch(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace planibus::window
