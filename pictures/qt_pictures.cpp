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

// The picture as a paletted image, copied a row at a time; the colours of
// `transparent`, if given, get alpha 0 in its colour table.
QImage indexed(const Bitmap& picture, std::optional<Colour> transparent) {
    QImage image(picture.width(), picture.height(), QImage::Format_Indexed8);
    QList<QRgb> table;
    for (const Colour colour : picture.palette())
        table.push_back(toRgb(colour, colour == transparent ? clear : opaque));
    image.setColorTable(table);
    for (int row = 0; row < picture.height(); ++row)
        std::ranges::copy(picture.row(row), image.scanLine(row));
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

QPixmap toShownPixmap(const Bitmap& picture, Size control) {
    const Size shown = shownSize(picture.size(), control);
    QImage image = drawnImage(picture);
    if (shown != picture.size())
        image =
            image.scaled(shown.width, shown.height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return QPixmap::fromImage(std::move(image));
}

QIcon windowQIcon() {
    return toQIcon(windowIcon());
}

QIcon applicationQIcon() {
    return toQIcon(applicationIcon());
}

} // namespace planibus::pictures
