// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/no_display.h"

#include <QString>

#include <optional>
#include <variant>

namespace CommandLine {

struct Options {
    // The file that keeps the reading between runs, when asked for.
    std::optional<QString> keepReading;
    // Said where no display can be reached.
    NoDisplay::Texts noDisplay;
};

// Sets the application's name, version and desktop entry on the running
// application object.
void describeApplication();

// Reads the command line before any window system is touched, so that
// --help, --version and mistakes need no display. Gives the exit code when
// the program is to end at once.
std::variant<Options, int> parse(int argc, char** argv);

} // namespace CommandLine
