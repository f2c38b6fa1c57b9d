// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercise/ecran.h"
#include "exercise/jeu.h"

#include <array>
#include <cstddef>
#include <functional>

class QAbstractButton;
class QWidget;

namespace planibus::window {

class TooltipRules;

// The stored controls, indexed by Controle.
using Controls = std::array<QWidget*, nombreDeControles>;

constexpr std::size_t indexOf(Controle c) {
    return static_cast<std::size_t>(c);
}

// Hands each button and the handler of its click to the window, which decides
// when a click counts.
using ClickBinder = std::function<void(QAbstractButton& button, void (Jeu::*click)())>;

// The pixel size of the large looks in the face in use: 16, or less where a
// stand-in face wider than the comic one would run the placing instruction
// out of its stored width (see largePixels).
int largeLookPixels();

// Creates every stored control on content, each at its place with its text,
// font, hint, tooltip and first visibility. They are created in stored order,
// so each is stacked above the ones before it, and the push buttons and the
// edit box are then raised above every picture and label. The large looks
// are largePixels high.
Controls createControls(QWidget& content, int largePixels, TooltipRules& tooltips,
                        const ClickBinder& bindClick);

} // namespace planibus::window
