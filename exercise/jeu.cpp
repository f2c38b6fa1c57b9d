// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/jeu.h"

#include "exercise/grille.h"
#include "exercise/reponse.h"
#include "exercise/textes.h"

namespace planibus {

// Runs a series of questions about points, from the start click to the final score. demarreClick
// draws the series and presents question 1; valid1Click then judges a placed point and valid2Click
// a typed answer, both moving on through questionSuivante until the series ends. numero_ selects
// the current question, so both handlers test questionPosee before using serie_. After a wrong
// placement, correctionAffichee_ turns the next valid1Click into a plain "continue".
void Jeu::FormCreate() {
    generateur_.Randomize();
}

void Jeu::demarreClick() {
    tirerSerie();
    // Must come before poserQuestion, which reads the question numbered by numero_, set to 1 here.
    afficherJeu(true);
    poserQuestion();
}

void Jeu::valid1Click() {
    if (!questionPosee())
        return;
    // This placement was already judged wrong, so the click scores nothing, wherever A now stands.
    if (correctionAffichee_) {
        correctionAffichee_ = false;
        ecran_.setVisible(Controle::corr, false);
        ecran_.setVisible(Controle::corr2, false);
        questionSuivante();
    } else if (pointPlace()) {
        ++score_;
        questionSuivante();
    } else {
        mauvaiseReponse();
    }
}

void Jeu::valid2Click() {
    if (!questionPosee())
        return;
    if (reponseJuste()) {
        ++score_;
        questionSuivante();
    } else {
        mauvaiseReponse();
    }
}

void Jeu::Button3Click() {
    ecran_.Close();
}

int Jeu::hasard(int n) {
    return generateur_.Random(n);
}

// Recurses from j down to 0, where no earlier question is left; question 1 is thus accepted at
// once and serie_[0] is never read.
bool Jeu::distinct(int i, int j) const {
    if (j == 0)
        return true;
    if (serie_[i].x == serie_[j].x && serie_[i].y == serie_[j].y)
        return false;
    return distinct(i, j - 1);
}

void Jeu::tirerSerie() {
    constexpr int valeursParCoordonnee = 2 * grille::coordonneeMax + 1;
    for (int i = 1; i <= questionsParSerie; ++i) {
        Question& q = serie_[i];
        q.placer = hasard(2) != 0;
        // Only the point is drawn again on a collision; the kind stays.
        do {
            // hasard gives 0 to 2 * coordonneeMax, so the result runs from coordonneeMax down to
            // -coordonneeMax.
            q.x = static_cast<std::int8_t>(grille::coordonneeMax - hasard(valeursParCoordonnee));
            q.y = static_cast<std::int8_t>(grille::coordonneeMax - hasard(valeursParCoordonnee));
        } while (!distinct(i, i - 1));
    }
}

void Jeu::afficherJeu(bool v) {
    numero_ = 1;
    score_ = 0;
    for (Controle c : {Controle::pt, Controle::nom, Controle::repere, Controle::consigne})
        ecran_.setVisible(c, v);
    ecran_.setVisible(Controle::demarre, !v);
}

void Jeu::afficherSaisie(bool v) {
    ecran_.setVisible(Controle::valid2, v);
    ecran_.setVisible(Controle::rep, v);
}

void Jeu::afficherDeplacement(bool v) {
    for (Controle c : {Controle::haut, Controle::bas, Controle::droite, Controle::gauche,
                       Controle::symv, Controle::symh, Controle::valid1, Controle::coord})
        ecran_.setVisible(c, v);
    afficherSaisie(!v);
}

void Jeu::finSerie() {
    afficherJeu(false);
    afficherDeplacement(false);
    // afficherDeplacement(false) has just shown the typing controls, so hiding them must come
    // after it.
    afficherSaisie(false);
    placerMarqueur(Controle::pt, 0, 0); // back on the origin
    placerLettre(Controle::nom, Controle::pt);
}

void Jeu::poserQuestion() {
    const Question& q = questionCourante();
    // The placing branch does not move the marker: A starts from where it was left.
    if (q.placer) {
        ecran_.setCaption(Controle::consigne, textes::consignePlacer);
        ecran_.setCaption(Controle::coord, grille::texteCoordonnees(q.x, q.y));
        afficherDeplacement(true);
    } else {
        ecran_.setCaption(Controle::consigne, textes::consigneLire);
        afficherDeplacement(false);
        ecran_.setText("");
        placerMarqueur(Controle::pt, q.x, q.y);
        placerLettre(Controle::nom, Controle::pt);
    }
}

void Jeu::questionSuivante() {
    if (numero_ >= questionsParSerie) {
        // The score is read before finSerie, which resets it to 0 through afficherJeu.
        ecran_.ShowMessage(textes::scoreDebut + grille::texteDecimal(score_) + textes::scoreFin);
        finSerie();
    } else {
        ++numero_;
        poserQuestion();
    }
}

void Jeu::mauvaiseReponse() {
    const Question& q = questionCourante();
    if (q.placer) {
        ecran_.ShowMessage(textes::placementFaux);
        montrerCorrection();
        ecran_.setCaption(Controle::consigne, textes::consigneCorrection);
        // numero_ stays on this question until the next valid1Click, whereas a wrong reading moves
        // on at once.
        correctionAffichee_ = true;
    } else {
        ecran_.ShowMessage(textes::lectureFausse + grille::texteCoordonnees(q.x, q.y) +
                           textes::finDePhrase);
        questionSuivante();
    }
}

bool Jeu::reponseJuste() const {
    const Question& q = questionCourante();
    // The qualifier is needed: the bare name would find this member, which takes no arguments.
    return planibus::reponseJuste(ecran_.Text(), q.x, q.y);
}

// The red cross shows before its letter is placed.
void Jeu::montrerCorrection() {
    const Question& q = questionCourante();
    placerMarqueur(Controle::corr, q.x, q.y);
    ecran_.setVisible(Controle::corr, true);
    placerLettre(Controle::corr2, Controle::corr);
    ecran_.setVisible(Controle::corr2, true);
}

} // namespace planibus
