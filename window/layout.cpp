// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/layout.h"

#include "exercise/grille.h"
#include "exercise/textes.h"
#include "pictures/catalogue.h"
#include "pictures/grid_parts.h"

#include <array>

namespace planibus::window {

namespace {

namespace pic = planibus::pictures;

// Holds the window's stored layout as one table fixed at compile time and hands it out in two
// ways: whole, in table order, or one row at a time by control. Static assertions check that each
// control number has one row, so a lookup through the index cannot land on another control's row.
// A second group of assertions ties the places of the grid image and of marker A to the constants
// of the exercise logic and to the geometry of the grid picture; moving either one alone stops the
// build.
constexpr const char* welcome =
    "Bienvenue dans Planibus. Vous allez devoir placer des points dans un repère ou lire des "
    "coordonnées. Chaque bonne réponse rapporte 1 point. Il y a dix questions en tout. Cliquez "
    "sur Nouvelle série.";
// Shared by the coordinate label and the edit box, so both give the same instruction.
constexpr const char* typingHint =
    "Ecrivez les coordonnées de A en respectant les conventions d'écriture";
// One OK button carries this as its spoken description, the other as its hint.
constexpr const char* validateHint = "Cliquez ici pour valider votre réponse";

using C = Controle;
using K = Kind;
using L = Look;

// Row order matters: repere comes before pt, so the grid lies under A's marker. The array's size
// is fixed, so a row too many does not compile, while a forgotten one leaves a zeroed row at the
// end, which the check below catches. Designated initialisers must follow the field order of
// ControlLayout.
constexpr std::array<ControlLayout, nombreDeControles> controls{{
    {.id = C::repere,
     .kind = K::Image,
     .rect = {465, 73, 500, 500},
     .visibleAtStart = true,
     .picture = &pic::grid,
     .spokenName = "Repère"},
    {.id = C::pt,
     .kind = K::Image,
     .rect = {706, 310, 17, 17},
     .visibleAtStart = true,
     .picture = &pic::pointCross,
     .spokenName = "Point A"},
    {.id = C::haut,
     .kind = K::SpeedButton,
     .rect = {376, 336, 25, 25},
     .hint = "Cliquez ici pour déplacer A vers le haut",
     .tip = true,
     .visibleAtStart = false,
     .picture = &pic::upGlyph,
     .click = &Jeu::hautClick,
     .spokenName = "Déplacer A vers le haut"},
    {.id = C::gauche,
     .kind = K::SpeedButton,
     .rect = {344, 368, 25, 25},
     .hint = "Cliquez ici pour déplacer A vers la gauche",
     .tip = true,
     .visibleAtStart = false,
     .picture = &pic::leftGlyph,
     .click = &Jeu::gaucheClick,
     .spokenName = "Déplacer A vers la gauche"},
    {.id = C::bas,
     .kind = K::SpeedButton,
     .rect = {376, 400, 25, 25},
     .hint = "Cliquez ici pour déplacer A vers le bas",
     .tip = true,
     .visibleAtStart = false,
     .picture = &pic::downGlyph,
     .click = &Jeu::basClick,
     .spokenName = "Déplacer A vers le bas"},
    {.id = C::droite,
     .kind = K::SpeedButton,
     .rect = {408, 368, 25, 25},
     .hint = "vers la droite",
     .tip = true,
     .visibleAtStart = false,
     .picture = &pic::rightGlyph,
     .click = &Jeu::droiteClick,
     .spokenName = "Déplacer A vers la droite"},
    {.id = C::nom,
     .kind = K::Label,
     .rect = {731, 320, 12, 23},
     .text = "A",
     .visibleAtStart = true,
     .look = L::LargeBold,
     .seeThrough = true},
    {.id = C::accueil,
     .kind = K::Label,
     .rect = {40, 88, 407, 105},
     .text = welcome,
     .visibleAtStart = true,
     .look = L::Large,
     .sizing = Sizing::FixedBox},
    {.id = C::consigne,
     .kind = K::Label,
     .rect = {48, 296, 388, 23},
     .text = textes::consignePlacer,
     .visibleAtStart = false,
     .look = L::Large},
    {.id = C::symv,
     .kind = K::SpeedButton,
     .rect = {344, 336, 25, 25},
     .hint = "Cliquez ici pour déplacer A par une symétrie par rapport à l'axe des abscisses",
     .tip = true,
     .visibleAtStart = false,
     .picture = &pic::verticalReflectionGlyph,
     .click = &Jeu::symvClick,
     .spokenName = "Déplacer A par une symétrie par rapport à l'axe des abscisses"},
    {.id = C::symh,
     .kind = K::SpeedButton,
     .rect = {408, 336, 25, 25},
     .hint = "Cliquez ici pour déplacer A par une symétrie par rapport à l'axe des ordonnées",
     .tip = true,
     .visibleAtStart = false,
     .picture = &pic::horizontalReflectionGlyph,
     .click = &Jeu::symhClick,
     .spokenName = "Déplacer A par une symétrie par rapport à l'axe des ordonnées"},
    {.id = C::coord,
     .kind = K::Label,
     .rect = {192, 336, 5, 23},
     .hint = typingHint,
     .tip = true,
     .visibleAtStart = true,
     .look = L::Large,
     .spokenDescription = textes::consignePlacer},
    {.id = C::corr,
     .kind = K::Image,
     .rect = {539, 39, 20, 19},
     .visibleAtStart = false,
     .picture = &pic::correctionCross,
     .spokenName = "Correction"},
    {.id = C::corr2,
     .kind = K::Label,
     .rect = {566, 32, 12, 23},
     .text = "A",
     .visibleAtStart = false,
     .look = L::LargeRed,
     .seeThrough = true},
    {.id = C::valid1,
     .kind = K::PushButton,
     .rect = {376, 368, 25, 25},
     .text = "OK",
     .tip = true,
     .visibleAtStart = false,
     .click = &Jeu::valid1Click,
     .spokenDescription = validateHint},
    {.id = C::demarre,
     .kind = K::PushButton,
     .rect = {48, 240, 129, 33},
     .text = "Nouvelle série",
     .visibleAtStart = true,
     .look = L::Large,
     .click = &Jeu::demarreClick},
    {.id = C::rep,
     .kind = K::EditBox,
     .rect = {168, 328, 97, 31},
     .hint = typingHint,
     .tip = true,
     .visibleAtStart = false,
     .look = L::Large},
    {.id = C::valid2,
     .kind = K::PushButton,
     .rect = {288, 336, 25, 25},
     .text = "OK",
     .hint = validateHint,
     .tip = true,
     .visibleAtStart = false,
     .click = &Jeu::valid2Click},
    {.id = C::Button3,
     .kind = K::PushButton,
     .rect = {304, 240, 113, 33},
     .text = "Quitter",
     .visibleAtStart = true,
     .look = L::Large,
     .click = &Jeu::Button3Click},
}};

// Counts the rows carrying each number from 0 up to nombreDeControles - 1. As the table has
// exactly that many rows, one row for each number also means that no row has a number outside the
// range.
constexpr bool eachControlHasOneRow() {
    for (std::size_t id = 0; id < nombreDeControles; ++id) {
        int rows = 0;
        for (const ControlLayout& row : controls)
            rows += static_cast<std::size_t>(row.id) == id ? 1 : 0;
        // 0 means a control without a row, 2 or more a control described twice.
        if (rows != 1)
            return false;
    }
    return true;
}
// The index below relies on this: a control without a row would keep index 0 and silently get
// repere's row, and one with two rows would get the later one.
static_assert(eachControlHasOneRow());

// Where each control's row stands in the table, by the control's number.
constexpr std::array<std::size_t, nombreDeControles> rowIndex = [] {
    std::array<std::size_t, nombreDeControles> index{};
    // For example, droite stands in the sixth row, so the entry at droite's number becomes 5.
    for (std::size_t row = 0; row < controls.size(); ++row)
        index[static_cast<std::size_t>(controls[row].id)] = row;
    return index;
}();

// The id must be one of the numbered controls, as neither array access checks its bounds. The
// reference points into the table itself, so it stays valid for the whole run.
constexpr const ControlLayout& rowOf(Controle id) {
    return controls[rowIndex[static_cast<std::size_t>(id)]];
}

// The logic's grid (marker corners in window pixels) and the grid picture
// (pixels of its own) meet where repere is placed: the picture's origin pixel
// is the centre of A's marker standing on the origin.
namespace grid = pic::grid_geometry;
constexpr QRect repere = rowOf(C::repere).rect;
constexpr QRect pointA = rowOf(C::pt).rect;
// A's stored place must be the very corner the logic uses for the origin, here (706, 310).
static_assert(pointA.topLeft() == QPoint(grille::origineLeft, grille::origineTop));
// The marker is 17 pixels wide, so its centre pixel is 17 / 2 = 8 from its left edge: 706 + 8 =
// 714. With repere at 465, the picture's origin column has to be 714 - 465 = 249.
static_assert(repere.left() + grid::origin.column == pointA.left() + pointA.width() / 2);
// Likewise downwards: 310 + 8 = 318, less repere's top of 73, gives origin row 245.
static_assert(repere.top() + grid::origin.row == pointA.top() + pointA.height() / 2);
// One grid unit is the same step in both, so every node column lines up.
static_assert(grid::columnStep == grille::pasHorizontal && grid::rowStep == grille::pasVertical);
// The picture has to reach as many units each way as the largest coordinate the logic uses.
static_assert(grid::unitsEachWay == grille::coordonneeMax);

} // namespace

// A view of the table, not a copy; it stays valid for the whole run.
std::span<const ControlLayout> storedLayout() {
    return controls;
}

const ControlLayout& storedRow(Controle id) {
    return rowOf(id);
}

} // namespace planibus::window
