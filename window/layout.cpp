#include "layout.h"

#include "catalogue.h"

#include <array>
#include <cassert>

namespace planibus::window {

namespace {

namespace pic = planibus::pictures;

constexpr const char* welcome =
    "Bienvenue dans Planibus. Vous allez devoir placer des points dans un repère ou lire des "
    "coordonnées. Chaque bonne réponse rapporte 1 point. Il y a dix questions en tout. Cliquez "
    "sur Nouvelle série.";
constexpr const char* typingHint =
    "Ecrivez les coordonnées de A en respectant les conventions d'écriture";

using C = Controle;
using K = Kind;
using L = Look;
using S = Sizing;

// clang-format off
const std::array<ControlLayout, controlCount> controls{{
    {C::repere, "repere", K::Image, {465, 73, 500, 500}, "", "", false, true,
     L::WindowFont, S::NotALabel, false, &pic::grid, nullptr, "Repère"},
    {C::pt, "pt", K::Image, {706, 310, 17, 17}, "", "", false, true,
     L::WindowFont, S::NotALabel, false, &pic::pointCross, nullptr, "Point A"},
    {C::haut, "haut", K::SpeedButton, {376, 336, 25, 25}, "",
     "Cliquez ici pour déplacer A vers le haut", true, false,
     L::WindowFont, S::NotALabel, false, &pic::upGlyph, &Jeu::hautClick},
    {C::gauche, "gauche", K::SpeedButton, {344, 368, 25, 25}, "",
     "Cliquez ici pour déplacer A vers la gauche", true, false,
     L::WindowFont, S::NotALabel, false, &pic::leftGlyph, &Jeu::gaucheClick},
    {C::bas, "bas", K::SpeedButton, {376, 400, 25, 25}, "",
     "Cliquez ici pour déplacer A vers le bas", true, false,
     L::WindowFont, S::NotALabel, false, &pic::downGlyph, &Jeu::basClick},
    {C::droite, "droite", K::SpeedButton, {408, 368, 25, 25}, "",
     "vers la droite", true, false,
     L::WindowFont, S::NotALabel, false, &pic::rightGlyph, &Jeu::droiteClick},
    {C::nom, "nom", K::Label, {731, 320, 12, 23}, "A", "", false, true,
     L::LargeBold, S::FitsText, true},
    {C::accueil, "accueil", K::Label, {40, 88, 407, 105}, welcome, "", false, true,
     L::Large, S::FixedBox},
    {C::consigne, "consigne", K::Label, {48, 296, 388, 23},
     "Déplacer le point A pour que ses coordonnées soient :", "", false, false,
     L::Large, S::FitsText},
    {C::symv, "symv", K::SpeedButton, {344, 336, 25, 25}, "",
     "Cliquez ici pour déplacer A par une symétrie par rapport à l'axe des abscisses", true, false,
     L::WindowFont, S::NotALabel, false, &pic::verticalReflectionGlyph, &Jeu::symvClick},
    {C::symh, "symh", K::SpeedButton, {408, 336, 25, 25}, "",
     "Cliquez ici pour déplacer A par une symétrie par rapport à l'axe des ordonnées", true, false,
     L::WindowFont, S::NotALabel, false, &pic::horizontalReflectionGlyph, &Jeu::symhClick},
    {C::coord, "coord", K::Label, {192, 336, 5, 23}, "", typingHint, true, true,
     L::Large, S::FitsText},
    {C::corr, "corr", K::Image, {539, 39, 20, 19}, "", "", false, false,
     L::WindowFont, S::NotALabel, false, &pic::correctionCross, nullptr, "Correction"},
    {C::corr2, "corr2", K::Label, {566, 32, 12, 23}, "A", "", false, false,
     L::LargeRed, S::FitsText, true},
    {C::valid1, "valid1", K::PushButton, {376, 368, 25, 25}, "OK", "", true, false,
     L::WindowFont, S::NotALabel, false, nullptr, &Jeu::valid1Click},
    {C::demarre, "demarre", K::PushButton, {48, 240, 129, 33}, "Nouvelle série", "", false, true,
     L::Large, S::NotALabel, false, nullptr, &Jeu::demarreClick},
    {C::rep, "rep", K::EditBox, {168, 328, 97, 31}, "", typingHint, true, false,
     L::Large},
    {C::valid2, "valid2", K::PushButton, {288, 336, 25, 25}, "OK",
     "Cliquez ici pour valider votre réponse", true, false,
     L::WindowFont, S::NotALabel, false, nullptr, &Jeu::valid2Click},
    {C::Button3, "Button3", K::PushButton, {304, 240, 113, 33}, "Quitter", "", false, true,
     L::Large, S::NotALabel, false, nullptr, &Jeu::Button3Click},
}};
// clang-format on

} // namespace

std::span<const ControlLayout> storedLayout() {
    return controls;
}

const ControlLayout& layoutOf(Controle id) {
    for (const ControlLayout& row : controls) {
        if (row.id == id)
            return row;
    }
    assert(false && "every control has a row");
    return controls.front();
}

} // namespace planibus::window
