#include "main_window/Module1.h"

#include "main_window/ReadingStore.h"
#include "main_window/frmVelto.h"
#include "platform/endrequests.h"

#include <QCoreApplication>

namespace Module1 {

void Main(const CommandLine::Options& options)
{
    auto* window = new frmVelto;
    // A logout or shutdown without session management ends the program by a
    // signal: the reading is saved first, and the program ends as by Exit.
    auto* ends = new platform::EndRequests(QCoreApplication::instance());
    QObject::connect(ends, &platform::EndRequests::received, window, &frmVelto::saveForTheEnd);
    QObject::connect(ends, &platform::EndRequests::received, ends, [] { QCoreApplication::exit(0); });
    QObject::connect(ends, &platform::EndRequests::displayLost, window, &frmVelto::saveForTheEnd);
    if (options.keepReading)
        window->keepReadingIn(std::make_unique<ReadingStore>(*options.keepReading));
    window->show();
}

} // namespace Module1
