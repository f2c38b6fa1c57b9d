// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QProxyStyle>
#include <QSet>

namespace planibus::window {

// How long a tooltip waits for the pointer to rest, and how long it shows.
inline constexpr int tooltipRestMs = 500;
inline constexpr int tooltipShowMs = 2500;

// The style hints that time tooltips: shown after tooltipRestMs of rest, or at
// once while another tooltip is showing (Qt's quick re-show lasts tooltipShowMs).
class TooltipTimingStyle final : public QProxyStyle {
public:
    explicit TooltipTimingStyle(const QString& baseStyleKey);

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
};

// Gives the watched controls their tooltip timing and shows each tooltip once
// per visit: after it has shown, or after the control was pressed, the
// control shows none until the pointer leaves it.
class TooltipRules final : public QObject {
public:
    explicit TooltipRules(QObject* parent);

    // Takes the control's tooltip from its hint (an empty hint shows none).
    void watch(QWidget* control, const QString& hint);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TooltipTimingStyle* style_;
    QSet<const QObject*> spent_;
};

} // namespace planibus::window
