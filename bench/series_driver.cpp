// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays series through the real main window, as a pupil would with the mouse
// and keyboard, answering every message box, and prints the resident memory
// after the 1st, 100th and 1,000th series (as far as it plays):
//   QT_QPA_PLATFORM=offscreen bench_series_driver [series]
// Answers are right or wrong by turns of three, on series from a fixed seed.
#include "bench/click_steps.h"
#include "exercise/generateur.h"
#include "exercise/grille.h"
#include "exercise/jeu.h"
#include "tests/support/seeded_draws.h"
#include "window/tfm.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using planibus::Controle;
using planibus::Tfm;

QtMessageHandler qtLog = nullptr;

// The offscreen platform warns at every message box that it cannot pass on a
// fixed size; every other message goes through.
void dropPlatformNoise(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!text.startsWith(QLatin1String("This plugin does not support")))
        qtLog(type, context, text);
}

// Closes each message box with Enter once it is up.
class BoxAnswerer final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* box = qobject_cast<QMessageBox*>(watched))
                QTimer::singleShot(0, box, [box] { QTest::keyClick(box, Qt::Key_Return); });
        }
        return false;
    }
};

void click(Tfm& fm, Controle c) {
    QWidget* w = fm.control(c);
    QTest::mouseClick(fm.windowHandle(), Qt::LeftButton, {}, w->mapTo(&fm, w->rect().center()));
    QCoreApplication::processEvents();
}

// Point A's node; A only ever stands on one.
planibus::grille::Noeud pointA(const Tfm& fm) {
    return *planibus::grille::noeudDuMarqueur(fm.Left(Controle::pt), fm.Top(Controle::pt));
}

void place(Tfm& fm, int x, int y) {
    for (auto a = pointA(fm); a.x != x || a.y != y; a = pointA(fm)) {
        click(fm, a.x < x   ? Controle::droite
                  : a.x > x ? Controle::gauche
                  : a.y < y ? Controle::haut
                            : Controle::bas);
    }
}

void answer(Tfm& fm, bool right) {
    const planibus::Question& q = fm.jeu().serie()[fm.jeu().numero()];
    if (q.placer) {
        if (right) {
            place(fm, q.x, q.y);
            click(fm, Controle::valid1);
        } else {
            click(fm, q.x == 9 ? Controle::gauche : Controle::droite);
            click(fm, Controle::valid1); // wrong: the correction shows
            click(fm, Controle::valid1); // and on
        }
        return;
    }
    click(fm, Controle::rep);
    auto* edit = static_cast<QLineEdit*>(fm.control(Controle::rep));
    const std::string typed = planibus::grille::texteCoordonnees(q.x, right ? q.y : q.y + 20);
    QTest::keyClicks(edit, QString::fromStdString(typed));
    click(fm, Controle::valid2);
}

void printMemory(int series) {
    std::ifstream status("/proc/self/status");
    std::string line;
    std::string rss = "nan";
    std::string anon = "nan";
    while (std::getline(status, line)) {
        std::istringstream words(line);
        std::string field;
        words >> field;
        if (field == "VmRSS:")
            words >> rss;
        else if (field == "RssAnon:")
            words >> anon;
    }
    std::printf("series %d rss_kb %s anon_kb %s\n", series, rss.c_str(), anon.c_str());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[]) {
    qtLog = qInstallMessageHandler(dropPlatformNoise);
    QApplication application(argc, argv);
    const int series = planibus::bench::repetitions(argc, argv, 1000);
    BoxAnswerer answerer;
    application.installEventFilter(&answerer);
    planibus::test::SeededDraws draws(7);
    Tfm fm(draws);
    fm.resize(1000, 620);
    fm.show();
    if (!QTest::qWaitForWindowExposed(&fm))
        return 1;
    int answered = 0;
    for (int s = 1; s <= series; ++s) {
        click(fm, Controle::demarre);
        for (int question = 1; question <= planibus::questionsParSerie; ++question)
            answer(fm, answered++ % 3 != 2);
        if (s == 1 || s == 100 || s == 1000 || s == series)
            printMemory(s);
    }
    // Ends without tearing anything down, so that a heap profiler (heaptrack)
    // reports everything still held after the last series as not freed.
    std::fflush(stdout);
    std::_Exit(0);
}
