// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercise/ecran.h"

#include <QString>
#include <functional>

class QWidget;

namespace planibus::window {

// What a screen reader is told once a handler is done, worked out from what
// the handler wrote through the screen port and from the controls as they
// then stand, in the window's own texts: a new question (its instruction and
// target, and where A starts, or the reading prompt), a correction (where the
// red cross stands, and the instruction), or A's place after a move.
class Narration {
public:
    using ControlLookup = std::function<const QWidget*(Controle)>;

    explicit Narration(ControlLookup control) : control_(std::move(control)) {}

    void captionWritten(Controle c);
    void placeWritten(Controle c);

    // The text to say for the writes since the last call, or empty; forgets them.
    QString take();

private:
    QString question() const;
    QString correction() const;
    QString placeOfA() const;
    QString caption(Controle c) const;
    bool shown(Controle c) const;

    ControlLookup control_;
    bool instructionWritten_ = false;
    bool pointAMoved_ = false;
};

} // namespace planibus::window
