// SPDX-FileCopyrightText: 2026 The Planibus developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace planibus::test {

// Switches Qt's accessibility on as a screen reader's arrival does (on the
// desktop the accessibility bus does it), through Qt's private platform
// interface: the suite links Qt6::GuiPrivate. False when the platform has none.
inline bool switchAccessibilityOn() {
    QPlatformAccessibility* accessibility =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    if (accessibility == nullptr)
        return false;
    accessibility->setActive(true);
    return QAccessible::isActive();
}

} // namespace planibus::test
