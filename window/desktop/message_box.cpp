// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/desktop/message_box.h"

#include "window/desktop/kept_unrolled.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace planibus::window {

namespace {

QLabel* textLabel(QMessageBox& box) {
    return box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
}

constexpr Qt::WindowFlags boxFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                     Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// The frame the desktop drew around `widget`, or none while unknown: Qt's
// guess from the window tree can come out negative while it is being framed.
QMargins frameOf(const QWidget& widget) {
    const QMargins frame =
        widget.windowHandle() ? widget.windowHandle()->frameMargins() : QMargins();
    const bool sound =
        frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 && frame.bottom() >= 0;
    return sound ? frame : QMargins();
}

// `framed` moved into `area`, its top-left corner first where it is larger.
QRect keptWithin(QRect framed, const QRect& area) {
    framed.moveLeft(
        std::max(area.left(), std::min(framed.left(), area.right() - framed.width() + 1)));
    framed.moveTop(
        std::max(area.top(), std::min(framed.top(), area.bottom() - framed.height() + 1)));
    return framed;
}

} // namespace

MessageBox::MessageBox(const QString& text, const QString& title, QWidget& owner)
    : QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::Ok, &owner, boxFlags),
      frameEstimate_(frameOf(owner)) {
    setTextFormat(Qt::PlainText);
    setWindowModality(Qt::ApplicationModal);
    QAbstractButton* ok = button(QMessageBox::Ok);
    ok->setText(QStringLiteral("OK"));
    ok->setIcon(QIcon()); // some styles decorate standard buttons
    setDefaultButton(QMessageBox::Ok);
    setEscapeButton(QMessageBox::Ok);
    setAccessibleName(text);
    owner.installEventFilter(this);
    setScreen(owner.screen());
}

MessageBox::~MessageBox() = default;

// The box goes where its owner is: left to itself, Qt would put it on the
// screen it was made on, which may not be the one the class is looking at.
QScreen* MessageBox::ownerScreen() const {
    const QWidget* owner = parentWidget();
    return owner != nullptr ? owner->screen() : screen();
}

int MessageBox::wrapWidth() const {
    return ownerScreen()->geometry().width() / 2;
}

void MessageBox::fitText() {
    // QMessageBox wraps at its own limit (500 pixels at most); a minimum width
    // for the text, up to half the screen, makes it wrap there instead.
    if (QLabel* label = textLabel(*this)) {
        const QMargins margins = label->contentsMargins();
        const int oneLine = QFontMetrics(label->font()).horizontalAdvance(text()) + margins.left() +
                            margins.right() + std::max(0, label->indent()) + 1;
        label->setMinimumWidth(std::min(oneLine, wrapWidth()));
    }
}

void MessageBox::showEvent(QShowEvent* event) {
    fitText();
    QMessageBox::showEvent(event); // takes its fixed size from the text
    centreOnScreen(frameEstimate_);
    // Either may be moved first when a screen goes away.
    for (QWidget* moving : {static_cast<QWidget*>(this), parentWidget()}) {
        if (moving != nullptr && moving->windowHandle() != nullptr)
            connect(moving->windowHandle(), &QWindow::screenChanged, this,
                    &MessageBox::followOwnerScreen, Qt::UniqueConnection);
    }
    watchScreen(ownerScreen());
    // Rolled up to its title bar, the box would leave nothing to answer, and
    // the window it blocks takes no input.
    if (!keptUnrolled_ && windowHandle() != nullptr)
        keptUnrolled_ = std::make_unique<KeptUnrolled>(*windowHandle());
}

// Closing hides the box, and the window behind it may get the focus back
// before the handler that opened the box has gone on. Every way to close it
// (its button, Enter, Escape, the close box) hides it, and QMessageBox closes
// on its button without going through done(). A box minimised by the desktop
// is hidden too, but only for a while.
void MessageBox::hideEvent(QHideEvent* event) {
    if (!closingHold_ && !event->spontaneous())
        closingHold_ = std::make_unique<HeldFocusChanges>();
    holdOwnerFocus(false);
    QMessageBox::hideEvent(event);
}

