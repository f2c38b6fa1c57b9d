// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>

// Where the window puts its controls, in layout pixels: the client area as laid
// out, unscrolled. Only the controls the test looks at.
namespace planibus::e2e::layout {

inline constexpr QRect repere{465, 73, 500, 500};
inline constexpr QPoint gridPictureCorner = repere.topLeft();
inline constexpr int gridPictureSide = 496;

// Point A's cross, 20 x 20, is shown shrunk to 17 x 17.
inline constexpr int crossSide = 17;
inline constexpr QPoint crossOnOrigin{706, 310};
inline constexpr QPoint letterAtStart{731, 320};
inline constexpr QPoint letterFromCross{-10, -15};

// The grid node (x;y) as the corner of a cross standing on it.
constexpr QPoint crossOnNode(int x, int y) {
    return {crossOnOrigin.x() + 26 * x, crossOnOrigin.y() - 25 * y};
}

inline constexpr QRect demarre{48, 240, 129, 33};
inline constexpr QRect quitter{304, 240, 113, 33};
inline constexpr QRect consigne{48, 296, 388, 23};
inline constexpr QRect coord{192, 336, 40, 23}; // self-sized: room for "(3;-2)"
inline constexpr QRect rep{168, 328, 97, 31};
inline constexpr QRect valid2{288, 336, 25, 25};

inline constexpr QRect haut{376, 336, 25, 25};
inline constexpr QRect gauche{344, 368, 25, 25};
inline constexpr QRect bas{376, 400, 25, 25};
inline constexpr QRect droite{408, 368, 25, 25};
inline constexpr QRect symv{344, 336, 25, 25};
inline constexpr QRect symh{408, 336, 25, 25};
inline constexpr QRect valid1{376, 368, 25, 25};

// The part of rep left of coord: there only the edit box can be drawn.
inline constexpr QRect repLeftOfCoord{168, 328, 22, 31};

// Spots no control covers, where the window colour shows: a corner of the
// layout, and the margin of repere beyond its 496 x 496 picture.
inline constexpr QPoint bareWindow{20, 20};
inline constexpr QPoint repereMargin{963, 300};

} // namespace planibus::e2e::layout
