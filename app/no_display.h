// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Started with no display to reach (over ssh without DISPLAY, a DISPLAY that
// names no server, a Wayland socket that is gone), Qt would abort with its
// plugin message. The program says what is missing instead and ends with
// exit code 1.

#include <QString>

namespace NoDisplay {

// What is said, in the user's language: prepared while the command line is
// read, as nothing can be translated once the application object has failed.
struct Texts {
    QString xUnset;        // no DISPLAY
    QString xUnreachable;  // %1: the display named
    QString waylandGone;   // %1: the Wayland display named
    QString otherFailed;   // %1: the platform plugin
    QString howTo;
};

Texts prepare();

// Held while the application object is made. Should Qt find no platform
// plugin it can start, the program tells why in two lines on the error
// output and ends at once with exit code 1 (no core dump; nothing is locked
// yet). What Qt writes on the error output meanwhile is held back, and passed
// on when the object stands.
class Guard {
public:
    Guard(const Texts& texts, int argc, char** argv);
    ~Guard();
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
};

} // namespace NoDisplay
