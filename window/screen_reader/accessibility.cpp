// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/screen_reader/accessibility.h"

#include "exercise/grille.h"
#include "window/controls/picture_box.h"
#include "window/controls/speed_button.h"
#include "window/screen_reader/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>
#include <QWidget>

namespace planibus::window {

namespace {

QString gridPlaceText(const QWidget& marker) {
    const auto node = grille::noeudDuMarqueur(marker.x(), marker.y());
    return node ? QString::fromStdString(grille::texteCoordonnees(node->x, node->y)) : QString();
}

// Marks the widget that reports itself as a window.
constexpr char reportsAsWindow[] = "planibus_reportsAsWindow";

// A speed button as assistive tools see it: a button with its name, one
// Press action, and no description unless it is given one (Qt would fall
// back on the tooltip, and a reader would say the name twice).
class SpeedButtonInterface final : public QAccessibleWidget {
public:
    explicit SpeedButtonInterface(SpeedButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description)
            return widget()->accessibleDescription();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& actionName) override {
        if (actionName == pressAction())
            static_cast<SpeedButton*>(widget())->pressForAssistiveTool();
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// Anything else is left to Qt's own interfaces.
QAccessibleInterface* interfaceFor(const QString&, QObject* object) {
    if (object->isWidgetType() && object->property(reportsAsWindow).toBool())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    // Screen readers speak a notification as it becomes showing.
    if (auto* announcer = dynamic_cast<Announcer*>(object))
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    if (auto* picture = qobject_cast<PictureBox*>(object))
        return new QAccessibleWidget(picture, QAccessible::Graphic);
    if (auto* button = qobject_cast<SpeedButton*>(object))
        return new SpeedButtonInterface(button);
    return nullptr;
}

} // namespace

void describeGridPlace(QWidget& marker) {
    const QString place = gridPlaceText(marker);
    if (place == marker.accessibleDescription())
        return;
    // Qt tells assistive tools of the change (DescriptionChanged) itself.
    marker.setAccessibleDescription(place);
}

void presentToAssistiveTools(QWidget& mainWindow) {
    mainWindow.setProperty(reportsAsWindow, true);
    static const bool installed = [] {
        QAccessible::installFactory(interfaceFor);
        return true;
    }();
    (void)installed;
}

} // namespace planibus::window
