// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Baseline: the empty maximised window showing one line of text in the
// program's font, the floor for any program that draws text.
#include "window/fonts.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    planibus::window::installFontFallback();
    QWidget window;
    window.setWindowTitle(QStringLiteral("text"));
    auto* line = new QLabel(QStringLiteral("Bienvenue dans Planibus."), &window);
    line->setFont(planibus::window::fontFor(planibus::window::Look::Large));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(line, 0, Qt::AlignLeft | Qt::AlignTop);
    window.showMaximized();
    return QApplication::exec();
}
