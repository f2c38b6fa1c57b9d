// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/pictures/picture_text.h"

#include <QtGlobal>
#include <utility>

namespace planibus::pictures::test {

namespace {

// Turns pixels into letters for the actual side of a comparison and builds the matching text for
// the expected side. The row and column readers pass each pixel through letterOf, which searches
// this table, while runsRow writes its '.' and '#' directly. Those two must therefore keep meaning
// white and black here, or expected and actual rows would no longer match.
constexpr std::pair<Colour, char> letters[] = {
    {white, '.'},  {black, '#'}, {red, 'R'},    {lightGreen, 'G'}, {darkGreen, 'g'},
    {blue, 'B'},   {navy, 'N'},  {yellow, 'Y'}, {magenta, 'M'},    {cyan, 'C'},
    {purple, 'P'}, {teal, 'T'},  {olive, 'O'},
};

} // namespace

QChar letterOf(Colour colour) {
    for (const auto& [known, letter] : letters)
        if (known == colour)
            return QChar::fromLatin1(letter);
    // An unlisted colour gets a mark instead of stopping the test, so the comparison still shows
    // where it lies.
    return QChar::fromLatin1('?');
}

QStringList pictureRows(const Bitmap& picture, int left, int top, int width, int height) {
    QStringList rows;
    for (int row = top; row < top + height; ++row) {
        QString text;
        for (int column = left; column < left + width; ++column)
            text += letterOf(picture.colour(column, row));
        rows << text;
    }
    return rows;
}

QStringList pictureRows(const Bitmap& picture) {
    return pictureRows(picture, 0, 0, picture.width(), picture.height());
}

QString pictureColumn(const Bitmap& picture, int column) {
    QString text;
    for (int row = 0; row < picture.height(); ++row)
        text += letterOf(picture.colour(column, row));
    return text;
}

QString runsRow(int left, int right, const QString& runs) {
    // Both ends are included, hence the + 1: columns 489 to 495 give 7 characters.
    QString text(right - left + 1, QChar::fromLatin1('.'));
    for (const QString& run : runs.split(QChar::fromLatin1(','), Qt::SkipEmptyParts)) {
        // A lone "7" splits into one part, which is then both front and back, so the run covers
        // column 7 only.
        const QStringList ends = run.trimmed().split(QChar::fromLatin1('-'));
        const int first = ends.front().toInt();
        const int last = ends.back().toInt();
        for (int column = first; column <= last; ++column) {
            // Checked before writing, since the index below is relative to left: with left 489,
            // column 493 is character 4. A mistyped run ends the program.
            if (column < left || column > right)
                qFatal("run %s lies outside columns %d to %d", qPrintable(run), left, right);
            text[column - left] = QChar::fromLatin1('#');
        }
    }
    return text;
}

} // namespace planibus::pictures::test
