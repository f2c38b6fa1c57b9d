// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/screen_reader/focus_hand_back.h"

#include <QWidget>

namespace planibus::window {

namespace {

// Sits between Qt's accessibility events and the handler installed before it, dropping some events
// and passing on the rest. The holds are counters, so they can nest, and they are consulted only
// in the installed filter.
int allEventHolds = 0;
int focusHolds = 0;
QAccessible::UpdateHandler passedOn = nullptr; // the handler before the filter

// An event whose object is not a widget, or is null, fails the cast and is not dropped here.
bool isFocusNewsForAnUnfocusedControl(QAccessibleEvent* event) {
    const auto* control = qobject_cast<const QWidget*>(event->object());
    return control != nullptr && !control->hasFocus();
}

bool isHeld(QAccessibleEvent* event) {
    if (allEventHolds > 0)
        return true;
    return event->type() == QAccessible::Focus &&
           (focusHolds > 0 || isFocusNewsForAnUnfocusedControl(event));
}

void filterNews(QAccessibleEvent* event) {
    if (isHeld(event))
        return;
    if (passedOn != nullptr) {
        passedOn(event);
        return;
    }
    // No handler before this one: Qt's own way to the assistive tools.
    QAccessible::installUpdateHandler(nullptr);
    // With the filter still installed, this call would come straight back to filterNews and
    // recurse without end.
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(filterNews);
}

} // namespace

FocusNewsFilter::FocusNewsFilter() : previous_(QAccessible::installUpdateHandler(filterNews)) {
    if (previous_ == filterNews) // a second one changes nothing
        return;
    passedOn = previous_;
}

FocusNewsFilter::~FocusNewsFilter() {
    // A filter made while another was installed leaves that one working.
    if (previous_ == filterNews)
        return;
    QAccessible::installUpdateHandler(previous_);
    passedOn = nullptr;
}

HeldAccessibilityEvents::HeldAccessibilityEvents() {
    ++allEventHolds;
}

HeldAccessibilityEvents::~HeldAccessibilityEvents() {
    --allEventHolds;
}

HeldFocusChanges::HeldFocusChanges() {
    ++focusHolds;
}

HeldFocusChanges::~HeldFocusChanges() {
    --focusHolds;
}

void tellFocus(QWidget& window) {
    QWidget* focused = window.focusWidget();
    // A window remembers its focus widget even while inactive; hasFocus() then is false and
    // nothing is told.
    if (focused == nullptr || !focused->hasFocus())
        return;
    QAccessibleEvent news(focused, QAccessible::Focus);
    QAccessible::updateAccessibility(&news);
}

} // namespace planibus::window
