// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

namespace planibus::e2e {

// A screenshot read in the window's layout pixels.
class ScreenLayout {
public:
    ScreenLayout(QImage screen, QPoint clientOrigin);

    // The opaque colour at a layout pixel; 0 (transparent black, which no
    // screenshot pixel is) off the screen.
    QRgb at(QPoint layoutPixel) const;
    bool isOnScreen(QPoint layoutPixel) const;
    QPoint toScreen(QPoint layoutPixel) const { return layoutPixel + clientOrigin_; }

    // The colour behind the controls, read where none stands.
    QRgb windowColour() const { return windowColour_; }
    bool showsWindowColour(QPoint layoutPixel) const { return at(layoutPixel) == windowColour_; }

    // The pixels of `area`, for comparing two screenshots.
    QImage part(QRect area) const { return screen_.copy(area.translated(clientOrigin_)); }
    // Pixels of `area` that differ from the window colour: 0 where nothing is drawn.
    int drawnPixels(QRect area) const;
    // Pixels of `area` darker than mid-grey, such as text or black drawing.
    int darkPixels(QRect area) const;

private:
    QImage screen_;
    QPoint clientOrigin_;
    QRgb windowColour_;
};

inline constexpr QRgb black = 0xff000000;
inline constexpr QRgb blue = 0xff0000ff;

bool isDark(QRgb colour);
QString describe(QRgb colour);
QString describe(QPoint point);

} // namespace planibus::e2e
