// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/desktop/taps_leave.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <qpa/qwindowsysteminterface.h>

namespace planibus::window {

namespace {

using Delivery = QWindowSystemInterface::SynchronousDelivery;

bool fromATap(const QMouseEvent& event) {
    return event.source() == Qt::MouseEventSynthesizedByQt;
}

} // namespace

TapsLeave::TapsLeave() {
    QCoreApplication::instance()->installEventFilter(this);
}

TapsLeave::~TapsLeave() {
    if (auto* application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

bool TapsLeave::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonRelease && type != QEvent::MouseMove)
        return false;
    // Widgets get the mouse after their window; the window's event is the one.
    auto* window = qobject_cast<QWindow*>(watched);
    if (!window)
        return false;
    const auto& mouse = static_cast<const QMouseEvent&>(*event);
    if (type == QEvent::MouseButtonRelease && fromATap(mouse))
        leaveAfterTap(*window);
    else if (type == QEvent::MouseMove && !fromATap(mouse) && left_ == window) {
        left_ = nullptr;
        QWindowSystemInterface::handleEnterEvent<Delivery>(window, mouse.position(),
                                                           mouse.globalPosition());
    }
    return false;
}

void TapsLeave::leaveAfterTap(QWindow& window) {
    // Queued, so that the button has taken the click (and may have opened a
    // box) before it is left.
    QMetaObject::invokeMethod(
        &window,
        [this, tapped = QPointer<QWindow>(&window)] {
            if (!tapped)
                return;
            left_ = tapped;
            QWindowSystemInterface::handleLeaveEvent<Delivery>(tapped);
        },
        Qt::QueuedConnection);
}

} // namespace planibus::window
