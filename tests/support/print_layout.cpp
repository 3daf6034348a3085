// SPDX-License-Identifier: GPL-3.0-or-later
// Prints where the windows' controls sit, by name, as JSON, for the harness
// that clicks them from outside the program.
#include "main_window/layout.h"
#include "reminder/layout.h"

#include <cstdio>

namespace {

void printRect(const char* name, const QRect& r, bool last)
{
    std::printf("      \"%s\": [%d, %d, %d, %d]%s\n", name, r.x(), r.y(), r.width(), r.height(), last ? "" : ",");
}

} // namespace

int main()
{
    namespace m = main_window::layout;
    namespace r = reminder::layout;
    std::printf("{\n  \"frmVelto\": {\n    \"size\": [%d, %d],\n    \"controls\": {\n", m::window.width(),
                m::window.height());
    const auto count = sizeof m::controls / sizeof m::controls[0];
    for (std::size_t i = 0; i < count; ++i)
        printRect(m::controls[i].name, m::controls[i].rect, i + 1 == count);
    std::printf("    }\n  },\n  \"frMessage\": {\n    \"size\": [%d, %d],\n    \"controls\": {\n", r::window.width(),
                r::window.height());
    printRect("Label1", r::messageLabel, false);
    printRect("Command1", r::okButton, true);
    std::printf("    }\n  }\n}\n");
    return 0;
}
