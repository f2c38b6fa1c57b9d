// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercise/ecran.h"
#include "window/control_factory.h"
#include "window/screen_reader/focus_hand_back.h"
#include "window/screen_reader/narration.h"
#include "window/screen_reader/visible_state.h"

#include <QObject>
#include <functional>
#include <memory>

class QWidget;
class QWindow;

namespace planibus::window {

class Announcer;

// What the main window tells screen readers beyond what Qt tells of its
// controls: each handler's news, the markers' places, the "visible" state,
// the focus kept true through message boxes, and the welcome.
class ScreenReaderLink final : public QObject {
public:
    // Made before any control of `window` exists, so its focus filter hears
    // all their news.
    explicit ScreenReaderLink(QWidget& window);

    // Once the window's controls exist: follows them, and makes the announcer,
    // the window's child after them.
    void controlsMade(const Controls& controls);

    // What a handler wrote through the screen port, for its news.
    void captionWritten(Controle c);
    void placeWritten(Controle c);

    // The handler's writes are all in place: tells the markers' places, the
    // focus held since a box closed, and the handler's news.
    void settled();

    // A message box is about to open: the focus held since the last one is told first.
    void boxOpening();

    // A box closed, and the handler that opened it goes on and may hide the
    // control that got the focus back: assistive tools hear nothing of
    // `activate` (the window's activation handed back), and `held` keeps the
    // focus news back until settled() tells the focus then standing.
    void boxClosed(std::unique_ptr<HeldFocusChanges> held, const std::function<void()>& activate);

    // The window's activation changed: once it is first active, the welcome is said.
    void activationChanged();

private:
    QWidget* control(Controle c) const;
    void tellHeldFocus();
    void tellOwedFocus(QWindow* active);
    void welcome();

    QWidget& window_;
    FocusNewsFilter focusNews_; // first made, last gone
    Controls controls_{};
    Narration narration_;
    VisibleStateTeller visibleStates_;
    Announcer* announcer_ = nullptr; // a child of the window
    // Held since a box closed; let go, and the focus told, once the handler is done.
    std::unique_ptr<HeldFocusChanges> heldFocus_;
    bool focusOwed_ = false; // since a box closed, until told with the window active
    bool welcomed_ = false;
};

} // namespace planibus::window
