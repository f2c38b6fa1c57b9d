// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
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
    Button3, // the last: nombreDeControles follows from it
};

inline constexpr std::size_t nombreDeControles = static_cast<std::size_t>(Controle::Button3) + 1;

// The control's name, as the window and the logic call it ("pt", "valid1").
constexpr const char* nomDe(Controle c) {
    switch (c) {
    case Controle::repere:
        return "repere";
    case Controle::pt:
        return "pt";
    case Controle::nom:
        return "nom";
    case Controle::corr:
        return "corr";
    case Controle::corr2:
        return "corr2";
    case Controle::consigne:
        return "consigne";
    case Controle::coord:
        return "coord";
    case Controle::rep:
        return "rep";
    case Controle::valid1:
        return "valid1";
    case Controle::valid2:
        return "valid2";
    case Controle::haut:
        return "haut";
    case Controle::bas:
        return "bas";
    case Controle::gauche:
        return "gauche";
    case Controle::droite:
        return "droite";
    case Controle::symv:
        return "symv";
    case Controle::symh:
        return "symh";
    case Controle::demarre:
        return "demarre";
    case Controle::accueil:
        return "accueil";
    case Controle::Button3:
        return "Button3";
    }
    return "";
}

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
