// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

// Where the grid's nodes are on the window, and the rules of the six moves.
// All values are layout pixels of the marker's top-left corner.
namespace planibus::grille {

inline constexpr int coordonneeMax = 9; // x and y run from -9 to 9

inline constexpr int pasHorizontal = 26; // one unit of x, in pixels
inline constexpr int pasVertical = 25;   // one unit of y, in pixels

inline constexpr int leftColonneMin = 472; // Left of a marker with x = -9
inline constexpr int topLigneMax = 85;     // Top of a marker with y = 9

// The move tests compare with these thresholds before moving. The right and
// down ones sit a few pixels short of the last nodes (940 and 535).
inline constexpr int seuilDroite = 937;
inline constexpr int seuilGauche = 472;
inline constexpr int seuilHaut = 85;
inline constexpr int seuilBas = 533;

// Twice the origin's Top and Left: reflecting in them maps node to node.
inline constexpr int doubleTopOrigine = 620;
inline constexpr int doubleLeftOrigine = 1412;

// The letter stands this far left of and above its marker's corner.
inline constexpr int ecartLettreLeft = 10;
inline constexpr int ecartLettreTop = 15;

// The marker's corner on node (x;y).
constexpr int marqueurLeft(int x) {
    return leftColonneMin + pasHorizontal * (x + coordonneeMax);
}
constexpr int marqueurTop(int y) {
    return topLigneMax + pasVertical * (coordonneeMax - y);
}

inline constexpr int origineLeft = marqueurLeft(0); // 706
inline constexpr int origineTop = marqueurTop(0);   // 310

// Reflecting in the axes maps every node onto a node.
static_assert(doubleTopOrigine == 2 * origineTop && doubleLeftOrigine == 2 * origineLeft);
// Each move is allowed from every node but those of the edge it heads for.
static_assert(marqueurLeft(coordonneeMax - 1) < seuilDroite &&
              seuilDroite <= marqueurLeft(coordonneeMax));
static_assert(seuilGauche == marqueurLeft(-coordonneeMax));
static_assert(seuilHaut == marqueurTop(coordonneeMax));
static_assert(marqueurTop(1 - coordonneeMax) < seuilBas && seuilBas <= marqueurTop(-coordonneeMax));

constexpr int lettreLeft(int marqueurLeft) {
    return marqueurLeft - ecartLettreLeft;
}
constexpr int lettreTop(int marqueurTop) {
    return marqueurTop - ecartLettreTop;
}

// A grid node, x and y from -9 to 9.
struct Noeud {
    int x = 0;
    int y = 0;
    friend bool operator==(const Noeud&, const Noeud&) = default;
};

// The node whose marker has its corner at left, top: the inverse of
// marqueurLeft and marqueurTop. None when that corner is on no node.
std::optional<Noeud> noeudDuMarqueur(int left, int top);

// Usual signed decimal form: "-3", "0", "7" (no plus sign, no padding).
std::string texteDecimal(int valeur);

// "(x;y)" from the two numbers as written, as in "(3;-2)" or "(+3;-2)".
std::string texteCoordonnees(const std::string& x, const std::string& y);

// "(x;y)" with both numbers in decimal form, as in "(3;-2)".
std::string texteCoordonnees(int x, int y);

} // namespace planibus::grille
