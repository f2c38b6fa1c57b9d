#pragma once

#include "generateur.h"
#include "jeu.h"

#include <cstddef>
#include <stdexcept>
#include <vector>

namespace planibus::test {

// Plays back a fixed list of draws, then fails loudly if asked for more.
class GenerateurScripte final : public Generateur {
public:
    GenerateurScripte() = default;
    explicit GenerateurScripte(std::vector<int> tirages) : tirages_(std::move(tirages)) {}

    void Randomize() override { ++graines; }

    int Random(int n) override {
        if (suivant_ >= tirages_.size())
            throw std::logic_error("scripted source ran out of draws");
        const int valeur = tirages_[suivant_++];
        if (valeur < 0 || valeur >= n)
            throw std::logic_error("scripted draw out of range");
        bornes.push_back(n);
        return valeur;
    }

    // Appends the draws that make the next series exactly these questions.
    void ajouterSerie(const std::vector<Question>& questions) {
        for (const Question& q : questions) {
            tirages_.push_back(q.placer ? 1 : 0);
            tirages_.push_back(9 - q.x);
            tirages_.push_back(9 - q.y);
        }
    }

    std::size_t restants() const { return tirages_.size() - suivant_; }

    int graines = 0;         // how many times Randomize was called
    std::vector<int> bornes; // the n of each Random(n) call, in order

private:
    std::vector<int> tirages_;
    std::size_t suivant_ = 0;
};

} // namespace planibus::test
