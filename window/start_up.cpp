// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "start_up.h"

#include <QEvent>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace planibus::window {

namespace {

// Where the window stands when not maximised, frame included.
constexpr QRect restoredFrame{192, 114, 696, 480};

// The client size that gives the stored frame size with these frame margins.
QSize clientSizeFor(const QMargins& frame) {
    return restoredFrame.size().shrunkBy(frame);
}

void placeRestored(QWidget& mainWindow) {
    const QMargins frame =
        mainWindow.windowHandle() ? mainWindow.windowHandle()->frameMargins() : QMargins();
    mainWindow.resize(clientSizeFor(frame));
    mainWindow.move(restoredFrame.topLeft()); // a window's position includes its frame
}

// The first time the window is restored, the desktop frames it anew; for a
// moment afterwards its frame is brought to the stored place and size.
class FirstRestore final : public QObject {
public:
    explicit FirstRestore(QWidget& mainWindow) : QObject(&mainWindow), window_(mainWindow) {
        mainWindow.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_)
            return false;
        if (!settling_ && event->type() == QEvent::WindowStateChange &&
            window_.windowState() == Qt::WindowNoState)
            startSettling();
        else if (settling_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
            keepInPlace();
        return false;
    }

private:
    static constexpr int settleMs = 500;

    void startSettling() {
        settling_ = true;
        placeRestored(window_);
        QTimer::singleShot(settleMs, this, [this] {
            // The desktop may tell the new frame only after its last move.
            keepInPlace();
            deleteLater();
        });
    }

    void keepInPlace() {
        if (window_.frameGeometry() != restoredFrame)
            placeRestored(window_);
    }

    QWidget& window_;
    bool settling_ = false;
};

} // namespace

void showAtStart(QWidget& mainWindow) {
    placeRestored(mainWindow);
    new FirstRestore(mainWindow);
    mainWindow.showMaximized();
}

} // namespace planibus::window
