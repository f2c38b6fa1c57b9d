// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercise/ecran.h"
#include "exercise/generateur.h"

#include <array>
#include <cstdint>

namespace planibus {

// One question of a series.
struct Question {
    bool placer = false; // true: move A onto (x;y); false: type A's coordinates
    std::int8_t x = 0;
    std::int8_t y = 0;
};

inline constexpr int questionsParSerie = 10;

// The ten questions of a series, numbered 1 to 10.
class Serie {
public:
    Question& operator[](int i) { return questions_.at(static_cast<std::size_t>(i - 1)); }
    const Question& operator[](int i) const {
        return questions_.at(static_cast<std::size_t>(i - 1));
    }

private:
    std::array<Question, questionsParSerie> questions_{};
};

// The series and its flow: draws a series, presents each question, moves A,
// judges the answers, keeps the score. Reaches the window only through Ecran.
class Jeu {
public:
    Jeu(Ecran& ecran, Generateur& generateur) : ecran_(ecran), generateur_(generateur) {}

    // Window events.
    void FormCreate();
    void demarreClick();
    void valid1Click();
    void valid2Click();
    void Button3Click();
    void hautClick();
    void basClick();
    void gaucheClick();
    void droiteClick();
    void symvClick();
    void symhClick();

    // A uniform integer from 0 to n - 1.
    int hasard(int n);
    // True when the point of serie[i] differs from those of serie[1] to serie[j].
    bool distinct(int i, int j) const;
    // Fills serie with ten questions whose points differ.
    void tirerSerie();
    // Shows or hides the game area; also sets numero to 1 and score to 0.
    void afficherJeu(bool v);
    // Shows or hides the typing controls.
    void afficherSaisie(bool v);
    // Shows or hides the moving controls; the typing controls get the opposite.
    void afficherDeplacement(bool v);
    // Puts the window back into its resting state after a series.
    void finSerie();
    // Presents serie[numero].
    void poserQuestion();
    // Presents the next question, or gives the score after the tenth.
    void questionSuivante();
    // Handles a wrong answer to the current question.
    void mauvaiseReponse();
    // True when A stands on the target of a placing question.
    bool pointPlace() const;
    // True when rep holds the current question's coordinates in an accepted form.
    bool reponseJuste() const;

    // The exercise state, overwritten by each series.
    const Serie& serie() const { return serie_; }
    std::uint8_t numero() const { return numero_; }
    std::uint8_t score() const { return score_; }
    bool correctionAffichee() const { return correctionAffichee_; }

private:
    // Before the first series numero is 0 and there is no question to judge.
    bool questionPosee() const { return numero_ >= 1 && numero_ <= questionsParSerie; }
    const Question& questionCourante() const { return serie_[numero_]; }
    void placerMarqueur(Controle marqueur, int x, int y);
    void placerLettre(Controle lettre, Controle marqueur);
    void montrerCorrection();

    Ecran& ecran_;
    Generateur& generateur_;

    Serie serie_;
    std::uint8_t numero_ = 0;
    std::uint8_t score_ = 0;
    bool correctionAffichee_ = false;
};

} // namespace planibus
