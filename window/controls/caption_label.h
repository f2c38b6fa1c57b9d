// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QStringList>
#include <vector>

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

    // Draws each of `captions` now, on the label's colour, and keeps the
    // picture: shown again, such a caption is copied, not laid out and its
    // glyphs blended again (on a scaled screen, more than the rest of a
    // repaint). A picture no longer like the label (its font, colours, size
    // or the screen's scale changed) is drawn again when next shown. For a
    // label that fills its box; the captions hold no '&'.
    void keepDrawn(const QStringList& captions);

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // What a caption is drawn with, beside its size.
    struct Appearance {
        QFont font;
        QColor text;
        QColor background;
        bool enabled = true;
        qreal scale = 1;
        bool operator==(const Appearance&) const = default;
    };
    struct Drawing {
        QString caption;
        QPixmap pixels;
        Appearance drawnWith;
    };

    void fit();
    void resizeToCaption();
    QSize sizeFor(const QString& caption) const;
    Appearance appearance() const;
    bool isCurrent(const Drawing& drawing) const;
    void draw(Drawing& drawing) const;
    void drawCaption(QPainter& painter, const QString& caption, QSize size) const;

    std::vector<Drawing> kept_;

    Sizing sizing_;
    bool captioned_ = false; // nothing is measured before the first caption
    bool fitWhenShown_ = false;
};

} // namespace planibus::window
