// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/content_scrolling.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>
#include <QWindow>

namespace planibus::window {

ContentScrolling::ContentScrolling(QWidget& window, QWidget& content)
    : QObject(&window), window_(window), content_(content) {
    window.installEventFilter(this);
}

bool ContentScrolling::onScreen() const {
    const QWindow* handle = window_.windowHandle();
    return handle != nullptr && handle->isExposed();
}

bool ContentScrolling::holdsContent() const {
    const QSize needed = content_.minimumSize();
    return window_.width() >= needed.width() && window_.height() >= needed.height();
}

void ContentScrolling::fit() {
    if (area_ == nullptr && onScreen() && !holdsContent())
        makeScrollArea();
    if (area_ == nullptr) {
        content_.setGeometry(QRect(QPoint(), window_.size().expandedTo(content_.minimumSize())));
        return;
    }
    area_->setGeometry(window_.rect());
    // The scroll area shows or hides its bars only at the event loop's next
    // turn; settled at once, a frame painted before then shows the right ones.
    QEvent relayout(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(area_, &relayout);
}

void ContentScrolling::ensureVisible(QWidget& control) {
    if (area_ != nullptr)
        area_->ensureWidgetVisible(&control);
}

// Moving the content into the area hides and shows it again, which would hand
// the keyboard focus on to another control: the control that had it gets it back.
void ContentScrolling::makeScrollArea() {
    QWidget* const focused = window_.focusWidget();
    auto* area = new QScrollArea(&window_);
    area->setObjectName(QStringLiteral("scrollArea"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Only the five keyboard controls ever hold the focus.
    area->setFocusPolicy(Qt::NoFocus);
    area->viewport()->setFocusPolicy(Qt::NoFocus);
    area->horizontalScrollBar()->setFocusPolicy(Qt::NoFocus);
    area->verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    // Where the content stood among the window's children, for the stacking
    // and the order a screen reader finds them in.
    area->stackUnder(&content_);
    area->setGeometry(window_.rect());
    area->setWidget(&content_);
    area->show();
    area_ = area;
    if (focused != nullptr && content_.isAncestorOf(focused) && window_.focusWidget() != focused)
        focused->setFocus(Qt::OtherFocusReason);
}

bool ContentScrolling::eventFilter(QObject* watched, QEvent* event) {
    // The desktop resizes the window (maximised at start) and may have it
    // painted straight after, before a scroll area would have caught up.
    const bool resized = watched == &window_ && event->type() == QEvent::Resize;
    // Before the frame this exposure paints, which must show the bars if the
    // window came on the screen smaller than its content.
    const bool exposedUnscrolled =
        watched == window_.windowHandle() && event->type() == QEvent::Expose && area_ == nullptr;
    if (resized || exposedUnscrolled) {
        fit();
    } else if (watched == &window_ && event->type() == QEvent::Show && !watchingExposure_ &&
               window_.windowHandle() != nullptr) {
        watchingExposure_ = true;
        window_.windowHandle()->installEventFilter(this);
    }
    return false;
}

} // namespace planibus::window
