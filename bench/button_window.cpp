// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Baseline for clicks: a maximised window with a plain button that updates a
// label, a plain button that opens a message box, one that shows eight small
// hidden buttons and a line of text (as "Nouvelle série" shows its keypad and
// instruction), hiding them again on the next click, and one that shows them
// with the grid, at its place, drawn the fastest way (as "Nouvelle série"
// after a series shows the grid again).
//   bench_button_window [clicks]
#include "bench/click_steps.h"
#include "exercise/ecran.h"
#include "pictures/qt/qt_pictures.h"
#include "pictures/qt/stencil.h"
#include "window/layout.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <vector>

namespace {

// The program's grid picture, at its place, drawn as its stencil.
class GridPicture final : public QWidget {
public:
    explicit GridPicture(QWidget* parent) : QWidget(parent) {
        const planibus::window::ControlLayout& row =
            planibus::window::storedRow(planibus::Controle::repere);
        setGeometry(row.rect);
        stencil_ =
            planibus::pictures::toStencil(planibus::pictures::toShownImage(
                                              row.picture(), {row.rect.width(), row.rect.height()}))
                .value();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        planibus::pictures::drawStencil(painter, QPoint(), stencil_, event->region());
    }

private:
    planibus::pictures::Stencil stencil_;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const int clicks = planibus::bench::repetitions(argc, argv, 10);
    QWidget window;
    window.setWindowTitle(QStringLiteral("button"));
    auto* count = new QLabel(QStringLiteral("0"), &window);
    auto* toLabel = new QPushButton(QStringLiteral("Plus un"), &window);
    auto* toBox = new QPushButton(QStringLiteral("Message"), &window);
    auto* layout = new QVBoxLayout(&window);
    for (QWidget* w : {static_cast<QWidget*>(count), static_cast<QWidget*>(toLabel),
                       static_cast<QWidget*>(toBox)})
        layout->addWidget(w, 0, Qt::AlignLeft);
    auto* toShow = new QPushButton(QStringLiteral("Afficher"), &window);
    layout->addWidget(toShow, 0, Qt::AlignLeft);
    // Above what it shows, which the layout makes room for.
    auto* toShowWithGrid = new QPushButton(QStringLiteral("Tout afficher"), &window);
    layout->addWidget(toShowWithGrid, 0, Qt::AlignLeft);
    auto* shownLine = new QLabel(&window);
    layout->addWidget(shownLine, 0, Qt::AlignLeft);
    auto* keypad = new QHBoxLayout;
    std::vector<QPushButton*> keys;
    for (int k = 0; k < 8; ++k) {
        keys.push_back(new QPushButton(QString::number(k), &window));
        keys.back()->setFixedSize(25, 25);
        keys.back()->hide();
        keypad->addWidget(keys.back());
    }
    keypad->addStretch();
    layout->addLayout(keypad);
    layout->addStretch();
    auto* grid = new GridPicture(&window);
    grid->hide();
    int clicked = 0;
    QObject::connect(toLabel, &QPushButton::clicked,
                     [&] { count->setText(QString::number(++clicked)); });
    QObject::connect(toBox, &QPushButton::clicked, [&] {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("button"),
                        QStringLiteral("Non, regardez la reponse..."), QMessageBox::Ok);
        box.exec();
    });
    const auto toggleKeys = [&] {
        const bool show = keys.front()->isHidden();
        shownLine->setText(show ? QStringLiteral("Déplacer le point A") : QString());
        for (QPushButton* key : keys)
            key->setVisible(show);
    };
    QObject::connect(toShow, &QPushButton::clicked, toggleKeys);
    QObject::connect(toShowWithGrid, &QPushButton::clicked, [&] {
        toggleKeys();
        grid->setVisible(!grid->isVisible());
    });
    window.showMaximized();
    // The layout has placed the buttons once the window is shown.
    QApplication::processEvents();
    for (int i = 0; i < clicks; ++i) {
        planibus::bench::listClick(*toLabel, "button_label");
        planibus::bench::listClick(*toBox, "button_box");
        planibus::bench::listKey("Return", "-");
        planibus::bench::listClick(*toShow, "button_show");
        planibus::bench::listClick(*toShow, "-");
        planibus::bench::listClick(*toShowWithGrid, "button_show_grid");
        planibus::bench::listClick(*toShowWithGrid, "-");
    }
    planibus::bench::endSteps();
    return QApplication::exec();
}
