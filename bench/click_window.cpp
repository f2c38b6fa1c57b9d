// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real main window, maximised as at start-up, on series drawn to a known
// plan, so the probe knows what each click does:
//   odd questions: one move up onto the target, then OK (right);
//   even questions: one move right, then OK (wrong: the message box), Enter to
//   close it, and OK again to go on (after the tenth, the score box).
//   bench_click_window [series]
#include "app/scale_settings.h"
#include "bench/click_steps.h"
#include "exercise/jeu.h"
#include "tests/support/scripted_generateur.h"
#include "tests/support/series.h"
#include "window/desktop/start_up.h"
#include "window/tfm.h"

#include <QApplication>
#include <vector>

namespace {

using planibus::Controle;

// One series of the plan: placing questions only.
std::vector<planibus::Question> plannedSeries() {
    std::vector<planibus::Question> series;
    // A starts each series on the origin.
    int x = 0;
    int y = 0;
    for (int question = 1; question <= planibus::questionsParSerie; ++question) {
        const bool right = question % 2 == 1;
        right ? ++y : ++x;
        series.push_back(right ? planibus::test::placing(x, y)
                               : planibus::test::placing(-9, -9 + question / 2));
    }
    return planibus::test::seriesStartingWith(series);
}

// The first series starts with the grid on the screen; the later ones show it again.
void listSeries(const planibus::Tfm& fm, bool first) {
    using planibus::bench::listClick;
    using planibus::bench::listKey;
    listClick(*fm.control(Controle::demarre), first ? "new_series" : "new_series_again");
    for (int question = 1; question <= planibus::questionsParSerie; ++question) {
        if (question % 2 == 1) {
            listClick(*fm.control(Controle::haut), "move");
            listClick(*fm.control(Controle::valid1), "ok_right");
        } else {
            listClick(*fm.control(Controle::droite), "move");
            listClick(*fm.control(Controle::valid1), "ok_wrong");
            listKey("Return", "-");
            listClick(*fm.control(Controle::valid1), "-");
        }
    }
    listKey("Return", "-"); // the score
}

} // namespace

int main(int argc, char* argv[]) {
    planibus::app::useWholeNumberScaling();
    QApplication application(argc, argv);
    const int series = planibus::bench::repetitions(argc, argv, 1);
    // Hands out the draws that make each series the planned one.
    planibus::test::ScriptedGenerateur draws;
    for (int s = 0; s < series; ++s)
        draws.addSeries(plannedSeries());
    planibus::Tfm fm(draws);
    planibus::window::showAtStart(fm);
    for (int s = 0; s < series; ++s)
        listSeries(fm, s == 0);
    planibus::bench::endSteps();
    return QApplication::exec();
}
