// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/tooltips.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace planibus::window {

// Times tooltips through a style and limits them through an event filter: watch() sets both on a
// control, and the set of spent controls, filled and emptied by the filter, decides whether a
// tooltip request reaches Qt.
TooltipTimingStyle::TooltipTimingStyle(const QString& baseStyleKey) : QProxyStyle(baseStyleKey) {}

int TooltipTimingStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                  QStyleHintReturn* returnData) const {
    switch (hint) {
    case SH_ToolTip_WakeUpDelay:
        return tooltipRestMs;
    case SH_ToolTip_FallAsleepDelay:
        return tooltipShowMs;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

// Built from the application style's name, so the proxy gets a base of its own and does not take
// over the application's instance.
TooltipRules::TooltipRules(QObject* parent)
    : QObject(parent), style_(new TooltipTimingStyle(QApplication::style()->name())) {
    // QWidget::setStyle() takes no ownership, so this object owns the style and must outlive the
    // watched controls.
    style_->setParent(this);
}

void TooltipRules::watch(QWidget* control, const QString& hint) {
    control->setToolTip(hint);
    control->setToolTipDuration(tooltipShowMs);
    // Qt reads the rest delay from the style of the widget under the pointer.
    control->setStyle(style_);
    control->installEventFilter(this);
}

bool TooltipRules::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ToolTip:
        if (spent_.contains(watched)) {
            // Left unaccepted so Qt's quick re-show does not stay armed.
            event->ignore();
            return true;
        }
        // The first request is marked and passed on, so Qt shows the tooltip; the next one in the
        // same visit stops above.
        spent_.insert(watched);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        spent_.insert(watched);
        break;
    case QEvent::Leave:
    // Hiding ends a visit too, so a control shown again starts afresh.
    case QEvent::Hide:
        spent_.remove(watched);
        break;
    default:
        break;
    }
    return false;
}

} // namespace planibus::window
