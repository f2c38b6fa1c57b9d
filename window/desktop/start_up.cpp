// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/desktop/start_up.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace planibus::window {

namespace {

// Where the window stands when not maximised, frame included, from the
// top-left corner of the screen that holds it.
constexpr QRect restoredFrame{192, 114, 696, 480};

QRect restoredFrameOn(const QScreen& screen) {
    return restoredFrame.translated(screen.geometry().topLeft());
}

// The client size that gives the stored frame size with these frame margins.
QSize clientSizeFor(const QMargins& frame) {
    return restoredFrame.size().shrunkBy(frame);
}

void placeRestored(QWidget& mainWindow, const QScreen& screen) {
    const QMargins frame =
        mainWindow.windowHandle() ? mainWindow.windowHandle()->frameMargins() : QMargins();
    mainWindow.resize(clientSizeFor(frame));
    // A window's position includes its frame.
    mainWindow.move(restoredFrameOn(screen).topLeft());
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

    // Still told maximised, at a size other than the one it was given: some
    // desktops (mutter) tell the restored size, the one it was given, before
    // they tell it is restored.
    bool isAtAMaximisedSize() const {
        return window_.isMaximized() && window_.size() != sizeAtStart_;
    }

    void enterMaximised() {
        phase_ = Phase::maximised;
        noteMaximised();
    }

    // The desktop may move the maximised window to another screen; it is
    // restored on the one it was last maximised on.
    void noteMaximised() {
        maximisedSize_ = window_.size();
        maximisedCentre_ = window_.geometry().center();
    }

    // The desktop tells the maximised size and the maximised state in either
    // order (mutter, when the window was mapped before its controls were made,
    // tells the size first): maximised once both are told.
    void stateChanged() {
        if (phase_ == Phase::notYetMaximised && isShownMaximised())
            enterMaximised();
        else if (phase_ == Phase::maximised && isAtAMaximisedSize())
            noteMaximised();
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
        else if (phase_ == Phase::maximised && isAtAMaximisedSize())
            noteMaximised();
        else if (phase_ == Phase::maximised && isRestoredByTheDesktop())
            startSettling();
        else if (phase_ == Phase::settling)
            keepInPlace();
    }

    void startSettling() {
        phase_ = Phase::settling;
        restoredOn_ = QGuiApplication::screenAt(maximisedCentre_);
        placeRestored(window_, restoringScreen());
        settled_.start();
    }

    void keepInPlace() {
        if (isRestored() && window_.frameGeometry() != restoredFrameOn(restoringScreen()))
            placeRestored(window_, restoringScreen());
    }

    // A screen unplugged meanwhile leaves the one Qt moved the window to.
    const QScreen& restoringScreen() const {
        return restoredOn_ != nullptr ? *restoredOn_ : *window_.screen();
    }

    QWidget& window_;
    const QSize sizeAtStart_;
    QSize maximisedSize_;
    QPoint maximisedCentre_;
    QPointer<QScreen> restoredOn_;
    Phase phase_ = Phase::notYetMaximised;
    QTimer settled_;
};

} // namespace

void showAtStart(QWidget& mainWindow) {
    // Positions are the desktop's, across all screens: the window starts on
    // the primary one, wherever the others stand.
    placeRestored(mainWindow, *QGuiApplication::primaryScreen());
    new FirstRestore(mainWindow); // after placeRestored, to know the size given
    mainWindow.showMaximized();
}

} // namespace planibus::window
