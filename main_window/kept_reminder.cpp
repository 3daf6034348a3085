// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/kept_reminder.h"

#include "main_window/save_policy.h"
#include "main_window/typed_number.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QScopeGuard>

namespace main_window {

namespace {

// The interval in the C locale, as the file keeps it.
QString cText(double minutes)
{
    return QString::number(minutes, 'g', QLocale::FloatingPointShortest);
}

} // namespace

KeptReminder::KeptReminder(QLineEdit* i, QLineEdit* m, SavePolicy* s)
    : QObject(i->window()), intervalBox(i), messageBox(m), saving(s)
{
    if (const auto minutes = acceptedInterval(intervalBox->text(), intervalBox->locale()))
        interval = cText(*minutes);
    intervalBox->installEventFilter(this);
    messageBox->installEventFilter(this);
}

QString KeptReminder::restore(const meter::profile::Reminder& found, const QString& file)
{
    if (found.message)
        messageBox->setText(QString::fromStdString(*found.message));
    // What the boxes now hold counts as kept: leaving them unchanged saves
    // nothing.
    const auto unchanged = qScopeGuard([this] {
        saved.interval = interval.isEmpty() ? std::nullopt : std::optional(interval.toStdString());
        saved.message = messageBox->text().toStdString();
    });
    if (!found.interval)
        return {};
    const auto minutes = acceptedInterval(QString::fromStdString(*found.interval), QLocale::c());
    if (!minutes) {
        //: %1 is the kept file, %2 the interval it holds, %3 the interval used
        //: instead, %4 and %5 are 1 and 59 (in the locale's digits).
        return tr("The reminder interval kept in \"%1\", \"%2\", is not a number of minutes from %4 to %5. "
                  "The interval is %3 instead; the kept one is replaced at the next save.")
            .arg(file, QString::fromStdString(*found.interval), intervalBox->text(), intervalBox->locale().toString(1),
                 intervalBox->locale().toString(59));
    }
    interval = cText(*minutes);
    intervalBox->setText(intervalBox->locale().toString(*minutes, 'g', QLocale::FloatingPointShortest));
    return {};
}

meter::profile::Reminder KeptReminder::current()
{
    if (const auto minutes = acceptedInterval(intervalBox->text(), intervalBox->locale()))
        interval = cText(*minutes);
    meter::profile::Reminder now;
    if (!interval.isEmpty())
        now.interval = interval.toStdString();
    now.message = messageBox->text().toStdString();
    saved = now;
    return now;
}

bool KeptReminder::eventFilter(QObject* watched, QEvent* event)
{
    // Left for the desktop or a menu, the box is not done with.
    if (event->type() == QEvent::FocusOut && saving->keeps()) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason) {
            const auto minutes = acceptedInterval(intervalBox->text(), intervalBox->locale());
            const std::optional<std::string> message = messageBox->text().toStdString();
            const bool differs = (minutes && cText(*minutes).toStdString() != saved.interval)
                || message != saved.message;
            if (differs)
                emit changed();
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace main_window
