// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercise/grille.h"
#include "exercise/jeu.h"
#include "tests/support/recording_ecran.h"
#include "tests/support/scripted_generateur.h"
#include "tests/support/series.h"

#include <vector>

namespace planibus::test {

// A game on a recording screen, with the series chosen by the test.
struct Game {
    RecordingEcran ecran;
    ScriptedGenerateur generateur;
    Jeu jeu{ecran, generateur};

    Game() { jeu.FormCreate(); }

    // Starts a series made of exactly these questions.
    void start(const std::vector<Question>& questions) {
        generateur.addSeries(questions);
        jeu.demarreClick();
    }

    // Moves A onto (x;y) with the arrow buttons, as a pupil would.
    void moveOnto(int x, int y) {
        while (ecran.Left(Controle::pt) < grille::marqueurLeft(x))
            jeu.droiteClick();
        while (ecran.Left(Controle::pt) > grille::marqueurLeft(x))
            jeu.gaucheClick();
        while (ecran.Top(Controle::pt) > grille::marqueurTop(y))
            jeu.hautClick();
        while (ecran.Top(Controle::pt) < grille::marqueurTop(y))
            jeu.basClick();
    }

    // Answers the current question right, whatever its kind.
    void answerRight() {
        const Question& q = jeu.serie()[jeu.numero()];
        if (q.placer) {
            moveOnto(q.x, q.y);
            jeu.valid1Click();
        } else {
            ecran.type(grille::texteCoordonnees(q.x, q.y));
            jeu.valid2Click();
        }
    }

    // Answers the current question wrong and moves on past any correction.
    void answerWrong() {
        const Question& q = jeu.serie()[jeu.numero()];
        if (q.placer) {
            moveOnto(q.x == 9 ? 8 : q.x + 1, q.y);
            jeu.valid1Click();
            jeu.valid1Click();
        } else {
            ecran.type("(" + grille::texteDecimal(q.x) + "," + grille::texteDecimal(q.y) + ")");
            jeu.valid2Click();
        }
    }
};

} // namespace planibus::test
