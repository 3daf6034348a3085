// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/launch.h"

#include "dialogs/message_box.h"
#include "keeping/reading_store.h"
#include "keeping_messages/messages.h"
#include "main_window/frmVelto.h"
#include "platform/end_requests.h"

#include <QCoreApplication>

namespace app {

bool launch(const CommandLine::Options& options)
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
            dialogs::ask(dialogs::Message(keeping_messages::told(*held)), nullptr);
            return false;
        }
    }
    auto* window = new frmVelto;
    QObject::connect(ends.get(), &platform::EndRequests::received, window, &frmVelto::saveForTheEnd);
    QObject::connect(ends.get(), &platform::EndRequests::displayLost, window, &frmVelto::saveForTheEnd);
    ends.release()->setParent(QCoreApplication::instance());
    if (store)
        window->keepReadingIn(std::move(store));
    window->show();
    return true;
}

} // namespace app
