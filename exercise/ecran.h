#pragma once

#include <string>

namespace planibus {

// The controls of the main window that the exercise logic names.
enum class Controle {
    repere,
    pt,
    nom,
    corr,
    corr2,
    consigne,
    coord,
    rep,
    valid1,
    valid2,
    haut,
    bas,
    gauche,
    droite,
    symv,
    symh,
    demarre,
    accueil,
    Button3,
};

// The screen as the exercise logic sees it, and its only way to the window.
// Positions are layout pixels (never affected by scrolling); texts are UTF-8.
// Whatever a handler writes is on screen once it returns or calls ShowMessage.
class Ecran {
public:
    virtual ~Ecran() = default;

    virtual int Left(Controle c) const = 0;
    virtual int Top(Controle c) const = 0;
    virtual void setLeft(Controle c, int left) = 0;
    virtual void setTop(Controle c, int top) = 0;
    virtual void setVisible(Controle c, bool visible) = 0;

    // Replaces the text of a label; a self-sizing label keeps its Left and Top.
    virtual void setCaption(Controle c, const std::string& caption) = 0;

    // The content of the edit box rep.
    virtual std::string Text() const = 0;
    virtual void setText(const std::string& text) = 0;

    // Shows the text in a modal box with a single OK; returns once it is dismissed.
    virtual void ShowMessage(const std::string& text) = 0;

    // Closes the main window without asking, which ends the program.
    virtual void Close() = 0;
};

} // namespace planibus
