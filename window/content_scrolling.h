// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QScrollArea;
class QWidget;

namespace planibus::window {

// Lays the window's content over the whole window, at least at the content's
// minimum size, and puts it in a scroll area the first time the window is on
// the screen smaller than that: a window that has always held its content (a
// maximised window on a large screen) never makes one, so its start-up runs
// none of a scroll area's and its bars' code. Once made, the area stays.
class ContentScrolling final : public QObject {
public:
    // `content` is a child of `window`, laid over it whole; the window's
    // other children, such as the announcer, are left alone.
    ContentScrolling(QWidget& window, QWidget& content);

    // The scroll area, or nullptr while the window has held its content.
    QScrollArea* scrollArea() const { return area_; }

    // Brings the content's place, and the scroll bars, up to date with the
    // window's size and the content's minimum size; makes the scroll area if
    // the window, on the screen, no longer holds its content. Runs by itself
    // when the window is resized or exposed; call it when the content's
    // minimum size changes.
    void fit();

    // Scrolls `control`, a widget on the content, into view.
    void ensureVisible(QWidget& control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool onScreen() const;
    bool holdsContent() const;
    void makeScrollArea();

    QWidget& window_;
    QWidget& content_;
    QScrollArea* area_ = nullptr; // a child of the window, once made
    bool watchingExposure_ = false;
};

} // namespace planibus::window
