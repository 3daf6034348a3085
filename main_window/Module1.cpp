#include "main_window/Module1.h"

#include "main_window/ReadingStore.h"
#include "main_window/frmVelto.h"

namespace Module1 {

void Main(const CommandLine::Options& options)
{
    auto* window = new frmVelto;
    if (options.keepReading)
        window->keepReadingIn(std::make_unique<ReadingStore>(*options.keepReading));
    window->show();
}

} // namespace Module1
