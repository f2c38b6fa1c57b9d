// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Point A's moves and the test of a placed answer. A's state is the pixel
// position of its marker pt; each move drags the letter nom along its own
// axis only, even when the move itself is refused at the grid's edge.
#include "exercise/grille.h"
#include "exercise/jeu.h"

namespace planibus {

namespace {

void suivreEnLeft(Ecran& ecran) {
    ecran.setLeft(Controle::nom, grille::lettreLeft(ecran.Left(Controle::pt)));
}

void suivreEnTop(Ecran& ecran) {
    ecran.setTop(Controle::nom, grille::lettreTop(ecran.Top(Controle::pt)));
}

} // namespace

void Jeu::droiteClick() {
    if (ecran_.Left(Controle::pt) < grille::seuilDroite)
        ecran_.setLeft(Controle::pt, ecran_.Left(Controle::pt) + grille::pasHorizontal);
    suivreEnLeft(ecran_);
}

void Jeu::gaucheClick() {
    if (ecran_.Left(Controle::pt) > grille::seuilGauche)
        ecran_.setLeft(Controle::pt, ecran_.Left(Controle::pt) - grille::pasHorizontal);
    suivreEnLeft(ecran_);
}

void Jeu::hautClick() {
    if (ecran_.Top(Controle::pt) > grille::seuilHaut)
        ecran_.setTop(Controle::pt, ecran_.Top(Controle::pt) - grille::pasVertical);
    suivreEnTop(ecran_);
}

void Jeu::basClick() {
    if (ecran_.Top(Controle::pt) < grille::seuilBas)
        ecran_.setTop(Controle::pt, ecran_.Top(Controle::pt) + grille::pasVertical);
    suivreEnTop(ecran_);
}

void Jeu::symvClick() {
    ecran_.setTop(Controle::pt, grille::doubleTopOrigine - ecran_.Top(Controle::pt));
    suivreEnTop(ecran_);
}

void Jeu::symhClick() {
    ecran_.setLeft(Controle::pt, grille::doubleLeftOrigine - ecran_.Left(Controle::pt));
    suivreEnLeft(ecran_);
}

bool Jeu::pointPlace() const {
    const Question& q = questionCourante();
    return ecran_.Top(Controle::pt) == grille::marqueurTop(q.y) &&
           ecran_.Left(Controle::pt) == grille::marqueurLeft(q.x);
}

// The marker's Top first, then its Left.
void Jeu::placerMarqueur(Controle marqueur, int x, int y) {
    ecran_.setTop(marqueur, grille::marqueurTop(y));
    ecran_.setLeft(marqueur, grille::marqueurLeft(x));
}

// The letter's Top and Left, from its marker's current place.
void Jeu::placerLettre(Controle lettre, Controle marqueur) {
    ecran_.setTop(lettre, grille::lettreTop(ecran_.Top(marqueur)));
    ecran_.setLeft(lettre, grille::lettreLeft(ecran_.Left(marqueur)));
}

} // namespace planibus
