// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminder/accessible.h"

#include "look/accessible.h"
#include "reminder/frMessage.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QLabel>
#include <QWidget>

namespace {

// What a due reminder tells assistive technology when the window is open
// already: screen readers speak a notification that appears wherever the
// focus is, which the window's own activation would not give when it is
// in front already or behind the active window.
class AccessibleAnnouncement : public QAccessibleObject {
public:
    explicit AccessibleAnnouncement(QObject* o) : QAccessibleObject(o) {}

    frMessage* reminder() const { return static_cast<frMessage*>(object()->parent()); }

    QWindow* window() const override { return reminder()->windowHandle(); }
    QRect rect() const override
    {
        const QLabel* label = reminder()->messageLabel;
        return QRect(label->mapToGlobal(QPoint(0, 0)), label->size());
    }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(reminder());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return reminder()->windowTitle();
        case QAccessible::Description:
            return reminder()->messageLabel->accessibleName();
        default:
            return {};
        }
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
};

} // namespace

namespace reminder {

void installAccessibility()
{
    look::presentAs("frMessage", QAccessible::AlertMessage);
}

void announce(frMessage* reminder)
{
    auto* announcement = reminder->findChild<QObject*>(QStringLiteral("announcement"),
                                                       Qt::FindDirectChildrenOnly);
    if (!announcement) {
        announcement = new QObject(reminder);
        announcement->setObjectName(QStringLiteral("announcement"));
        QAccessible::registerAccessibleInterface(new AccessibleAnnouncement(announcement));
    }
    QAccessibleEvent shown(announcement, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace reminder
