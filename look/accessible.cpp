// SPDX-License-Identifier: GPL-3.0-or-later
#include "look/accessible.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QWidget>

namespace {

QHash<QString, QAccessible::Role>& roles()
{
    static QHash<QString, QAccessible::Role> byClass;
    return byClass;
}

// Qt asks the factory by class name; null for a class not listed leaves it to the other factories.
// The widget check is what the cast below rests on.
QAccessibleInterface* presented(const QString& className, QObject* object)
{
    const auto role = roles().constFind(className);
    if (role == roles().cend() || !object || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), *role);
}

} // namespace

namespace look {

void presentAs(const char* className, QAccessible::Role role)
{
    // One factory serves all the classes. It looks in roles() when asked, so a later call need
    // only add its entry, or replace the role of a class already there.
    static const bool installed = [] {
        QAccessible::installFactory(presented);
        return true;
    }();
    static_cast<void>(installed);
    roles().insert(QString::fromLatin1(className), role);
}

} // namespace look
