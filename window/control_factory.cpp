// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/control_factory.h"

#include "window/controls/caption_label.h"
#include "window/controls/picture_box.h"
#include "window/controls/push_button.h"
#include "window/controls/speed_button.h"
#include "window/fonts.h"
#include "window/layout.h"
#include "window/tooltips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>

namespace planibus::window {

namespace {

class ControlFactory {
public:
    ControlFactory(QWidget& content, int largePixels, const ClickBinder& bindClick)
        : content_(content), bindClick_(bindClick), largePixels_(largePixels) {}

    QWidget* create(const ControlLayout& row) const {
        const QString text = QString::fromUtf8(row.text);
        QWidget* control = nullptr;
        switch (row.kind) {
        case Kind::Image:
            control = new PictureBox(row.picture, row.rect.size(), &content_);
            control->setAccessibleName(QString::fromUtf8(row.spokenName));
            break;
        case Kind::Label:
            return createLabel(row);
        case Kind::SpeedButton: {
            auto* button = new SpeedButton(row.picture, &content_);
            button->setAccessibleName(QString::fromUtf8(row.spokenName));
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
            // Named by the instruction it answers (its buddy), described by its hint.
            control = createEditBox(row);
            break;
        }
        useFontOf(*control, row);
        control->setGeometry(row.rect);
        return control;
    }

private:
    // A new edit box lays out its text at once, before it can be given a font:
    // first in the application's font, then in its parent's. It is made with
    // no parent while the application's font is the box's own, and takes that
    // font before it joins the window, so it never loads nor lays out in a
    // face the window does not show.
    QLineEdit* createEditBox(const ControlLayout& row) const {
        const QFont own = fontFor(row.look, largePixels_);
        const QFont application = QGuiApplication::font();
        QGuiApplication::setFont(own);
        auto* edit = new QLineEdit(QString::fromUtf8(row.text));
        edit->setFont(own);
        QGuiApplication::setFont(application);
        edit->setParent(&content_);
        return edit;
    }

    QWidget* createLabel(const ControlLayout& row) const {
        auto* label = new CaptionLabel(row.sizing, &content_);
        useFontOf(*label, row);
        // Hidden before its caption: a hidden label is measured once shown.
        if (!row.visibleAtStart)
            label->hide();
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
    int largePixels_; // the large looks' size in the face in use
};

} // namespace

int largeLookPixels() {
    const ControlLayout& instruction = storedRow(Controle::consigne);
    return largePixels(QString::fromUtf8(instruction.text), instruction.rect.width());
}

Controls createControls(QWidget& content, int largePixels, TooltipRules& tooltips,
                        const ClickBinder& bindClick) {
    const ControlFactory factory(content, largePixels, bindClick);
    Controls controls{};
    for (const ControlLayout& row : storedLayout()) {
        QWidget* control = factory.create(row);
        control->setObjectName(QString::fromUtf8(nomDe(row.id)));
        if (row.tip)
            tooltips.watch(control, QString::fromUtf8(row.hint));
        if (row.spokenDescription)
            control->setAccessibleDescription(QString::fromUtf8(row.spokenDescription));
        control->setHidden(!row.visibleAtStart);
        controls[indexOf(row.id)] = control;
    }
    for (const ControlLayout& row : storedLayout()) {
        if (row.kind == Kind::PushButton || row.kind == Kind::EditBox)
            controls[indexOf(row.id)]->raise();
    }
    // The edit box answers the instruction: assistive tools name it by that label.
    static_cast<QLabel*>(controls[indexOf(Controle::consigne)])
        ->setBuddy(controls[indexOf(Controle::rep)]);
    return controls;
}

} // namespace planibus::window
