// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/grille.h"

namespace planibus::grille {

namespace {

// The unit whose position origine + pas * unite is this one, within the grid.
std::optional<int> unite(int decalage, int pas) {
    if (decalage % pas != 0)
        return std::nullopt;
    const int u = decalage / pas;
    if (u < -coordonneeMax || u > coordonneeMax)
        return std::nullopt;
    return u;
}

} // namespace

std::optional<Noeud> noeudDuMarqueur(int left, int top) {
    const std::optional<int> x = unite(left - origineLeft, pasHorizontal);
    // Top grows downwards while y grows upwards.
    const std::optional<int> y = unite(origineTop - top, pasVertical);
    if (!x || !y)
        return std::nullopt;
    return Noeud{*x, *y};
}

std::string texteDecimal(int valeur) {
    return std::to_string(valeur);
}

std::string texteCoordonnees(const std::string& x, const std::string& y) {
    return "(" + x + ";" + y + ")";
}

std::string texteCoordonnees(int x, int y) {
    return texteCoordonnees(texteDecimal(x), texteDecimal(y));
}

} // namespace planibus::grille
