#pragma once

#include "bitmap.h"
#include "ecran.h"
#include "jeu.h"

#include <QRect>
#include <cstddef>
#include <span>

// The stored layout of the main window: every control's kind, place, size,
// text, hint and first visibility, in the order they are created and stacked.
namespace planibus::window {

enum class Kind { Image, Label, SpeedButton, PushButton, EditBox };

// The font of a control; all use the window's family.
enum class Look {
    WindowFont, // inherited from the window
    Large,      // 16 px
    LargeBold,  // 16 px bold
    LargeRed,   // 16 px in pure red
};

// How a label takes its size.
enum class Sizing {
    FitsText, // one line of its caption (an empty one measures as a space)
    FixedBox, // keeps its stored box, wraps words and clips the rest
    NotALabel,
};

struct ControlLayout {
    Controle id;
    const char* name; // object name, as the exercise logic names it
    Kind kind;
    QRect rect; // left, top, width, height in layout pixels
    const char* text;
    const char* hint; // empty when the control has none
    bool tip;         // shows its hint as a tooltip
    bool visibleAtStart;
    Look look = Look::WindowFont;
    Sizing sizing = Sizing::NotALabel;
    bool seeThrough = false; // a label drawing only its letters
    pictures::Bitmap (*picture)() = nullptr;
    void (Jeu::*click)() = nullptr;
    const char* spokenName = nullptr; // what an image shows, for assistive tools
};

inline constexpr std::size_t controlCount = 19;

// The controls in stored order (bottom of the stack first).
std::span<const ControlLayout> storedLayout();

// The row of one control.
const ControlLayout& layoutOf(Controle id);

inline constexpr const char* windowCaption = "PLANIBUS";
inline constexpr const char* fontFamily = "Comic Sans MS";
inline constexpr const char* fallbackFontFamily = "Comic Neue"; // Debian's fonts-comic-neue
inline constexpr int windowFontPixels = 13;
inline constexpr int largeFontPixels = 16;

// Where the window stands when not maximised, frame included.
inline constexpr QRect restoredFrame{192, 114, 696, 480};

} // namespace planibus::window
