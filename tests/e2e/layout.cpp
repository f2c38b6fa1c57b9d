// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/e2e/layout.h"

#include "exercise/grille.h"
#include "pictures/grid_parts.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <array>

namespace planibus::e2e::layout {

namespace {

namespace grid = pictures::grid_geometry;

// Loads the control rectangles from the layout JSON once and derives test positions from them.
// Rows are matched to controls by name and stored by the control's number, so the order of rows in
// the file is free. The first call to any public function triggers the reading, and its result,
// error included, is kept for the rest of the run. The derived places are computed from the stored
// rectangles on each call.
struct StoredLayout {
    std::array<QRect, nombreDeControles> rects{};
    QString error;
};

QRect rectOf(const QJsonObject& row) {
    // A missing or non-numeric field reads as 0 and is not reported as an error.
    return {row["left"].toInt(), row["top"].toInt(), row["width"].toInt(), row["height"].toInt()};
}

// Each control's row, found by its name; an error names the first one missing.
StoredLayout fromJson(const QJsonArray& rows) {
    StoredLayout layout;
    for (std::size_t id = 0; id < nombreDeControles; ++id) {
        const QString name = QString::fromLatin1(nomDe(static_cast<Controle>(id)));
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const QJsonValue& value) {
            return value.toObject()["name"].toString() == name;
        });
        // Returns a fresh result without the rectangles found so far, so an error comes with empty
        // rectangles only.
        if (row == rows.end())
            return {{}, "the layout file has no row for " + name};
        layout.rects[id] = rectOf(row->toObject());
    }
    return layout;
}

StoredLayout read() {
    QFile file(QStringLiteral(PLANIBUS_LAYOUT_FILE));
    if (!file.open(QIODevice::ReadOnly))
        return {{}, "cannot read the layout file " PLANIBUS_LAYOUT_FILE ", which the build writes"};
    QJsonParseError parsing{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parsing);
    if (parsing.error != QJsonParseError::NoError)
        return {{},
                "the layout file " PLANIBUS_LAYOUT_FILE " is no JSON: " + parsing.errorString()};
    // A file without a "controls" list gives an empty array here, and the error then names the
    // first control.
    return fromJson(document.object()["controls"].toArray());
}

const StoredLayout& stored() {
    static const StoredLayout layout = read();
    return layout;
}

} // namespace

QString readError() {
    return stored().error;
}

QRect of(Controle control) {
    return stored().rects[static_cast<std::size_t>(control)];
}

bool anyControlCovers(QPoint point) {
    const auto& rects = stored().rects;
    return std::any_of(rects.begin(), rects.end(), [point](QRect r) { return r.contains(point); });
}

QPoint gridPictureCorner() {
    return of(Controle::repere).topLeft();
}

int crossSide() {
    return of(Controle::pt).width();
}

QPoint crossOnOrigin() {
    return of(Controle::pt).topLeft();
}

QPoint letterAtStart() {
    return of(Controle::nom).topLeft();
}

QPoint crossOnNode(int x, int y) {
    // Grid y grows upwards and window y downwards, hence the minus: node (2;1) lies two column
    // steps right of the origin and one row step above it.
    return crossOnOrigin() + QPoint(grid::columnStep * x, -grid::rowStep * y);
}

QPoint letterFromCross() {
    return {-grille::ecartLettreLeft, -grille::ecartLettreTop};
}

QRect repLeftOfCoord() {
    const QRect rep = of(Controle::rep);
    // This QRect constructor includes its bottom-right point, so with coord starting at 100 the
    // last column has to be 99.
    return QRect(rep.topLeft(), QPoint(of(Controle::coord).left() - 1, rep.bottom()));
}

QPoint bareWindow() {
    const auto& rects = stored().rects;
    // Half the smallest left and half the smallest top lie before every control: 10 and 6 give the
    // point (5, 3).
    const auto leftmost = std::ranges::min(rects, {}, &QRect::left);
    const auto topmost = std::ranges::min(rects, {}, &QRect::top);
    return {leftmost.left() / 2, topmost.top() / 2};
}

QPoint repereMargin() {
    const QRect repere = of(Controle::repere);
    // What repere has beyond the picture's width. With a width of 210 and a picture of 200, the
    // point lies 205 from the left edge, in the middle of the spare strip.
    const int margin = repere.width() - grid::size.width;
    return {repere.left() + grid::size.width + margin / 2, repere.center().y()};
}

} // namespace planibus::e2e::layout
