// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/scale_settings.h"

#include <QGuiApplication>
#include <QList>
#include <QtGlobal>
#include <algorithm>

namespace planibus::app {

namespace {

// Rewrites Qt's scaling variables in the process's own environment, so that the application object
// finds whole factors there. A list is cut into entries, and each entry's factor, with or without
// a screen name, goes through the same rounding as a single one.
constexpr char scaleFactor[] = "QT_SCALE_FACTOR";
constexpr char screenScaleFactors[] = "QT_SCREEN_SCALE_FACTORS";
constexpr char roundingPolicy[] = "QT_SCALE_FACTOR_ROUNDING_POLICY";

QByteArray wholeScaleFactorEntry(const QByteArray& entry) {
    // In "HDMI-1=1.25" the last '=' is at 6: left(7) keeps "HDMI-1=" and "1.25" becomes "1".
    const qsizetype equals = entry.lastIndexOf('=');
    if (equals < 0)
        return wholeScaleFactor(entry);
    return entry.left(equals + 1) + wholeScaleFactor(entry.mid(equals + 1));
}

// Rounds QT_SCALE_FACTOR and QT_SCREEN_SCALE_FACTORS, and drops a rounding
// policy that passes fractions through, which would override the program's.
void roundScaleSettings() {
    // An unset variable stays unset instead of becoming an empty one.
    if (qEnvironmentVariableIsSet(scaleFactor))
        qputenv(scaleFactor, wholeScaleFactor(qgetenv(scaleFactor)));
    if (qEnvironmentVariableIsSet(screenScaleFactors))
        qputenv(screenScaleFactors, wholeScaleFactors(qgetenv(screenScaleFactors)));
    // Every other policy gives whole numbers; the user's choice among them stands.
    if (qgetenv(roundingPolicy).trimmed() == "PassThrough")
        qunsetenv(roundingPolicy);
}

} // namespace

QByteArray wholeScaleFactor(const QByteArray& factor) {
    bool ok = false;
    const double value = factor.trimmed().toDouble(&ok);
    if (!ok)
        return factor;
    // 0.3 rounds to 0 and is raised to 1.
    return QByteArray::number(std::max(1, qRound(value)));
}

QByteArray wholeScaleFactors(const QByteArray& factors) {
    QList<QByteArray> entries = factors.split(';');
    for (QByteArray& entry : entries)
        entry = wholeScaleFactorEntry(entry);
    // Empty entries are not numbers, so they come back unchanged and the others keep their
    // positions.
    return entries.join(';');
}

void useWholeNumberScaling() {
    roundScaleSettings();
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

} // namespace planibus::app
