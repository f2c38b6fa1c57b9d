#include "grille.h"

namespace planibus::grille {

std::string texteDecimal(int valeur) {
    return std::to_string(valeur);
}

std::string texteCoordonnees(int x, int y) {
    return "(" + texteDecimal(x) + ";" + texteDecimal(y) + ")";
}

} // namespace planibus::grille
