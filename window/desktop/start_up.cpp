// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/desktop/start_up.h"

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
// moment afterwards its frame is brought to the stored place and size. Only a
// restore from a maximised window the desktop has shown counts: some desktops
// (GNOME's on X11) tell a new window first that it is not maximised, then
// maximise it, and a move or resize at that point would undo the maximising.
class FirstRestore final : public QObject {
public:
    explicit FirstRestore(QWidget& mainWindow)
        : QObject(&mainWindow), window_(mainWindow), sizeAtStart_(mainWindow.size()) {
        mainWindow.installEventFilter(this);
        settled_.setSingleShot(true);
        settled_.setInterval(settleMs);
        connect(&settled_, &QTimer::timeout, this, [this] {
            // The desktop may tell the new frame only after its last move.
            keepInPlace();
            deleteLater();
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_) {
            switch (event->type()) {
            case QEvent::WindowStateChange:
                stateChanged();
                break;
            case QEvent::Move:
            case QEvent::Resize:
                geometryChanged();
                break;
            default:
                break;
            }
        }
        return false;
    }

private:
    static constexpr int settleMs = 500;
    enum class Phase { notYetMaximised, maximised, settling };

    bool isRestored() const { return window_.windowState() == Qt::WindowNoState; }

    // Maximised by the desktop: shown at a size other than the one it was given.
    bool isShownMaximised() const {
        return window_.isMaximized() && window_.isVisible() && window_.size() != sizeAtStart_;
    }

    // A restore the desktop has carried out: not maximised, and no longer at
    // the maximised size (metacity tells a maximised window now and then,
    // for a moment, that it is not).
    bool isRestoredByTheDesktop() const { return isRestored() && window_.size() != maximisedSize_; }

    void enterMaximised() {
        phase_ = Phase::maximised;
        maximisedSize_ = window_.size();
    }

    // The desktop tells the maximised size and the maximised state in either
    // order (mutter, when the window was mapped before its controls were made,
    // tells the size first): maximised once both are told.
    void stateChanged() {
        if (phase_ == Phase::notYetMaximised && isShownMaximised())
            enterMaximised();
        else if (phase_ == Phase::maximised && window_.isMaximized())
            maximisedSize_ = window_.size();
        else if (phase_ == Phase::maximised && isRestoredByTheDesktop())
            startSettling();
        else if (phase_ == Phase::settling && window_.isMaximized()) {
            settled_.stop(); // maximised again before it settled
            enterMaximised();
        }
    }

    void geometryChanged() {
        if (phase_ == Phase::notYetMaximised && isShownMaximised())
            enterMaximised();
        else if (phase_ == Phase::maximised && isRestoredByTheDesktop())
            startSettling();
        else if (phase_ == Phase::settling)
            keepInPlace();
    }

    void startSettling() {
        phase_ = Phase::settling;
        placeRestored(window_);
        settled_.start();
    }

    void keepInPlace() {
        if (isRestored() && window_.frameGeometry() != restoredFrame)
            placeRestored(window_);
    }

    QWidget& window_;
    const QSize sizeAtStart_;
    QSize maximisedSize_;
    Phase phase_ = Phase::notYetMaximised;
    QTimer settled_;
};

} // namespace

void showAtStart(QWidget& mainWindow) {
    placeRestored(mainWindow);
    new FirstRestore(mainWindow); // after placeRestored, to know the size given
    mainWindow.showMaximized();
}

} // namespace planibus::window
