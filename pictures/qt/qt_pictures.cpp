// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures/qt/qt_pictures.h"

#include "pictures/catalogue.h"

#include <QList>
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>

namespace planibus::pictures {

namespace {

constexpr int opaque = 255;
constexpr int clear = 0;

QRgb toRgb(Colour colour, int alpha) {
    return qRgba(colour.red, colour.green, colour.blue, alpha);
}

// The picture's palette as a colour table; the colours of `transparent`, if
// given, get alpha 0.
QList<QRgb> colourTable(const Bitmap& picture, std::optional<Colour> transparent) {
    QList<QRgb> table;
    for (const Colour colour : picture.palette())
        table.push_back(toRgb(colour, colour == transparent ? clear : opaque));
    return table;
}

// The picture as a paletted image, copied a row at a time.
QImage indexed(const Bitmap& picture, std::optional<Colour> transparent) {
    QImage image(picture.width(), picture.height(), QImage::Format_Indexed8);
    image.setColorTable(colourTable(picture, transparent));
    for (int row = 0; row < picture.height(); ++row)
        std::ranges::copy(picture.row(row), image.scanLine(row));
    return image;
}

// Eight palette indices of a 1-bit picture (each 0 or 1) as one byte of a
// 1-bit image, the first pixel in the high bit: one multiplication gathers
// the low bit of each of the eight bytes into the top byte.
uchar packEight(const std::uint8_t* indices) {
    static_assert(std::endian::native == std::endian::little);
    std::uint64_t eight = 0;
    std::memcpy(&eight, indices, sizeof eight);
    return uchar((eight * 0x8040201008040201ULL) >> 56);
}

// A 1-bit picture as a 1-bit image, eight pixels a byte, so the grid takes
// 31 kB rather than 1 MB in full colour, and is packed in a few instructions
// a byte rather than a few a pixel.
QImage monochrome(const Bitmap& picture, std::optional<Colour> transparent) {
    QImage image(picture.width(), picture.height(), QImage::Format_Mono);
    image.setColorTable(colourTable(picture, transparent));
    const int whole = picture.width() / 8 * 8;
    const qsizetype stride = image.bytesPerLine();
    uchar* const first = image.bits();
    for (int row = 0; row < picture.height(); ++row) {
        const std::uint8_t* indices = picture.row(row).data();
        uchar* bits = first + row * stride;
        uchar* const end = bits + stride;
        for (int column = 0; column < whole; column += 8)
            *bits++ = packEight(indices + column);
        if (whole < picture.width()) {
            std::uint8_t last[8] = {}; // the bits past the picture's width stay clear
            std::copy(indices + whole, indices + picture.width(), last);
            *bits++ = packEight(last);
        }
        std::fill(bits, end, uchar{0});
    }
    return image;
}

// Every pixel in its own colour, converted once to `format`.
QImage convert(const Bitmap& picture, std::optional<Colour> transparent, QImage::Format format) {
    return indexed(picture, transparent).convertToFormat(format);
}

// The transparent picture in the form a pixmap draws.
QImage drawnImage(const Bitmap& picture) {
    return convert(picture, transparentColour(picture), QImage::Format_ARGB32_Premultiplied);
}

QIcon toQIcon(const Bitmap& icon) {
    return QIcon(QPixmap::fromImage(convert(icon, std::nullopt, QImage::Format_RGB32)));
}

} // namespace

QImage toImage(const Bitmap& picture) {
    return convert(picture, std::nullopt, QImage::Format_ARGB32);
}

QImage toTransparentImage(const Bitmap& picture) {
    return convert(picture, transparentColour(picture), QImage::Format_ARGB32);
}

QPixmap toTransparentPixmap(const Bitmap& picture) {
    return QPixmap::fromImage(drawnImage(picture)); // a temporary: taken over, not copied
}

QImage toShownImage(const Bitmap& picture, Size control) {
    const Size shown = shownSize(picture.size(), control);
    QImage image = picture.bitsPerPixel() == 1 ? monochrome(picture, transparentColour(picture))
                                               : drawnImage(picture);
    if (shown != picture.size())
        image =
            image.scaled(shown.width, shown.height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return image;
}

QIcon windowQIcon() {
    return toQIcon(windowIcon());
}

QIcon applicationQIcon() {
    return toQIcon(applicationIcon());
}

} // namespace planibus::pictures
