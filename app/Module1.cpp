// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Module1.h"

#include "identity.h"
#include "keeping/reading_store.h"
#include "look/look.h"
#include "main_window/frmVelto.h"
#include "platform/end_requests.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace Module1 {

bool Main(const CommandLine::Options& options)
{
    // A logout or shutdown without session management ends the program by a
    // signal: the reading is saved first, and the program ends as by Exit.
    // Watched from before the lock is taken, so that it is always let go.
    auto ends = std::make_unique<platform::EndRequests>();
    QObject::connect(ends.get(), &platform::EndRequests::received, ends.get(), [] { QCoreApplication::exit(0); });

    std::unique_ptr<ReadingStore> store;
    if (options.keepReading) {
        store = std::make_unique<ReadingStore>(*options.keepReading);
        if (const QString held = store->lock(); !held.isEmpty()) {
            QMessageBox box(QMessageBox::Warning, QString::fromUtf8(identity::name), held,
                            QMessageBox::Ok);
            box.setTextFormat(Qt::PlainText);
            box.setFont(look::dialogFont());
            box.exec();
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

} // namespace Module1
