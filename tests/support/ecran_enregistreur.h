#pragma once

#include "ecran.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace planibus::test {

// A screen that remembers each control's place, visibility and caption, the
// edit box's text, and every write and message in order, as lines such as
// "Top pt 310", "Visible coord 1", "Caption coord (3;-2)", "Text ",
// "ShowMessage Non, regardez la reponse...", "Close".
// It starts as the window does: the stored places and first visibility.
class EcranEnregistreur final : public Ecran {
public:
    struct EtatControle {
        int left = 0;
        int top = 0;
        bool visible = false;
        std::string caption;
    };

    EcranEnregistreur();

    int Left(Controle c) const override { return controles_.at(c).left; }
    int Top(Controle c) const override { return controles_.at(c).top; }
    void setLeft(Controle c, int left) override;
    void setTop(Controle c, int top) override;
    void setVisible(Controle c, bool visible) override;
    void setCaption(Controle c, const std::string& caption) override;
    std::string Text() const override { return texte_; }
    void setText(const std::string& text) override;
    void ShowMessage(const std::string& text) override;
    void Close() override;

    const EtatControle& controle(Controle c) const { return controles_.at(c); }
    bool visible(Controle c) const { return controle(c).visible; }
    std::string caption(Controle c) const { return controle(c).caption; }

    // What the pupil types, without it being logged as a write of the logic.
    void taper(const std::string& texte) { texte_ = texte; }

    // Every write and message so far, in order; the subset starting with a prefix.
    const std::vector<std::string>& journal() const { return journal_; }
    std::vector<std::string> journal(const std::string& prefixe) const;
    std::vector<std::string> messages() const;
    void oublier() { journal_.clear(); }

    // Runs while a message box is up, as if the pupil looked at the screen
    // before pressing OK.
    std::function<void(const std::string&)> pendantMessage;

    bool ferme = false;

    static std::string nom(Controle c);

private:
    void noter(const std::string& ligne) { journal_.push_back(ligne); }

    std::map<Controle, EtatControle> controles_;
    std::string texte_;
    std::vector<std::string> journal_;
};

} // namespace planibus::test