// A click on the window behind the box would otherwise have Qt hand that
// window the keyboard itself, past the window manager, which then counts it
// as the active window.
void MessageBox::holdOwnerFocus(bool held) {
    if (QWidget* owner = parentWidget(); owner != nullptr && owner->windowHandle() != nullptr)
        owner->windowHandle()->setFlag(Qt::WindowDoesNotAcceptFocus, held);
}

void MessageBox::watchScreen(QScreen* screen) {
    disconnect(screenGeometry_);
    if (screen != nullptr)
        screenGeometry_ =
            connect(screen, &QScreen::geometryChanged, this, &MessageBox::fitToScreen);
}

void MessageBox::followOwnerScreen() {
    watchScreen(ownerScreen());
    fitToScreen();
}

// A screen that changed its size gets the text wrapped at its own half and
// the box back in its middle.
void MessageBox::fitToScreen() {
    if (!isVisible())
        return;
    fitText();
    setText(text()); // QMessageBox takes its size again
    const QMargins frame = frameOf(*this);
    centreOnScreen(frame.isNull() ? frameEstimate_ : frame);
}

bool MessageBox::event(QEvent* event) {
    // The desktop tells its frame with no event of its own: the box looks at
    // it again whenever it is moved, activated or painted.
    if (event->type() == QEvent::Move || event->type() == QEvent::WindowActivate ||
        event->type() == QEvent::Paint)
        centreOnceFramed();
    if (event->type() == QEvent::WindowActivate)
        holdOwnerFocus(true);
    return QMessageBox::event(event);
}

// First centred with its owner's frame, the box is centred again with its own
// once that is known and differs.
void MessageBox::centreOnceFramed() {
    // A frame read while the desktop still tells the box's first size is wrong.
    if (size() != ownSize())
        return;
    const QMargins frame = frameOf(*this);
    if (!frame.isNull() && frame != placedWith_)
        centreOnScreen(frame);
}

// The size the box keeps, not the one last reported: the desktop tells a
// window's geometry late.
QSize MessageBox::ownSize() const {
    return size().boundedTo(maximumSize()).expandedTo(minimumSize());
}

void MessageBox::centreOnScreen(const QMargins& frame) {
    placedWith_ = frame;
    const QRect area = ownerScreen()->geometry();
    QRect framed(QPoint(), ownSize().grownBy(frame));
    framed.moveCenter(area.center());
    // Qt hands the desktop the client area with static gravity: the frame
    // lands around it, where it was centred.
    setGeometry(keptWithin(framed, area).marginsRemoved(frame));
}

// Some desktops offer to minimise the box alone; the window it blocks would
// be left up with nothing to answer, so the whole program goes down as one.
// A box told hidden because it is rolled up is being unrolled instead.
void MessageBox::changeEvent(QEvent* event) {
    QMessageBox::changeEvent(event);
    QWidget* owner = parentWidget();
    if (event->type() == QEvent::WindowStateChange && isMinimized() && owner != nullptr &&
        owner->isVisible() && !owner->isMinimized() &&
        !(keptUnrolled_ && keptUnrolled_->isRolledUp()))
        owner->showMinimized();
}

// The window back from being minimised brings the box back over it. Made
// active behind the box (KWin on Wayland gives a clicked window the keyboard
// whatever it accepts), the window hands the activation back to the box,
// queued: Qt's own focus handling asks for the window again first.
bool MessageBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::WindowStateChange &&
        !parentWidget()->isMinimized() && isMinimized())
        comeBack();
    if (watched == parentWidget() && event->type() == QEvent::WindowActivate && isVisible())
        QMetaObject::invokeMethod(this, &MessageBox::activateWindow, Qt::QueuedConnection);
    return QMessageBox::eventFilter(watched, event);
}

void MessageBox::comeBack() {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

std::unique_ptr<HeldFocusChanges> showMessage(const QString& text, const QString& title,
                                              QWidget& owner) {
    // On the heap: should the owner go while the box is up, it takes the box.
    QPointer<MessageBox> box = new MessageBox(text, title, owner);
    box->exec();
    std::unique_ptr<HeldFocusChanges> held = box ? box->takeClosingHold() : nullptr;
    delete box;
    return held;
}

} // namespace planibus::window
