# SPDX-License-Identifier: GPL-3.0-or-later
"""The window manager's WM_TAKE_FOCUS, as the reminder appears while the user
types into xterm: one stamped before it appeared (the window manager's own,
however late a loaded machine hands it over) leaves the keyboard in xterm;
one stamped later (the user's Alt+Tab) gives the reminder the keyboard.

Usage: take_focus_e2e.py PROGRAM TAKE_FOCUS   (run inside dbus-run-session)
"""

import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import XSession, eventually  # noqa: E402
from report import Report  # noqa: E402


def main(program, take_focus):
    report = Report()
    check = report.check
    with XSession() as x, tempfile.TemporaryDirectory() as folder:
        kept = os.path.join(folder, "Velto.ini")
        with open(kept, "w") as f:
            f.write("[Auto Cycle Time]\nHours= 0\nMinutes= 0\nSeconds= 56\nTenths= 0\n")
        app = x.spawn([program, f"--keep-reading={kept}"])
        try:
            main_window = x.wait_window("^Quorvel Timer - ", 30)
            x.give_keyboard(main_window, "the main window")
            x.key("ctrl+a")
            x.type("1")
            x.key("Tab", "Tab", "Return")   # Start: the reminder in 4 s
            x.spawn(["xterm", "-title", "editor", "-e", "cat"])
            term = x.wait_window("^editor$", 30)
            x.give_keyboard(term, "xterm")
            manager = subprocess.Popen([take_focus], env=x.env, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                       text=True)
            before = manager.stdout.readline().split()[1]
            reminder = x.wait_window("^Reminder$", 20)
            check(x.focused() == term, "xterm keeps the keyboard as the reminder appears")
            # Well past the time the program gives the window manager, by
            # its own clock.
            time.sleep(0.5)
            manager.stdin.write(f"{reminder} {before}\n")
            manager.stdin.flush()
            manager.stdout.readline()
            time.sleep(1)
            check(x.focused() == term, "WM_TAKE_FOCUS stamped before the reminder appeared, handed over late, "
                                      f"leaves the keyboard in xterm; it is with {x.focused() or 0:#x}")
            manager.stdin.write(f"{reminder} now\n")
            manager.stdin.flush()
            manager.stdout.readline()
            check(eventually(lambda: x.focused() == reminder, 5),
                  "WM_TAKE_FOCUS stamped after it appeared (the user's Alt+Tab) gives it the keyboard")
            manager.stdin.close()
            manager.wait(10)
        finally:
            app.terminate()
            app.wait(10)
    return report.close()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
