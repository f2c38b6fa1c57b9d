/*
 * Swaps the program-wide QAccessible update handler while a hold lives and puts the former one
 * back when it ends, so overlapping holds of the two kinds must end in reverse order.
 */
#include "focus_hand_back.h"

#include <QWidget>

namespace planibus::window {

namespace {

void dropNews(QAccessibleEvent*) {}

QAccessible::UpdateHandler passedOn = nullptr; // behind dropFocusChanges

void dropFocusChanges(QAccessibleEvent* event) {
    if (event->type() == QAccessible::Focus)
        return;
    if (passedOn != nullptr) {
        passedOn(event);
        return;
    }
    // No handler before this one: Qt's own way to the assistive tools.
    QAccessible::installUpdateHandler(nullptr);
    // Were dropFocusChanges still installed, this call would come back here without end.
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(dropFocusChanges);
}

} // namespace

HeldFocusNews::HeldFocusNews() : previous_(QAccessible::installUpdateHandler(dropNews)) {}

HeldFocusNews::~HeldFocusNews() {
    QAccessible::installUpdateHandler(previous_);
}

HeldFocusChanges::HeldFocusChanges() {
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(dropFocusChanges);
    // A second hold gets dropFocusChanges itself back; stored in passedOn, it would call itself
    // forever.
    holding_ = previous != dropFocusChanges;
    if (holding_)
        passedOn = previous;
}

HeldFocusChanges::~HeldFocusChanges() {
    if (!holding_)
        return;
    QAccessible::installUpdateHandler(passedOn);
    passedOn = nullptr;
}

void tellFocus(QWidget& window) {
    QWidget* focused = window.focusWidget();
    // focusWidget() also names a child of an inactive window, hence the hasFocus() check.
    if (focused == nullptr || !focused->hasFocus())
        return;
    QAccessibleEvent news(focused, QAccessible::Focus);
    QAccessible::updateAccessibility(&news);
}

} // namespace planibus::window
