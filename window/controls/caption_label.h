// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

namespace planibus::window {

// How a label takes its size.
enum class Sizing {
    FitsText, // one line of its caption (an empty one measures as a space)
    FixedBox, // keeps its stored box, wraps words and clips the rest
};

// A label of the window: its caption as plain text from the top-left corner,
// either sized to that caption on one line or kept in a fixed, wrapping box.
class CaptionLabel final : public QLabel {
public:
    CaptionLabel(Sizing sizing, QWidget* parent);

    // Replaces the caption; a self-sizing label takes its new size, keeping
    // its Left and Top (it also refits when its font changes). A hidden one
    // takes it when it is shown: nothing shows it before, and its caption
    // often changes again first.
    void setCaption(const QString& caption);

    void setVisible(bool visible) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void fit();
    void resizeToCaption();

    Sizing sizing_;
    bool captioned_ = false; // nothing is measured before the first caption
    bool fitWhenShown_ = false;
};

} // namespace planibus::window
