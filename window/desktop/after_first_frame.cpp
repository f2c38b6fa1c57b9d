// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/desktop/after_first_frame.h"

#include <QEvent>
#include <QWindow>

namespace planibus::window {

namespace {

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
