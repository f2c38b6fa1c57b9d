#pragma once

#include "ecran.h"
#include "generateur.h"
#include "jeu.h"
#include "layout.h"

#include <QWidget>
#include <array>

class QScrollArea;

namespace planibus {

namespace window {
class TooltipRules;
}

// The main window, object fm: every stored control at its place, each click
// bound to its handler, and the screen port on those controls. Its creation
// runs FormCreate once all controls exist. The controls live on a content
// widget inside a scroll area, so layout positions never change on scrolling.
class Tfm final : public QWidget, public Ecran {
    Q_OBJECT

public:
    explicit Tfm(Generateur& generateur, QWidget* parent = nullptr);
    ~Tfm() override;

    int Left(Controle c) const override;
    int Top(Controle c) const override;
    void setLeft(Controle c, int left) override;
    void setTop(Controle c, int top) override;
    // Hiding the focused control leaves no control focused.
    void setVisible(Controle c, bool visible) override;
    void setCaption(Controle c, const std::string& caption) override;
    std::string Text() const override;
    void setText(const std::string& text) override;
    // Modal: returns once the box is closed, with the window active again.
    void ShowMessage(const std::string& text) override;
    void Close() override;

    using QWidget::setVisible;

    QWidget* control(Controle c) const;
    QWidget* content() const { return content_; }
    QScrollArea* scrollArea() const { return scrollArea_; }
    const Jeu& jeu() const { return jeu_; }
    const window::TooltipRules& tooltips() const { return *tooltips_; }

    // The area the visible controls cover, from the layout's origin.
    QSize visibleExtent() const;

private:
    void useButtonFaceColour();
    void buildScrollArea();
    void createControls();
    QWidget* createControl(const window::ControlLayout& row);
    QWidget* createLabel(const window::ControlLayout& row);
    void bindClick(QWidget* control, void (Jeu::*click)());
    void setFocusOrder();
    void updateExtent();
    void scrollToFocus(QWidget* focused);
    void dropFocus(QWidget* control);

    Jeu jeu_;
    QScrollArea* scrollArea_ = nullptr;
    QWidget* content_ = nullptr;
    window::TooltipRules* tooltips_ = nullptr;
    std::array<QWidget*, window::controlCount> controls_{};
    QMetaObject::Connection focusFollower_;
};

} // namespace planibus
