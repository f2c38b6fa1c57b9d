// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/screen_reader/accessibility.h"

#include "exercise/grille.h"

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

QAccessibleInterface* mainWindowInterface(const QString&, QObject* object) {
    if (object->isWidgetType() && object->property(reportsAsWindow).toBool())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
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

void reportAsWindow(QWidget& mainWindow) {
    mainWindow.setProperty(reportsAsWindow, true);
    static const bool installed = [] {
        QAccessible::installFactory(mainWindowInterface);
        return true;
    }();
    (void)installed;
}

} // namespace planibus::window
