// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes every picture into the folder named on the command line, as NAME.png at
// its own size and NAME_x8.png enlarged eight times without smoothing, for review.
// Transparent pixels are written transparent; icons are opaque.

#include "pictures/catalogue.h"
#include "pictures/qt/qt_pictures.h"

#include <QDir>
#include <QImage>
#include <QString>
#include <cstdio>

namespace {

using namespace planibus::pictures;

// Each table entry names a drawing function, which dump() calls to get a bitmap, turns into a Qt
// image and passes to save() twice, plain and enlarged. A failed write is reported where it
// happens and travels back as false. main() still goes on to the other pictures and only then
// picks the exit status.
constexpr int enlargement = 8;

struct Entry {
    const char* name;
    Bitmap (*draw)();
    bool opaque;
};

constexpr Entry entries[] = {
    {"grid", grid, false},
    {"point_cross", pointCross, false},
    {"correction_cross", correctionCross, false},
    {"up_glyph", upGlyph, false},
    {"down_glyph", downGlyph, false},
    {"left_glyph", leftGlyph, false},
    {"right_glyph", rightGlyph, false},
    {"vertical_reflection_glyph", verticalReflectionGlyph, false},
    {"horizontal_reflection_glyph", horizontalReflectionGlyph, false},
    {"window_icon", windowIcon, true},
    {"application_icon", applicationIcon, true},
};

bool save(const QImage& image, const QDir& folder, const QString& fileName) {
    const QString path = folder.filePath(fileName);
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

// Works in QImage alone: a pixmap would need a QGuiApplication, which main() does not create.
bool dump(const Entry& entry, const QDir& folder) {
    const Bitmap picture = entry.draw();
    const QImage image = entry.opaque ? toImage(picture) : toTransparentImage(picture);
    const QImage enlarged =
        image.scaled(image.size() * enlargement, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QString name = QString::fromLatin1(entry.name);
    // A failed plain file skips the enlarged one, as && stops at the first false.
    return save(image, folder, name + ".png") && save(enlarged, folder, name + "_x8.png");
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // Creates the folder itself, parents included; one that already exists counts as success.
    if (!folder.mkpath(".")) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    bool allWritten = true;
    // dump() stands left of && so that it still runs once allWritten is false.
    for (const Entry& entry : entries)
        allWritten = dump(entry, folder) && allWritten;
    return allWritten ? 0 : 1;
}
