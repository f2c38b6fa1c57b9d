#pragma once

#include <QAccessible>

class QWidget;

namespace planibus::window {

// While it lives, nothing the window does reaches assistive tools. Giving the
// focus back to the window when a message box closes is held this way: the
// handler that opened the box then goes on and may hide the focused control,
// and a screen reader would announce a control about to disappear.
class HeldFocusNews {
public:
    HeldFocusNews();
    HeldFocusNews(const HeldFocusNews&) = delete;
    HeldFocusNews& operator=(const HeldFocusNews&) = delete;
    ~HeldFocusNews();

private:
    QAccessible::UpdateHandler previous_;
};

// While it lives, assistive tools hear of no focus change in the program; all
// else reaches them as usual. A message box starts it as it closes: the
// handler that opened the box then goes on and may hide the control that got
// the focus back (Qt even tells a control that loses the focus as focused), so
// only the focus that remains once the handler is done is told. One at a
// time: a second one while the first lives changes nothing.
class HeldFocusChanges {
public:
    HeldFocusChanges();
    HeldFocusChanges(const HeldFocusChanges&) = delete;
    HeldFocusChanges& operator=(const HeldFocusChanges&) = delete;
    ~HeldFocusChanges();

private:
    bool holding_ = false;
};

// Tells assistive tools which control of `window` has the focus, if one has.
void tellFocus(QWidget& window);

} // namespace planibus::window
