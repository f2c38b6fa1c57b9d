// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Baseline: the least a Qt program does to show Planibus's first screen. One
// maximised window paints, in a single paintEvent, exactly what the program
// shows at start (the welcome text, the two buttons, the grid, point A's cross
// and its letter, in the same faces, sizes and places), pixel for pixel below
// the title bar; it creates no control and no hidden part.
//   bench_start_screen_window
#include "pictures/catalogue.h"
#include "pictures/qt/qt_pictures.h"
#include "window/fonts.h"
#include "window/layout.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionButton>
#include <QWidget>
#include <bit>
#include <cstring>

namespace {

using planibus::Controle;
using planibus::pictures::Bitmap;
using planibus::pictures::Stencil;
using planibus::window::storedRow;

// Eight pixel indices (each 0 or 1) as one byte, the first pixel highest:
// the multiplication gathers the eight low bits into the top byte.
uchar packEight(const std::uint8_t* indices) {
    static_assert(std::endian::native == std::endian::little);
    std::uint64_t eight = 0;
    std::memcpy(&eight, indices, sizeof eight);
    return uchar((eight * 0x8040201008040201ULL) >> 56);
}

// A 1-bit picture as a 1-bit image, eight pixels to a byte, white clear.
QImage monochrome(const Bitmap& picture) {
    QImage image(picture.width(), picture.height(), QImage::Format_Mono);
    image.setColorTable({qRgb(0, 0, 0), qRgba(255, 255, 255, 0)});
    image.fill(0);
    const int whole = picture.width() / 8 * 8;
    for (int y = 0; y < picture.height(); ++y) {
        const std::uint8_t* indices = picture.row(y).data();
        uchar* bits = image.scanLine(y);
        for (int x = 0; x < whole; x += 8)
            *bits++ = packEight(indices + x);
        if (whole < picture.width()) {
            std::uint8_t last[8] = {};
            std::memcpy(last, indices + whole, picture.width() - whole);
            *bits = packEight(last);
        }
    }
    return image;
}

class StartScreen final : public QWidget {
public:
    StartScreen()
        : grid_(stencil(monochrome(planibus::pictures::grid()))),
          cross_(stencil(monochrome(planibus::pictures::pointCross())
                             .scaled(storedRow(Controle::pt).rect.size(), Qt::IgnoreAspectRatio,
                                     Qt::FastTransformation))) {
        setWindowTitle(QStringLiteral("PLANIBUS"));
        QPalette colours = palette();
        colours.setColor(QPalette::Window, colours.color(QPalette::Button));
        setPalette(colours);
        setAutoFillBackground(true);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        using planibus::window::fontFor;
        using planibus::window::Look;
        QPainter painter(this);
        drawStencil(painter, Controle::repere, grid_);
        drawStencil(painter, Controle::pt, cross_);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.setFont(fontFor(Look::LargeBold));
        drawText(painter, Controle::nom, 0);
        painter.setFont(fontFor(Look::Large));
        drawText(painter, Controle::accueil, Qt::TextWordWrap);
        drawButton(painter, Controle::demarre);
        drawButton(painter, Controle::Button3);
    }

private:
    // The fastest way a painter has to draw a two-colour picture.
    static Stencil stencil(const QImage& picture) {
        return planibus::pictures::toStencil(picture).value();
    }

    static void drawStencil(QPainter& painter, Controle c, const Stencil& picture) {
        painter.setPen(picture.ink);
        painter.drawPixmap(storedRow(c).rect.topLeft(), picture.bits);
    }

    // Clipped to the label's box, as a label widget is.
    static void drawText(QPainter& painter, Controle c, int flags) {
        const planibus::window::ControlLayout& row = storedRow(c);
        painter.setClipRect(row.rect);
        painter.drawText(row.rect, Qt::AlignLeft | Qt::AlignTop | flags,
                         QString::fromUtf8(row.text));
        painter.setClipping(false);
    }

    void drawButton(QPainter& painter, Controle c) const {
        const planibus::window::ControlLayout& row = storedRow(c);
        QStyleOptionButton option;
        option.initFrom(this);
        option.rect = row.rect;
        option.text = QString::fromUtf8(row.text);
        option.state |= QStyle::State_Raised;
        style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
    }

    Stencil grid_;
    Stencil cross_;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    planibus::window::installFontFallback();
    StartScreen window;
    window.showMaximized();
    return QApplication::exec();
}
