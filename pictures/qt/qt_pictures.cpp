#include "qt_pictures.h"

#include "catalogue.h"

#include <optional>

namespace planibus::pictures {

namespace {

constexpr int opaque = 255;
constexpr int clear = 0;

QRgb toRgb(Colour colour, int alpha) {
    return qRgba(colour.red, colour.green, colour.blue, alpha);
}

// Every pixel in its own colour; those of `transparent`, if given, get alpha 0.
QImage convert(const Bitmap& picture, std::optional<Colour> transparent) {
    QImage image(picture.width(), picture.height(), QImage::Format_ARGB32);
    for (int row = 0; row < picture.height(); ++row) {
        for (int column = 0; column < picture.width(); ++column) {
            const Colour colour = picture.colour(column, row);
            const bool seeThrough = colour == transparent;
            image.setPixel(column, row, toRgb(colour, seeThrough ? clear : opaque));
        }
    }
    return image;
}

QIcon toQIcon(const Bitmap& icon) {
    return QIcon(QPixmap::fromImage(toImage(icon)));
}

} // namespace

QImage toImage(const Bitmap& picture) {
    return convert(picture, std::nullopt);
}

QImage toTransparentImage(const Bitmap& picture) {
    return convert(picture, transparentColour(picture));
}

QPixmap toTransparentPixmap(const Bitmap& picture) {
    return QPixmap::fromImage(toTransparentImage(picture));
}

QPixmap toShownPixmap(const Bitmap& picture, Size control) {
    const Size shown = shownSize(picture.size(), control);
    const QImage image = toTransparentImage(picture).scaled(
        shown.width, shown.height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return QPixmap::fromImage(image);
}

QIcon windowQIcon() {
    return toQIcon(windowIcon());
}

QIcon applicationQIcon() {
    return toQIcon(applicationIcon());
}

} // namespace planibus::pictures
