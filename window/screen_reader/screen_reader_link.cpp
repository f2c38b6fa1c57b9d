// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/screen_reader/screen_reader_link.h"

#include "window/screen_reader/accessibility.h"
#include "window/screen_reader/announcer.h"

#include <QGuiApplication>
#include <QLabel>
#include <QWidget>
#include <QWindow>

namespace planibus::window {

ScreenReaderLink::ScreenReaderLink(QWidget& window)
    : window_(window), narration_([this](Controle c) { return control(c); }) {
    presentToAssistiveTools(window);
    connect(qApp, &QGuiApplication::focusWindowChanged, this,
            [this](QWindow* now) { tellOwedFocus(now); });
}

void ScreenReaderLink::controlsMade(const Controls& controls) {
    controls_ = controls;
    for (QWidget* c : controls_)
        visibleStates_.watch(c);
    announcer_ = new Announcer(&window_);
}

QWidget* ScreenReaderLink::control(Controle c) const {
    return controls_.at(indexOf(c));
}

void ScreenReaderLink::captionWritten(Controle c) {
    narration_.captionWritten(c);
}

void ScreenReaderLink::placeWritten(Controle c) {
    narration_.placeWritten(c);
}

void ScreenReaderLink::settled() {
    // Placing a marker writes its Top, then its Left: its place is told here,
    // once both are written, never the half-moved node in between.
    describeGridPlace(*control(Controle::pt));
    describeGridPlace(*control(Controle::corr));
    tellHeldFocus();
    const QString news = narration_.take();
    if (!news.isEmpty())
        announcer_->say(news);
}

void ScreenReaderLink::boxOpening() {
    tellHeldFocus();
}

void ScreenReaderLink::boxClosed(std::unique_ptr<HeldFocusChanges> held,
                                 const std::function<void()>& activate) {
    {
        const HeldAccessibilityEvents activating;
        activate();
    }
    heldFocus_ = std::move(held);
    focusOwed_ = true;
}

void ScreenReaderLink::tellHeldFocus() {
    if (heldFocus_ == nullptr)
        return;
    heldFocus_.reset();
    tellOwedFocus(QGuiApplication::focusWindow());
}

// A reader hearing the window activated forgets the focus it knew: after a
// box, the focus is told once the handler is done and the window active.
void ScreenReaderLink::tellOwedFocus(QWindow* active) {
    if (!focusOwed_ || heldFocus_ != nullptr || active == nullptr ||
        active != window_.windowHandle())
        return;
    focusOwed_ = false;
    tellFocus(window_);
}

// Queued, so that the welcome comes after the window's own news of its activation.
void ScreenReaderLink::activationChanged() {
    if (!window_.isActiveWindow() || welcomed_)
        return;
    welcomed_ = true;
    QMetaObject::invokeMethod(this, &ScreenReaderLink::welcome, Qt::QueuedConnection);
}

// A reader that joined after the activation missed its focus news; one that
// heard it takes the focus told again for no news.
void ScreenReaderLink::welcome() {
    tellFocus(window_);
    announcer_->say(static_cast<const QLabel*>(control(Controle::accueil))->text());
}

} // namespace planibus::window
