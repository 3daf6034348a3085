// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

// A plain top-level widget is shown as a filler otherwise, which screen
// readers do not present as a window.
QAccessibleInterface* accessibleMainWindow(const QString& className, QObject* object)
{
    if (className == QLatin1String("frmVelto") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

namespace main_window {

void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleMainWindow);
        return true;
    }();
    static_cast<void>(installed);
}

} // namespace main_window
