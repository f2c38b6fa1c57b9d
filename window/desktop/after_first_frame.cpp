// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/desktop/after_first_frame.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWindow>
#include <cstdlib>
#include <xcb/xcb.h>

namespace planibus::window {

namespace {

// Returns once the X server has handled every request sent so far, the
// frame's image among them: on a single processor it then draws the frame
// before the work takes the processor. Returns at once off X11.
void waitForTheXServer() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr)
        return;
    xcb_connection_t* connection = x11->connection();
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

class FirstFrame final : public QObject {
public:
    FirstFrame(QWindow& window, std::function<void()> work)
        : QObject(&window), work_(std::move(work)) {
        if (window.isExposed())
            runSoon();
        else
            window.installEventFilter(this);
    }

protected:
    // Queued while the expose is on its way to the window, so the work
    // comes once the window has painted for it.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            runSoon();
        }
        return false;
    }

private:
    void runSoon() {
        QMetaObject::invokeMethod(
            this,
            [this] {
                waitForTheXServer();
                work_();
                deleteLater();
            },
            Qt::QueuedConnection);
    }

    std::function<void()> work_;
};

} // namespace

void afterFirstFrame(QWindow& window, std::function<void()> work) {
    new FirstFrame(window, std::move(work));
}

} // namespace planibus::window
