// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pictures/bitmap.h"

#include <QChar>
#include <QString>
#include <QStringList>

// Pictures as rows of characters, so that expected pixels read like the picture
// and a failing comparison shows where it differs.
namespace planibus::pictures::test {

// Colour values as the program's pictures use them.
inline constexpr Colour black{0, 0, 0};
inline constexpr Colour white{255, 255, 255};
inline constexpr Colour red{255, 0, 0};
inline constexpr Colour lightGreen{0, 255, 0};
inline constexpr Colour darkGreen{0, 128, 0};
inline constexpr Colour blue{0, 0, 255};
inline constexpr Colour navy{0, 0, 128};
inline constexpr Colour yellow{255, 255, 0};
inline constexpr Colour magenta{255, 0, 255};
inline constexpr Colour cyan{0, 255, 255};
inline constexpr Colour purple{128, 0, 128};
inline constexpr Colour teal{0, 128, 128};
inline constexpr Colour olive{128, 128, 0};

// '.' white, '#' black, 'R' red, 'G' light green, 'g' dark green, 'B' blue,
// 'N' navy, 'Y' yellow, 'M' magenta, 'C' cyan, 'P' purple, 'T' teal, 'O' olive,
// '?' any other colour.
QChar letterOf(Colour colour);

// The rectangle of `width` x `height` pixels from (left, top), one string per row.
QStringList pictureRows(const Bitmap& picture, int left, int top, int width, int height);
QStringList pictureRows(const Bitmap& picture);

// One column of the picture, top to bottom, as a string.
QString pictureColumn(const Bitmap& picture, int column);

// The expected text of columns `left` to `right` of a black-on-white row: '#' on
// the listed runs, '.' elsewhere. Runs read like "489-490, 493-495" or "7".
QString runsRow(int left, int right, const QString& runs);

} // namespace planibus::pictures::test
