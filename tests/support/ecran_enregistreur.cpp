/*
 * Takes the window's place in tests: a setter stores the new value, then appends a line to one
 * journal, and tests read back either. A single table fills the start state and supplies the names
 * used in the lines. The constructor writes the state directly, so the journal starts empty.
 * Messages are kept nowhere but in the journal, so clearing it forgets them too.
 */
#include "ecran_enregistreur.h"

namespace planibus::test {

namespace {

struct Depart {
    Controle controle;
    const char* nom;
    int left;
    int top;
    bool visible;
    const char* caption;
};

// The window's stored places and first visibility.
constexpr Depart departs[] = {
    {Controle::repere, "repere", 465, 73, true, ""},
    {Controle::pt, "pt", 706, 310, true, ""},
    {Controle::haut, "haut", 376, 336, false, ""},
    {Controle::gauche, "gauche", 344, 368, false, ""},
    {Controle::bas, "bas", 376, 400, false, ""},
    {Controle::droite, "droite", 408, 368, false, ""},
    {Controle::nom, "nom", 731, 320, true, "A"},
    {Controle::accueil, "accueil", 40, 88, true, ""},
    {Controle::consigne, "consigne", 48, 296, false,
     "Déplacer le point A pour que ses coordonnées soient :"},
    {Controle::symv, "symv", 344, 336, false, ""},
    {Controle::symh, "symh", 408, 336, false, ""},
    {Controle::coord, "coord", 192, 336, true, ""},
    {Controle::corr, "corr", 539, 39, false, ""},
    {Controle::corr2, "corr2", 566, 32, false, "A"},
    {Controle::valid1, "valid1", 376, 368, false, "OK"},
    {Controle::demarre, "demarre", 48, 240, true, "Nouvelle série"},
    {Controle::rep, "rep", 168, 328, false, ""},
    {Controle::valid2, "valid2", 288, 336, false, "OK"},
    {Controle::Button3, "Button3", 304, 240, true, "Quitter"},
};

} // namespace

EcranEnregistreur::EcranEnregistreur() {
    // Creates the entries the other methods reach through at(), which throws std::out_of_range for
    // a control the table lacks.
    for (const Depart& d : departs)
        controles_[d.controle] = {d.left, d.top, d.visible, d.caption};
}

std::string EcranEnregistreur::nom(Controle c) {
    for (const Depart& d : departs)
        if (d.controle == c)
            return d.nom;
    return "?";
}

void EcranEnregistreur::setLeft(Controle c, int left) {
    // Comes before the log line, so a write to an unknown control throws and leaves no trace in
    // the journal.
    controles_.at(c).left = left;
    noter("Left " + nom(c) + " " + std::to_string(left));
}

void EcranEnregistreur::setTop(Controle c, int top) {
    controles_.at(c).top = top;
    noter("Top " + nom(c) + " " + std::to_string(top));
}

void EcranEnregistreur::setVisible(Controle c, bool visible) {
    controles_.at(c).visible = visible;
    noter("Visible " + nom(c) + (visible ? " 1" : " 0"));
}

void EcranEnregistreur::setCaption(Controle c, const std::string& caption) {
    controles_.at(c).caption = caption;
    noter("Caption " + nom(c) + " " + caption);
}

void EcranEnregistreur::setText(const std::string& text) {
    texte_ = text;
    noter("Text " + text);
}

void EcranEnregistreur::ShowMessage(const std::string& text) {
    // Logged before the callback runs, so the callback finds its message in the journal and
    // whatever it writes itself follows it.
    noter("ShowMessage " + text);
    if (pendantMessage)
        pendantMessage(text);
}

void EcranEnregistreur::Close() {
    ferme = true;
    noter("Close");
}

// The prefix is matched as plain text: "Visible corr" also picks up the lines of corr2, while
// "Visible corr " with its final space does not. An empty prefix returns every line.
std::vector<std::string> EcranEnregistreur::journal(const std::string& prefixe) const {
    std::vector<std::string> lignes;
    for (const std::string& ligne : journal_)
        if (ligne.starts_with(prefixe))
            lignes.push_back(ligne);
    return lignes;
}

std::vector<std::string> EcranEnregistreur::messages() const {
    std::vector<std::string> textes;
    const std::string prefixe = "ShowMessage ";
    // The final space belongs to the prefix, so substr drops 12 characters and leaves the bare
    // text.
    for (const std::string& ligne : journal(prefixe))
        textes.push_back(ligne.substr(prefixe.size()));
    return textes;
}

} // namespace planibus::test
