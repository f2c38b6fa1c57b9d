// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/desktop/pointer_crossings.h"

#include <QCursor>
#include <QtWidgets/private/qapplication_p.h>
#include <QtWidgets/private/qwidget_p.h>

namespace planibus::window {

void PointerCrossings::showWithoutAsking(QWidget& parent, QWidget& control) {
    // Qt skips the question for the children of a parent being shown.
    QWidgetData& parentData = QWidgetPrivate::get(&parent)->data;
    const bool wasInShow = parentData.in_show;
    parentData.in_show = true;
    control.setVisible(true);
    parentData.in_show = wasInShow;
}

void PointerCrossings::show(QWidget& parent, QWidget& control) {
    if (!control.isHidden())
        return;
    showWithoutAsking(parent, control);
    shown_.emplace_back(&control);
}

void PointerCrossings::tellPointer() {
    if (shown_.empty())
        return;
    const QPoint pointer = QCursor::pos();
    for (const QPointer<QWidget>& control : shown_) {
        if (control && control->isVisible() &&
            control->rect().contains(control->mapFromGlobal(pointer))) {
            // Qt's own answer to a control shown, now that it is the pointer's.
            QApplicationPrivate::instance()->sendSyntheticEnterLeave(control);
            break;
        }
    }
    shown_.clear();
}

} // namespace planibus::window
