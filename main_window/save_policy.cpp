// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/save_policy.h"

#include "dialogs/message_box.h"
#include "identity.h"
#include "keeping/reading_store.h"
#include "keeping/saver.h"
#include "keeping_messages/messages.h"
#include "reminder/note.h"

#include <QWidget>

#include <cstdio>
#include <utility>

namespace main_window {

SavePolicy::SavePolicy(QWidget* w, std::function<bool()> c) : QObject(w), window(w), counting(std::move(c))
{
}

SavePolicy::~SavePolicy()
{
    // The save at Exit has told what matters by now.
    if (failureNote)
        failureNote->close();
}

void SavePolicy::keepIn(std::unique_ptr<keeping::ReadingStore> store)
{
    saver = std::make_unique<keeping::Saver>(std::move(store));
    connect(saver.get(), &keeping::Saver::failed, this, &SavePolicy::reportFailure);
}

void SavePolicy::keepReminderFrom(std::function<meter::profile::Reminder()> settings)
{
    reminder = std::move(settings);
}

void SavePolicy::save(const meter::Reading& reading)
{
    if (saver)
        saver->save(reading, reminder());
}

void SavePolicy::saveNow(const meter::Reading& reading)
{
    if (saver)
        if (const auto failure = saver->saveNow(reading, reminder()))
            reportFailure(*failure);
}

namespace {

bool changedElsewhere(const keeping::Problem& failure)
{
    return failure.kind == keeping::Problem::Kind::ChangedElsewhere || failure.kind == keeping::Problem::Kind::ChangedNotSaved;
}

} // namespace

void SavePolicy::reportFailure(const keeping::Problem& failure)
{
    // Told once of its own, as it says what the meter does from now on.
    if (changedElsewhere(failure)) {
        if (!std::exchange(changeReported, true))
            reminder::openNote(dialogs::Message(keeping_messages::told(failure)), window);
        return;
    }
    // Told once the user has answered the box; while it is open, a later
    // failure adds nothing to it.
    if (failureTold || failureNote)
        return;
    //: After a failed save while the meter counts, which the box tells first.
    const QString afterwards = counting && counting() ? tr("The meter keeps counting. This is reported only once.")
                                                      //: After a failed save while the meter stands still
                                                      //: (as after Pause), which the box tells first.
                                                      : tr("This is reported only once.");
    failureNote = reminder::openNote(dialogs::Message(keeping_messages::told(failure) + QStringLiteral("\n\n") + afterwards), window);
    connect(failureNote, &QMessageBox::finished, this, [this] { failureTold = true; });
}

void SavePolicy::saveAtExit(const meter::Reading& kept)
{
    if (!saver)
        return;
    // The last save is the one that matters: its failure is told every
    // time, whatever was told before, and may be tried again.
    for (;;) {
        const auto failure = saver->saveNow(kept, reminder());
        if (!failure)
            return;
        // Kept beside it: told, and nothing is lost. The program is ending, so
        // the box waits for its answer.
        if (failure->kind == keeping::Problem::Kind::ChangedElsewhere) {
            if (!std::exchange(changeReported, true))
                dialogs::ask(dialogs::Message(keeping_messages::told(*failure)), window, Qt::ApplicationModal);
            return;
        }
        //: After a failed save at Exit, which the box tells first; its buttons
        //: are Retry and Close. %1 is the reading, as 000012:34:56.7.
        const QString lost = tr("If the program ends now, the reading %1 is not kept. "
                                "Try again, or close without saving?")
                                 .arg(QString::fromLatin1(meter::readingText(kept)));
        dialogs::Message question(keeping_messages::told(*failure) + QStringLiteral("\n\n") + lost);
        question.buttons = QMessageBox::Retry | QMessageBox::Close;
        question.defaultButton = QMessageBox::Retry;
        question.escapeButton = QMessageBox::Close;
        // Nothing else is done until it is settled: the program is ending.
        if (dialogs::ask(question, window, Qt::ApplicationModal) != QMessageBox::Retry)
            return;
    }
}

void SavePolicy::saveForTheEnd(const meter::Reading& reading)
{
    if (!saver)
        return;
    if (const auto failure = saver->saveNow(reading, reminder()))
        std::fprintf(stderr, "%s: %s\n", identity::name, qPrintable(keeping_messages::told(*failure, true)));
    saver.reset();
}

} // namespace main_window
