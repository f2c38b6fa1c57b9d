// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/reponse.h"

#include "exercise/grille.h"

#include <algorithm>
#include <array>

namespace planibus {

namespace {

// Judges a typed answer by building the accepted spellings of the point and looking for an exact
// match, so the text is never parsed.
std::string formeSignee(int valeur) {
    const std::string simple = grille::texteDecimal(valeur);
    return valeur > 0 ? "+" + simple : simple;
}

} // namespace

bool reponseJuste(const std::string& texte, int x, int y) {
    const std::string xSimple = grille::texteDecimal(x);
    const std::string ySimple = grille::texteDecimal(y);
    const std::string xSigne = formeSignee(x);
    const std::string ySigne = formeSignee(y);
    // For x = 3, y = -2 this holds (3;-2) and (+3;-2), each twice, since -2 has only one form;
    // duplicates do not affect the search.
    const std::array candidats = {
        grille::texteCoordonnees(xSimple, ySimple),
        grille::texteCoordonnees(xSimple, ySigne),
        grille::texteCoordonnees(xSigne, ySimple),
        grille::texteCoordonnees(xSigne, ySigne),
    };
    return std::ranges::find(candidats, texte) != candidats.end();
}

} // namespace planibus
