// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility.h"

#include "grille.h"
#include "tfm.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>
#include <QWidget>

namespace planibus::window {

namespace {

// Empty when the marker stands on no node.
QString gridPlaceText(const QWidget& marker) {
    const auto node = grille::noeudDuMarqueur(marker.x(), marker.y());
    return node ? QString::fromStdString(grille::texteCoordonnees(node->x, node->y)) : QString();
}

QAccessibleInterface* mainWindowInterface(const QString&, QObject* object) {
    // Any other object gets nullptr, which lets Qt go on to its other factories.
    if (auto* fm = qobject_cast<Tfm*>(object))
        return new QAccessibleWidget(fm, QAccessible::Window);
    return nullptr;
}

} // namespace

void describeGridPlace(QWidget& marker) {
    // An unchanged place returns early, so assistive tools are not told the same thing twice; a
    // marker off the grid has its description cleared.
    const QString place = gridPlaceText(marker);
    if (place == marker.accessibleDescription())
        return;
    // Qt tells assistive tools of the change (DescriptionChanged) itself.
    marker.setAccessibleDescription(place);
}

void reportAsWindow() {
    // A static's initialiser runs only once, so repeated calls install a single factory.
    static const bool installed = [] {
        QAccessible::installFactory(mainWindowInterface);
        return true;
    }();
    (void)installed;
}

} // namespace planibus::window
