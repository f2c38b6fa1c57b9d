#include "grille.h"

namespace planibus::grille {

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
