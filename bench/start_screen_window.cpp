// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Baseline: the least a Qt program does to show Planibus's first screen. One
// maximised window paints, in a single paintEvent, exactly what the program
// shows at start (the welcome text, the two buttons, the grid, point A's cross
// and its letter, in the same faces, sizes and places), pixel for pixel below
// the title bar; it creates no control and no hidden part.
//   bench_start_screen_window
#include "pictures/qt/qt_pictures.h"
#include "pictures/qt/stencil.h"
#include "window/fonts.h"
#include "window/layout.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionButton>
#include <QWidget>

namespace {

using planibus::Controle;
using planibus::pictures::Stencil;
using planibus::window::storedRow;

class StartScreen final : public QWidget {
public:
    StartScreen() : grid_(stencil(Controle::repere)), cross_(stencil(Controle::pt)) {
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
    // The control's picture as the program's picture box shows it, in the
    // fastest way a painter has to draw a two-colour picture.
    static Stencil stencil(Controle c) {
        const planibus::window::ControlLayout& row = storedRow(c);
        const QImage shown =
            planibus::pictures::toShownImage(row.picture(), {row.rect.width(), row.rect.height()});
        return planibus::pictures::toStencil(shown).value();
    }

    static void drawStencil(QPainter& painter, Controle c, const Stencil& picture) {
        planibus::pictures::drawStencil(painter, storedRow(c).rect.topLeft(), picture);
    }

    // Clipped to the label's box, as a label widget is.
    static void drawText(QPainter& painter, Controle c, int flags) {
        const planibus::window::ControlLayout& row = storedRow(c);
        painter.setClipRect(row.rect);
        painter.drawText(row.rect, static_cast<int>(Qt::AlignLeft | Qt::AlignTop) | flags,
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
