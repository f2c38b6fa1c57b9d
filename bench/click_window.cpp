// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real main window, maximised as at start-up, on series drawn to a known
// plan, so the probe knows what each click does:
//   odd questions: one move up onto the target, then OK (right);
//   even questions: one move right, then OK (wrong: the message box), Enter to
//   close it, and OK again to go on (after the tenth, the score box).
//   bench_click_window [series]
#include "click_steps.h"
#include "generateur.h"
#include "jeu.h"
#include "scale_settings.h"
#include "start_up.h"
#include "tfm.h"

#include <QApplication>
#include <deque>

namespace {

using planibus::Controle;

// Hands out the draws that make each series the planned one.
class PlannedDraws final : public planibus::Generateur {
public:
    explicit PlannedDraws(int series) {
        for (int s = 0; s < series; ++s)
            addSeries();
    }
    void Randomize() override {}
    int Random(int) override {
        const int draw = draws_.front();
        draws_.pop_front();
        return draw;
    }

private:
    void addSeries() {
        int x = 0, y = 0; // A starts each series on the origin
        for (int question = 1; question <= planibus::questionsParSerie; ++question) {
            const bool right = question % 2 == 1;
            right ? ++y : ++x;
            const int targetX = right ? x : -9;
            const int targetY = right ? y : -9 + question / 2;
            draws_.insert(draws_.end(), {1, 9 - targetX, 9 - targetY});
        }
    }

    std::deque<int> draws_;
};

void listSeries(const planibus::Tfm& fm) {
    using planibus::bench::listClick;
    using planibus::bench::listKey;
    listClick(*fm.control(Controle::demarre), "new_series");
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
    PlannedDraws draws(series);
    planibus::Tfm fm(draws);
    planibus::window::showAtStart(fm);
    for (int s = 0; s < series; ++s)
        listSeries(fm);
    planibus::bench::endSteps();
    return QApplication::exec();
}
