// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the application icon for the desktop's icon theme, into the folder
// named on the command line: hicolor/NxN/apps/NAME.png for each size N that
// follows (the build lists the theme's sizes), and hicolor/scalable/apps/NAME.svg.
//
// Each PNG is the 32 x 32 picture enlarged by the largest whole number that
// fits, each pixel a square of that many pixels, so it stays sharp; a size
// that is no whole multiple of 32 (48) keeps the picture centred on a clear
// margin rather than blur it or make some pixels wider than others. The SVG
// draws every run of same-coloured pixels in a row as one rectangle.

#include "pictures/catalogue.h"
#include "pictures/qt/qt_pictures.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <cstdio>

namespace {

QImage enlarged(const QImage& icon, int size) {
    const int factor = size / icon.width();
    const int margin = (size - icon.width() * factor) / 2;
    QImage out(size, size, QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.drawImage(
        margin, margin,
        icon.scaled(icon.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    return out;
}

QString svgOf(const QImage& icon) {
    QString svg;
    QTextStream out(&svg);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" << icon.width() << R"(" height=")"
        << icon.height() << "\" viewBox=\"0 0 " << icon.width() << ' ' << icon.height()
        << "\" shape-rendering=\"crispEdges\">\n";
    for (int row = 0; row < icon.height(); ++row) {
        for (int column = 0; column < icon.width();) {
            const QRgb colour = icon.pixel(column, row);
            int end = column + 1;
            while (end < icon.width() && icon.pixel(end, row) == colour)
                ++end;
            out << R"(<rect x=")" << column << R"(" y=")" << row << R"(" width=")" << end - column
                << R"(" height="1" fill=")" << QColor(colour).name() << "\"/>\n";
            column = end;
        }
    }
    out << "</svg>\n";
    return svg;
}

bool write(const QString& path, const QImage& image) {
    return QDir().mkpath(QFileInfo(path).path()) && image.save(path, "PNG");
}

bool write(const QString& path, const QString& text) {
    QFile file(path);
    if (!QDir().mkpath(QFileInfo(path).path()) || !file.open(QIODevice::WriteOnly))
        return false;
    return file.write(text.toUtf8()) >= 0;
}

// The sizes named, each at least the drawing's own, which each PNG enlarges;
// empty, having said which is wrong, when one is not.
QList<int> sizesOf(const QStringList& arguments, int smallest) {
    QList<int> sizes;
    for (const QString& argument : arguments) {
        bool isNumber = false;
        const int size = argument.toInt(&isNumber);
        if (!isNumber || size < smallest) {
            std::fprintf(stderr, "%s is no size of at least %d\n", qPrintable(argument), smallest);
            return {};
        }
        sizes << size;
    }
    return sizes;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER ICON_NAME SIZE...\n", argv[0]);
        return 2;
    }
    const QString hicolor = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/hicolor/");
    const QString name = QString::fromLocal8Bit(argv[2]);
    const QImage icon = planibus::pictures::toImage(planibus::pictures::applicationIcon());
    QStringList arguments;
    for (int i = 3; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QList<int> sizes = sizesOf(arguments, icon.width());
    if (sizes.isEmpty())
        return 2;
    bool written = true;
    for (const int size : sizes) {
        const QString folder = QStringLiteral("%1x%1/apps/").arg(size);
        written = write(hicolor + folder + name + QStringLiteral(".png"), enlarged(icon, size)) &&
                  written;
    }
    written = write(hicolor + QStringLiteral("scalable/apps/") + name + QStringLiteral(".svg"),
                    svgOf(icon)) &&
              written;
    if (!written) {
        std::fprintf(stderr, "%s: cannot write the icons into %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
