// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

namespace planibus::app {

// Qt rounds the scale it takes from the screen's resolution, but not one set
// through the environment. These round such settings the same way (to the
// nearest whole number, at least 1) before the application object reads them.

// "1.5" gives "2"; a value that is not a number is left as it stands.
QByteArray wholeScaleFactor(const QByteArray& factor);

// A list of factors, each alone or after a screen name: "1.5;HDMI-1=1.25"
// gives "2;HDMI-1=1".
QByteArray wholeScaleFactors(const QByteArray& factors);

// Lets the screen scale the window by whole numbers only (a 150 % screen
// shows it at 200 %, and so does QT_SCALE_FACTOR=1.5), since the layout is
// in pixels: rounds QT_SCALE_FACTOR and QT_SCREEN_SCALE_FACTORS, and drops a
// PassThrough rounding policy. Call before the application object exists.
void useWholeNumberScaling();

} // namespace planibus::app
