// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/launch.h"
#include "app/command_line.h"
#include "platform/desktop.h"
#include "translations/translations.h"

#include <QApplication>

int main(int argc, char** argv)
{
    platform::markRunning();
    const auto options = CommandLine::parse(argc, argv);
    if (const int* exitCode = std::get_if<int>(&options))
        return *exitCode;

    platform::prepareApplication(argc, argv);
    QApplication app(argc, argv);
    CommandLine::describeApplication();
    translations::install();
    if (!app::launch(std::get<CommandLine::Options>(options)))
        return 1;
    return QApplication::exec();
}
