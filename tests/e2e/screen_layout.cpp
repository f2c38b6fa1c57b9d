// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/e2e/screen_layout.h"

#include "tests/e2e/layout.h"

namespace planibus::e2e {

// The colour comes last because at() reads both other members, which the class must therefore
// declare before it.
ScreenLayout::ScreenLayout(QImage screen, QPoint clientOrigin)
    : screen_(std::move(screen).convertToFormat(QImage::Format_RGB32)), clientOrigin_(clientOrigin),
      windowColour_(at(layout::bareWindow())) {}

bool ScreenLayout::isOnScreen(QPoint layoutPixel) const {
    return screen_.rect().contains(toScreen(layoutPixel));
}

QRgb ScreenLayout::at(QPoint layoutPixel) const {
    if (!isOnScreen(layoutPixel)) {
        return 0;
    }
    // Format_RGB32 leaves the alpha byte unspecified, so it is set here to let colours compare
    // equal as whole values.
    return screen_.pixel(toScreen(layoutPixel)) | 0xff000000;
}

int ScreenLayout::drawnPixels(QRect area) const {
    int count = 0;
    // QRect's bottom() and right() are the last pixels inside, hence <=.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += at({x, y}) != windowColour_ ? 1 : 0;
        }
    }
    return count;
}

int ScreenLayout::darkPixels(QRect area) const {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // A pixel off the screen reads as 0, so it counts as dark.
            count += isDark(at({x, y})) ? 1 : 0;
        }
    }
    return count;
}

bool isDark(QRgb colour) {
    // The sum decides, not each channel: (96,96,95) gives 287 and is dark, (96,96,96) gives 288
    // and is not; pure blue, 255, is dark.
    return qRed(colour) + qGreen(colour) + qBlue(colour) < 3 * 96;
}

QString describe(QRgb colour) {
    // The mask drops the alpha: 0xff0000ff gives #0000ff.
    return QString("#%1").arg(colour & 0xffffff, 6, 16, QChar('0'));
}

QString describe(QPoint point) {
    return QString("(%1,%2)").arg(point.x()).arg(point.y());
}

} // namespace planibus::e2e
