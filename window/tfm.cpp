// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/tfm.h"

#include "exercise/textes.h"
#include "pictures/qt/qt_pictures.h"
#include "window/content_scrolling.h"
#include "window/control_factory.h"
#include "window/controls/caption_label.h"
#include "window/controls/picture_box.h"
#include "window/controls/speed_button.h"
#include "window/desktop/after_first_frame.h"
#include "window/desktop/application_title.h"
#include "window/desktop/message_box.h"
#include "window/fonts.h"
#include "window/layout.h"
#include "window/tooltips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>

namespace planibus {

Tfm::Tfm(Generateur& generateur, ShowAtStart showAtStart)
    : jeu_(*this, generateur), reader_(*this) {
    setObjectName(QStringLiteral("fm"));
    setWindowTitle(QString::fromUtf8(window::windowCaption));
    setWindowIcon(pictures::windowQIcon());
    window::installFontFallback();
    setFont(window::windowFont());
    useButtonFaceColour();
    setFocusPolicy(Qt::NoFocus);
    buildContent();
    // The desktop maps and maximises the window while the controls and their
    // faces are made: no event is handled, and so nothing painted, before
    // the event loop runs, by when every control exists.
    if (showAtStart != nullptr)
        showAtStart(*this);
    const int largePixels = window::largeLookPixels();
    // Made after the content, so it outlives the controls using its style.
    tooltips_ = new window::TooltipRules(this);
    controls_ = window::createControls(
        *content_, largePixels, *tooltips_,
        [this](QAbstractButton& button, void (Jeu::*click)()) { bindClick(button, click); });
    reader_.controlsMade(controls_);
    setFocusOrder();
    focusFollower_ = connect(qApp, &QApplication::focusChanged, this,
                             [this](QWidget*, QWidget* now) { scrollToFocus(now); });
    jeu_.FormCreate();
    // The stored layout, as created, is on screen and told from the start.
    markChanged();
    settle();
}

Tfm::~Tfm() {
    // QWidget's destructor takes the focus from the controls, when only its
    // part of fm is left; Qt would drop the connection only after that.
    disconnect(focusFollower_);
}

void Tfm::useButtonFaceColour() {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Button));
    setPalette(colours);
}

void Tfm::buildContent() {
    content_ = new QWidget(this);
    content_->setFont(window::windowFont());
    content_->setObjectName(QStringLiteral("content"));
    content_->setAutoFillBackground(true);
    content_->setFocusPolicy(Qt::NoFocus);
    scrolling_ = new window::ContentScrolling(*this, *content_);
}

QScrollArea* Tfm::scrollArea() const {
    return scrolling_->scrollArea();
}

void Tfm::bindClick(QAbstractButton& button, void (Jeu::*click)()) {
    connect(&button, &QAbstractButton::clicked, this, [this, &button, click] {
        if (!reachable(&button))
            return;
        (jeu_.*click)();
        settle();
    });
}

// Assistive tools press hidden buttons and buttons behind a modal box too,
// and input queued before the window closed still arrives: a click counts
// only on a control the pupil can see and use.
bool Tfm::reachable(const QWidget* control) const {
    return !closing_ && control->isVisible() && QApplication::activeModalWidget() == nullptr;
}

// What the hidden controls show waits until the first frame is on the screen.
void Tfm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!firstFrameWatched_ && windowHandle() != nullptr) {
        firstFrameWatched_ = true;
        window::afterFirstFrame(*windowHandle(), [this] { prepareHiddenControls(); });
    }
}

void Tfm::prepareHiddenControls() {
    for (QWidget* control : controls_) {
        if (auto* button = qobject_cast<window::SpeedButton*>(control))
            button->prepareGlyph();
        else if (auto* picture = qobject_cast<window::PictureBox*>(control))
            picture->preparePicture();
    }
    // The OK buttons show the window's font, which nothing on the first
    // screen does.
    (void)QFontMetrics(window::windowFont()).height();
    // The instructions a question starts with, drawn and kept ("Nouvelle
    // série" shows one); the one after a wrong placing is drawn each time.
    controlOfKind<window::CaptionLabel>(Controle::consigne)
        ->keepDrawn(
            {QString::fromUtf8(textes::consignePlacer), QString::fromUtf8(textes::consigneLire)});
    // The target's coordinates, drawn once off the screen in their label's
    // font: the first question finds their glyphs.
    window::drawAheadOfTime(control(Controle::coord)->font(), {"(-0123456789;)"},
                            devicePixelRatio());
}

