#include "start_up.h"

#include "layout.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace planibus::window {

namespace {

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

// Corrects the restored size once, when the window is first restored.
class FirstRestore final : public QObject {
public:
    explicit FirstRestore(QWidget& mainWindow) : QObject(&mainWindow), window_(mainWindow) {
        mainWindow.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::WindowStateChange &&
            window_.windowState() == Qt::WindowNoState) {
            placeRestored(window_);
            deleteLater();
        }
        return false;
    }

private:
    QWidget& window_;
};

} // namespace

void useWholeNumberScaling() {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

void showAtStart(QWidget& mainWindow) {
    placeRestored(mainWindow);
    new FirstRestore(mainWindow);
    mainWindow.showMaximized();
}

} // namespace planibus::window
