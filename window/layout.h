// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercise/ecran.h"
#include "exercise/jeu.h"
#include "pictures/bitmap.h"
#include "window/controls/caption_label.h"
#include "window/fonts.h"

#include <QRect>
#include <cstddef>
#include <span>

// The stored layout of the main window: every control's kind, place, size,
// text, hint and first visibility, in the order they are created and stacked.
namespace planibus::window {

enum class Kind { Image, Label, SpeedButton, PushButton, EditBox };

struct ControlLayout {
    Controle id;
    Kind kind;
    QRect rect;            // left, top, width, height in layout pixels
    const char* text = ""; // caption of a label or a button
    const char* hint = ""; // empty when the control has none
    bool tip = false;      // shows its hint as a tooltip
    bool visibleAtStart;
    Look look = Look::WindowFont;
    Sizing sizing = Sizing::FitsText; // labels only
    bool seeThrough = false;          // a label drawing only its letters
    pictures::Bitmap (*picture)() = nullptr;
    void (Jeu::*click)() = nullptr;
    // For assistive tools: what an image shows or what a glyph button does,
    // and what a control is for where its hint does not say it.
    const char* spokenName = nullptr;
    const char* spokenDescription = nullptr;
};

// The controls in stored order (bottom of the stack first), one row each.
std::span<const ControlLayout> storedLayout();

// The row of one control.
const ControlLayout& storedRow(Controle id);

inline constexpr const char* windowCaption = "PLANIBUS";

} // namespace planibus::window
