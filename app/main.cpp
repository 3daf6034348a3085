// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/launch.h"
#include "app/command_line.h"
#include "app/no_display.h"
#include "platform/desktop.h"
#include "translations/translations.h"

#include <QApplication>

#include <memory>

// Runs startup in a fixed order: the command line is read before any window system, the guard
// covers only the QApplication constructor, and translations are installed before launch builds
// the window. An exit code from parse or launch skips the event loop.
int main(int argc, char** argv)
{
    platform::markRunning();
    const auto options = CommandLine::parse(argc, argv);
    if (const int* exitCode = std::get_if<int>(&options))
        return *exitCode;

    const auto& started = std::get<CommandLine::Options>(options);
    platform::prepareApplication(argc, argv);
    auto guard = std::make_unique<NoDisplay::Guard>(started.noDisplay, argc, argv);
    QApplication app(argc, argv);
    guard.reset();
    CommandLine::describeApplication();
    translations::install();
    if (const auto ended = app::launch(started))
        return *ended;
    return QApplication::exec();
}
