// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>

class QWidget;

namespace planibus::window {

// Qt tells a control losing the focus as if it got it, and the window clears
// the focus of each control it hides: while a filter lives, focus news for a
// control without the focus is dropped, and the holds below take effect.
class FocusNewsFilter {
public:
    FocusNewsFilter();
    FocusNewsFilter(const FocusNewsFilter&) = delete;
    FocusNewsFilter& operator=(const FocusNewsFilter&) = delete;
    ~FocusNewsFilter();

private:
    QAccessible::UpdateHandler previous_;
};

// While it lives, no accessibility event at all reaches assistive tools.
class HeldAccessibilityEvents {
public:
    HeldAccessibilityEvents();
    HeldAccessibilityEvents(const HeldAccessibilityEvents&) = delete;
    HeldAccessibilityEvents& operator=(const HeldAccessibilityEvents&) = delete;
    ~HeldAccessibilityEvents();
};

// While it lives, assistive tools hear of no focus change in the program; all
// else reaches them as usual. A closing message box takes one (why:
// ScreenReaderLink::boxClosed).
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