void Tfm::closeEvent(QCloseEvent* event) {
    closing_ = true;
    QWidget::closeEvent(event);
}

void Tfm::setFocusOrder() {
    const std::array order{Controle::demarre, Controle::valid1, Controle::rep, Controle::valid2,
                           Controle::Button3};
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(control(order[i - 1]), control(order[i]));
}

QWidget* Tfm::control(Controle c) const {
    return controls_.at(window::indexOf(c));
}

QSize Tfm::visibleExtent() const {
    QSize extent(0, 0);
    for (const QWidget* w : controls_) {
        if (!w->isHidden())
            extent = extent.expandedTo({w->x() + w->width(), w->y() + w->height()});
    }
    return extent;
}

void Tfm::markChanged() {
    if (changed_)
        return;
    changed_ = true;
    // Handlers settle it themselves; a write from anywhere else settles at the
    // event loop's next turn.
    QMetaObject::invokeMethod(this, &Tfm::settle, Qt::QueuedConnection);
}

void Tfm::settle() {
    if (!changed_)
        return;
    changed_ = false;
    content_->setMinimumSize(visibleExtent());
    // Now, so what a handler changed is in place before it returns or opens
    // a message box.
    scrolling_->fit();
    crossings_.tellPointer();
    reader_.settled();
}

void Tfm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange)
        reader_.activationChanged();
}

void Tfm::scrollToFocus(QWidget* focused) {
    if (focused != nullptr && content_->isAncestorOf(focused))
        scrolling_->ensureVisible(*focused);
}

void Tfm::dropFocus(QWidget* control) {
    // Qt would hand the focus on to the next control; the window wants none.
    if (control->hasFocus() || focusWidget() == control)
        control->clearFocus();
}

int Tfm::Left(Controle c) const {
    return control(c)->x();
}

int Tfm::Top(Controle c) const {
    return control(c)->y();
}

void Tfm::setLeft(Controle c, int left) {
    control(c)->move(left, Top(c));
    reader_.placeWritten(c);
    markChanged();
}

void Tfm::setTop(Controle c, int top) {
    control(c)->move(Left(c), top);
    reader_.placeWritten(c);
    markChanged();
}

void Tfm::setVisible(Controle c, bool visible) {
    QWidget* w = control(c);
    if (visible) {
        crossings_.show(*content_, *w);
    } else {
        dropFocus(w);
        w->setVisible(false);
    }
    markChanged();
}

// The logic writes captions of labels and the text of the edit box only; a
// control of another kind is a slip in the logic: asserted in debug builds,
// and the write ignored (an empty text read) in release ones.
template <typename Widget> Widget* Tfm::controlOfKind(Controle c) const {
    auto* widget = dynamic_cast<Widget*>(control(c));
    Q_ASSERT_X(widget != nullptr, "Tfm", "control of the wrong kind");
    return widget;
}

void Tfm::setCaption(Controle c, const std::string& caption) {
    if (auto* label = controlOfKind<window::CaptionLabel>(c))
        label->setCaption(QString::fromStdString(caption));
    reader_.captionWritten(c);
    markChanged();
}

std::string Tfm::Text() const {
    const auto* edit = controlOfKind<QLineEdit>(Controle::rep);
    return edit ? edit->text().toStdString() : std::string();
}

void Tfm::setText(const std::string& text) {
    if (auto* edit = controlOfKind<QLineEdit>(Controle::rep))
        edit->setText(QString::fromStdString(text));
}

void Tfm::ShowMessage(const std::string& text) {
    if (closing_)
        return; // the pupil has left; a box now would outlive the window
    settle();   // what the handler changed so far shows behind the box
    reader_.boxOpening();
    std::unique_ptr<window::HeldFocusChanges> held =
        window::showMessage(QString::fromStdString(text), window::applicationTitle(), *this);
    // On the desktop the closing box hands the activation straight back; doing
    // it here settles the focus before the handler goes on, instead of when
    // the window system gets round to it.
    if (isVisible()) {
        reader_.boxClosed(std::move(held), [this] {
            activateWindow();
            QApplication::setActiveWindow(this);
        });
        markChanged(); // the reader hears of the focus once settled
    }
}

void Tfm::Close() {
    close();
}

} // namespace planibus
