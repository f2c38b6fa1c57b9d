#include "focus_hand_back.h"

#include <QWidget>

namespace planibus::window {

namespace {

void dropNews(QAccessibleEvent*) {}

} // namespace

HeldFocusNews::HeldFocusNews() : previous_(QAccessible::installUpdateHandler(dropNews)) {}

HeldFocusNews::~HeldFocusNews() {
    QAccessible::installUpdateHandler(previous_);
}

void tellFocus(QWidget& window) {
    QWidget* focused = window.focusWidget();
    if (focused == nullptr || !focused->hasFocus())
        return;
    QAccessibleEvent news(focused, QAccessible::Focus);
    QAccessible::updateAccessibility(&news);
}

} // namespace planibus::window
