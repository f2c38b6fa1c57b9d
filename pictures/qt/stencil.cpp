// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures/qt/stencil.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <utility>

namespace planibus::pictures {

namespace {

constexpr int opaque = 255;

struct Run {
    int from = 0;
    int to = 0; // past the last pixel
    int top = 0;
};

// Sixty-four pixels of a row from `x` (a multiple of 64), the first in the
// high bit, ink set; the pixels past the row's width clear.
std::uint64_t inkWord(const uchar* row, int width, int x, bool inkIsSet) {
    std::array<uchar, 8> bytes{};
    const int count = std::min(8, (width - x + 7) / 8);
    std::copy(row + x / 8, row + x / 8 + count, bytes.begin());
    std::uint64_t word = 0;
    for (const uchar byte : bytes)
        word = word << 8 | byte;
    if (!inkIsSet)
        word = ~word;
    const int past = x + 64 - width;
    return past > 0 ? word & ~((std::uint64_t{1} << past) - 1) : word;
}

// The runs of ink in one row of a 1-bit image, first pixel in the high bit,
// from left to right, found sixty-four pixels at a time.
void inkRuns(const uchar* row, int width, bool inkIsSet, int top, std::vector<Run>& runs) {
    runs.clear();
    int from = -1; // the start of the run not yet ended
    for (int x = 0; x < width; x += 64) {
        const std::uint64_t word = inkWord(row, width, x, inkIsSet);
        int at = 0;
        while (at < 64) {
            const std::uint64_t rest = word << at;
            if (from < 0) {
                if (rest == 0)
                    break;
                at += std::countl_zero(rest);
                from = x + at;
            } else {
                const int ink = std::countl_one(rest);
                if (ink >= 64 - at)
                    break; // it goes on in the next word
                at += ink;
                runs.push_back({from, x + at, top});
                from = -1;
            }
        }
    }
    if (from >= 0)
        runs.push_back({from, width, top});
}

// Each row's runs; a run with the same ends as one of the row above carries
// on its rectangle, which every other run of the row above closes.
std::vector<QRect> inkParts(const QImage& mono, bool inkIsSet) {
    std::vector<QRect> parts;
    std::vector<Run> open;
    std::vector<Run> row;
    std::vector<Run> next;
    const auto close = [&](const Run& run, int bottom) {
        parts.emplace_back(run.from, run.top, run.to - run.from, bottom - run.top);
    };
    const auto rowBytes = static_cast<std::size_t>((mono.width() + 7) / 8);
    for (int y = 0; y <= mono.height(); ++y) {
        // A row like the one above carries on every rectangle as it is.
        if (y > 0 && y < mono.height() &&
            std::memcmp(mono.constScanLine(y), mono.constScanLine(y - 1), rowBytes) == 0)
            continue;
        if (y < mono.height())
            inkRuns(mono.constScanLine(y), mono.width(), inkIsSet, y, row);
        else
            row.clear();
        next.clear();
        std::size_t above = 0;
        for (const Run& run : row) {
            while (above < open.size() && open[above].from < run.from)
                close(open[above++], y);
            const bool carriesOn =
                above < open.size() && open[above].from == run.from && open[above].to == run.to;
            if (above < open.size() && open[above].from == run.from && !carriesOn)
                close(open[above++], y);
            next.push_back(carriesOn ? open[above++] : run);
        }
        while (above < open.size())
            close(open[above++], y);
        std::swap(open, next);
    }
    return parts;
}

// Written out rather than QRect::intersects, which is not inline: a stencil
// of a thousand parts is culled at each repaint.
bool meet(const QRect& a, const QRect& b) {
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() &&
           b.top() <= a.bottom();
}

// The painter's whole-number scale, when it only scales and moves; else 1.
int wholeScale(const QTransform& toDevice) {
    const int scale = qRound(toDevice.m11());
    return toDevice.type() == QTransform::TxScale && scale > 1 &&
                   qFuzzyCompare(toDevice.m11(), qreal(scale)) &&
                   qFuzzyCompare(toDevice.m22(), qreal(scale))
               ? scale
               : 1;
}

std::vector<QRect> enlarged(const std::vector<QRect>& parts, int scale) {
    std::vector<QRect> large;
    large.reserve(parts.size());
    for (const QRect& part : parts)
        large.emplace_back(part.topLeft() * scale, part.size() * scale);
    return large;
}

void fill(QPainter& painter, QPoint topLeft, const QColor& ink, const std::vector<QRect>& parts) {
    const QPen pen = painter.pen();
    const QBrush brush = painter.brush();
    const QTransform world = painter.worldTransform();
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.translate(topLeft);
    // The painter fills rectangles fastest where nothing scales them (scaled,
    // it fills each as a path): on a screen of whole-number scale they are
    // filled in its own pixels, each part that many times larger.
    if (const int scale = wholeScale(painter.deviceTransform()); scale > 1) {
        painter.scale(1.0 / scale, 1.0 / scale);
        const std::vector<QRect> large = enlarged(parts, scale);
        painter.drawRects(large.data(), static_cast<int>(large.size()));
    } else {
        painter.drawRects(parts.data(), static_cast<int>(parts.size()));
    }
    painter.setWorldTransform(world);
    painter.setBrush(brush);
    painter.setPen(pen);
}

} // namespace

std::optional<Stencil> toStencil(const QImage& shown) {
    if (shown.depth() != 1 || shown.colorCount() != 2)
        return std::nullopt;
    const bool firstClear = qAlpha(shown.color(0)) == 0;
    const QRgb ink = shown.color(firstClear ? 1 : 0);
    if (qAlpha(shown.color(firstClear ? 0 : 1)) != 0 || qAlpha(ink) != opaque)
        return std::nullopt;
    const QImage mono =
        shown.format() == QImage::Format_Mono ? shown : shown.convertToFormat(QImage::Format_Mono);
    return Stencil{inkParts(mono, firstClear), QColor::fromRgb(ink)};
}

void drawStencil(QPainter& painter, QPoint topLeft, const Stencil& stencil) {
    fill(painter, topLeft, stencil.ink, stencil.parts);
}

void drawStencil(QPainter& painter, QPoint topLeft, const Stencil& stencil, const QRegion& within) {
    const QRect bounds = within.boundingRect();
    const std::vector<QRect> areas(within.begin(), within.end());
    const auto meetsAnArea = [&](const QRect& part) {
        return meet(part, bounds) &&
               (areas.size() == 1 ||
                std::ranges::any_of(areas, [&](const QRect& area) { return meet(part, area); }));
    };
    std::vector<QRect> meeting;
    std::ranges::copy_if(stencil.parts, std::back_inserter(meeting), meetsAnArea);
    fill(painter, topLeft, stencil.ink, meeting);
}

} // namespace planibus::pictures
