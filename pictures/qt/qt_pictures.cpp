// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt_pictures.h"

#include "catalogue.h"

#include <QList>
#include <algorithm>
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

// A 1-bit picture as a 1-bit image (first pixel in the high bit), a row of
// bits at a time, so the grid takes 31 kB rather than 1 MB in full colour.
QImage monochrome(const Bitmap& picture, std::optional<Colour> transparent) {
    QImage image(picture.width(), picture.height(), QImage::Format_Mono);
    image.setColorTable(colourTable(picture, transparent));
    for (int row = 0; row < picture.height(); ++row) {
        uchar* bits = image.scanLine(row);
        std::fill_n(bits, image.bytesPerLine(), uchar{0});
        int column = 0;
        for (const std::uint8_t index : picture.row(row)) {
            if (index != 0)
                bits[column / 8] |= uchar(0x80 >> (column % 8));
            ++column;
        }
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
