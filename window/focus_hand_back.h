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

// Tells assistive tools which control of `window` has the focus, if one has.
void tellFocus(QWidget& window);

} // namespace planibus::window
