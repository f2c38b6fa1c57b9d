// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls.h"

#include "caption_label.h"
#include "fonts.h"
#include "layout.h"
#include "picture_box.h"
#include "push_button.h"
#include "speed_button.h"
#include "tooltips.h"

#include <QLineEdit>

namespace planibus::window {

namespace {

class ControlFactory {
public:
    ControlFactory(QWidget& content, const ClickBinder& bindClick)
        : content_(content), bindClick_(bindClick) {
        // The placing instruction fills its stored width in the comic face; a
        // stand-in face is sized so that it does too.
        const ControlLayout& instruction = storedRow(Controle::consigne);
        largePixels_ = largePixels(QString::fromUtf8(instruction.text), instruction.rect.width());
    }

    QWidget* create(const ControlLayout& row) const {
        const QString text = QString::fromUtf8(row.text);
        const QString hint = QString::fromUtf8(row.hint);
        QWidget* control = nullptr;
        switch (row.kind) {
        case Kind::Image:
            control = new PictureBox(row.picture(), row.rect.size(), &content_);
            control->setAccessibleName(QString::fromUtf8(row.spokenName));
            break;
        case Kind::Label:
            return createLabel(row);
        case Kind::SpeedButton: {
            auto* button = new SpeedButton(row.picture(), &content_);
            button->setAccessibleName(hint);
            bindClick_(*button, row.click);
            control = button;
            break;
        }
        case Kind::PushButton: {
            auto* button = new PushButton(text, &content_);
            bindClick_(*button, row.click);
            control = button;
            break;
        }
        case Kind::EditBox:
            control = new QLineEdit(text, &content_);
            control->setAccessibleName(hint);
            break;
        }
        useFontOf(*control, row);
        control->setGeometry(row.rect);
        return control;
    }

private:
    QWidget* createLabel(const ControlLayout& row) const {
        auto* label = new CaptionLabel(row.sizing, &content_);
        useFontOf(*label, row);
        label->setGeometry(row.rect);
        if (row.look == Look::LargeRed) {
            QPalette colours = label->palette();
            colours.setColor(QPalette::WindowText, Qt::red);
            label->setPalette(colours);
        }
        // Labels fill their box with the window's colour unless they draw letters only.
        label->setAutoFillBackground(!row.seeThrough);
        label->setCaption(QString::fromUtf8(row.text));
        return label;
    }

    // The control's own font, if it has one, is set before its text, so that a
    // label measures its caption once, in the font it shows it in.
    void useFontOf(QWidget& control, const ControlLayout& row) const {
        if (row.look != Look::WindowFont)
            control.setFont(fontFor(row.look, largePixels_));
    }

    QWidget& content_;
    const ClickBinder& bindClick_;
    int largePixels_ = largeFontPixels; // the large looks' size in the face in use
};

} // namespace

Controls createControls(QWidget& content, TooltipRules& tooltips, const ClickBinder& bindClick) {
    const ControlFactory factory(content, bindClick);
    Controls controls{};
    for (const ControlLayout& row : storedLayout()) {
        QWidget* control = factory.create(row);
        control->setObjectName(QString::fromUtf8(nomDe(row.id)));
        if (row.tip)
            tooltips.watch(control, QString::fromUtf8(row.hint));
        control->setHidden(!row.visibleAtStart);
        controls[indexOf(row.id)] = control;
    }
    for (const ControlLayout& row : storedLayout()) {
        if (row.kind == Kind::PushButton || row.kind == Kind::EditBox)
            controls[indexOf(row.id)]->raise();
    }
    return controls;
}

} // namespace planibus::window
