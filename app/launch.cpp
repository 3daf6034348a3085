// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/launch.h"

#include "app/come_forward.h"

#include "dialogs/message_box.h"
#include "keeping/reading_store.h"
#include "keeping_messages/messages.h"
#include "main_window/frmVelto.h"
#include "platform/desktop.h"
#include "platform/end_requests.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

namespace app {

std::optional<int> launch(const CommandLine::Options& options)
{
    // A logout or shutdown without session management ends the program by a
    // signal: the reading is saved first, and the program ends as by Exit.
    // Watched from before the lock is taken, so that it is always let go.
    auto ends = std::make_unique<platform::EndRequests>();
    QObject::connect(ends.get(), &platform::EndRequests::received, ends.get(), [] { QCoreApplication::exit(0); });

    std::unique_ptr<keeping::ReadingStore> store;
    if (options.keepReading) {
        store = std::make_unique<keeping::ReadingStore>(*options.keepReading);
        if (const auto held = store->lock()) {
            // The user wanted the meter, and it is there.
            if (held->kind == keeping::Problem::Kind::AnotherMeter && askToComeForward(store->path())) {
                //: On the terminal (on Windows, only where started from a
                //: console), for a second start on a kept file. %1 is the
                //: program's name, %2 the file.
                platform::mention(QCoreApplication::translate("launch", "%1: the meter that keeps its reading in \"%2\" is "
                                                                        "already running, and has been brought forward.\n")
                                      .arg(QCoreApplication::applicationName(), QDir::toNativeSeparators(store->path())),
                                  true);
                return 0;
            }
            dialogs::ask(dialogs::Message(keeping_messages::told(*held)), nullptr);
            return 1;
        }
        if (const auto& without = store->lockedWithout())
            std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                         qPrintable(keeping_messages::told(*without, true)));
    }
    auto* window = new frmVelto;
    QObject::connect(ends.get(), &platform::EndRequests::received, window, &frmVelto::saveForTheEnd);
    QObject::connect(ends.get(), &platform::EndRequests::displayLost, window, &frmVelto::saveForTheEnd);
    ends.release()->setParent(QCoreApplication::instance());
    if (store) {
        // Gone with the window, or with the application object when the
        // program ends without closing it (a signal).
        auto* calls = new ForwardCalls(store->path(), [window](const QByteArray& startupId) {
            platform::bringForward(window, startupId);
        }, QCoreApplication::instance());
        QObject::connect(window, &QObject::destroyed, calls, [calls] { delete calls; });
        window->keepReadingIn(std::move(store));
    }
    window->show();
    return std::nullopt;
}

} // namespace app
