// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercise/ecran.h"
#include "exercise/generateur.h"
#include "exercise/jeu.h"
#include "window/control_factory.h"
#include "window/desktop/pointer_crossings.h"
#include "window/desktop/taps_leave.h"
#include "window/screen_reader/screen_reader_link.h"

#include <QWidget>

class QAbstractButton;
class QScrollArea;

namespace planibus {

namespace window {
class ContentScrolling;
class TooltipRules;
} // namespace window

// The main window, object fm: every stored control at its place, each click
// bound to its handler, and the screen port on those controls. Its creation
// runs FormCreate once all controls exist. The controls live on a content
// widget, put in a scroll area once the window is shown smaller than it, so
// layout positions never change on scrolling.
class Tfm final : public QWidget, public Ecran {
    Q_OBJECT

public:
    // Puts the window on the screen at start.
    using ShowAtStart = void (*)(QWidget& window);

    // With `showAtStart`, the window is shown once its frame is set up, before
    // its controls are made; without, it is left hidden.
    explicit Tfm(Generateur& generateur, ShowAtStart showAtStart = nullptr);
    ~Tfm() override;

    int Left(Controle c) const override;
    int Top(Controle c) const override;
    void setLeft(Controle c, int left) override;
    void setTop(Controle c, int top) override;
    // Hiding the focused control leaves no control focused.
    void setVisible(Controle c, bool visible) override;
    void setCaption(Controle c, const std::string& caption) override;
    std::string Text() const override;
    void setText(const std::string& text) override;
    // Modal: returns once the box is closed, with the window active again.
    // Shows nothing once the window is closing.
    void ShowMessage(const std::string& text) override;
    void Close() override;

    using QWidget::setVisible;

    QWidget* control(Controle c) const;
    QWidget* content() const { return content_; }
    // nullptr while the window has held all its content.
    QScrollArea* scrollArea() const;
    const Jeu& jeu() const { return jeu_; }

    // The area the visible controls cover, from the layout's origin.
    QSize visibleExtent() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void useButtonFaceColour();
    void buildContent();
    void bindClick(QAbstractButton& button, void (Jeu::*click)());
    bool reachable(const QWidget* control) const;
    void setFocusOrder();
    // The window catches up with the writes through Ecran once per handler,
    // not at every write: writes mark it, and it settles (the scrolling
    // follows the visible controls, screen readers hear the markers' places
    // and the news) before a message box opens and when the handler returns.
    void markChanged();
    void settle();
    void scrollToFocus(QWidget* focused);
    void dropFocus(QWidget* control);
    // Once the first screen is painted, what the hidden controls show is made
    // ready in the idle time after it, rather than at the first click.
    void prepareHiddenControls();
    template <typename Widget> Widget* controlOfKind(Controle c) const;

    Jeu jeu_;
    window::ScreenReaderLink reader_; // before any control exists
    QWidget* content_ = nullptr;
    window::ContentScrolling* scrolling_ = nullptr;
    window::TooltipRules* tooltips_ = nullptr;
    window::PointerCrossings crossings_;
    window::TapsLeave tapsLeave_;
    window::Controls controls_{};
    bool closing_ = false; // set for good once the window starts closing
    bool changed_ = false; // a write through Ecran waits for settle()
    bool firstFrameWatched_ = false;
    QMetaObject::Connection focusFollower_;
};

} // namespace planibus
