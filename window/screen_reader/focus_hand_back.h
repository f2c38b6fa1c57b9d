// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>

class QWidget;

namespace planibus::window {

// What the window tells assistive tools of the keyboard focus, kept true.
// Qt tells of a control that loses the focus as if it got it: clearing the
// focus sends a focus news for the control, after it has lost the focus. The
// window clears the focus of every focused control it hides, so a screen
// reader would announce each as focused just before it disappears. While a
// filter lives, focus news for a control that has not the focus is dropped,
// and the holds below take effect; everything else reaches assistive tools as
// usual. The window keeps one for its whole life.
class FocusNewsFilter {
public:
    FocusNewsFilter();
    FocusNewsFilter(const FocusNewsFilter&) = delete;
    FocusNewsFilter& operator=(const FocusNewsFilter&) = delete;
    ~FocusNewsFilter();

private:
    QAccessible::UpdateHandler previous_;
};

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
};

// While it lives, assistive tools hear of no focus change in the program; all
// else reaches them as usual. A message box starts it as it closes: the
// handler that opened the box then goes on and may hide the control that got
// the focus back, so only the focus that remains once the handler is done is
// told (tellFocus).
class HeldFocusChanges {
public:
    HeldFocusChanges();
    HeldFocusChanges(const HeldFocusChanges&) = delete;
    HeldFocusChanges& operator=(const HeldFocusChanges&) = delete;
    ~HeldFocusChanges();
};

// Tells assistive tools which control of `window` has the focus, if one has.
void tellFocus(QWidget& window);

} // namespace planibus::window
