#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A second start on the same kept file brings the running meter forward: on
Xvfb with openbox, the first meter minimised and counting with its reminder
open, another program active; the second start ends with exit code 0 and one
line, the first is restored and active, still counting, its reminder still
open. Without --keep-reading, two meters run side by side.

Usage: forward_e2e.py PROGRAM   (run inside dbus-run-session)
"""

import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import TIMEOUT_SCALE, XSession, eventually, wait_for  # noqa: E402
from report import Report  # noqa: E402
import a11y  # noqa: E402

APP = "Quorvel Timer"
# Counting from 0:55 with the interval 1: the reminder opens at 1:00.
KEPT = "[Auto Cycle Time]\nHours= 0\nMinutes= 0\nSeconds= 55\nTenths= 0\n[Reminder]\nInterval= 1\nMessage= \"Look up\"\n"


def main(program):
    report = Report()
    check = report.check
    with tempfile.TemporaryDirectory() as home, XSession() as x:
        a11y.start_accessibility_bus(x)
        env = dict(x.env, XDG_RUNTIME_DIR=home, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        kept = os.path.join(home, "Velto.ini")
        with open(kept, "w") as f:
            f.write(KEPT)
        first = x.spawn([program, f"--keep-reading={kept}"], env=env)
        main_window = x.wait_window(f"^{APP} - ", 20)
        x.run(["xdotool", "windowactivate", "--sync", str(main_window)])
        x.key("Tab", "Tab", "Return")   # on to Start
        reminder = x.wait_window("^Reminder$", 20)
        x.run(["xdotool", "windowminimize", "--sync", str(main_window)])
        wait_for(lambda: "_NET_WM_STATE_HIDDEN" in x.prop(main_window, "_NET_WM_STATE"), 10,
                 "the main window to be minimised")
        x.spawn(["xterm", "-title", "editor", "-e", "sh", "-c", "exec cat >/dev/null"])
        editor = x.wait_window("^editor$", 20)
        x.run(["xdotool", "windowactivate", "--sync", str(editor)])
        wait_for(lambda: x.run(["xdotool", "getactivewindow"]).strip() == str(editor), 10, "xterm to be active")
        label = a11y.find_label(APP, "0000")
        before = label.name

        # By another name of the same file, as a launcher with a startup id would.
        link = os.path.join(home, "link.ini")
        os.symlink(kept, link)
        second = subprocess.run([program, f"--keep-reading={link}"], capture_output=True, text=True,
                                env=dict(env, DESKTOP_STARTUP_ID="forward-test_TIME0"), timeout=60 * TIMEOUT_SCALE)
        check(second.returncode == 0, f"the second start ends with exit code 0 ({second.returncode})")
        lines = second.stderr.splitlines()
        check(len(lines) == 1 and "brought forward" in lines[0], f"it says so in one line ({second.stderr!r})")
        check(second.stdout == "", "nothing on its standard output")
        check(eventually(lambda: "_NET_WM_STATE_HIDDEN" not in x.prop(main_window, "_NET_WM_STATE"), 10),
              "the first meter is restored")
        check(eventually(lambda: x.run(["xdotool", "getactivewindow"]).strip() == str(main_window), 10),
              "the first meter is the active window")
        check(str(reminder) in x.run(["xdotool", "search", "--onlyvisible", "--name", "^Reminder$"]).split(),
              "the reminder is still open")
        check(eventually(lambda: label.name > before, 10), f"the first meter counts on ({before} → {label.name})")
        check(first.poll() is None, "the first meter runs")

        # Started without a startup id, from the terminal.
        x.run(["xdotool", "windowactivate", "--sync", str(editor)])
        again = subprocess.run([program, f"--keep-reading={kept}"], capture_output=True, text=True, env=env,
                               timeout=60 * TIMEOUT_SCALE)
        check(again.returncode == 0, f"again without a startup id, exit code 0 ({again.returncode})")
        check(eventually(lambda: x.run(["xdotool", "getactivewindow"]).strip() == str(main_window), 10),
              "the first meter is the active window again")

        # Without --keep-reading, a second meter starts beside it.
        plain = x.spawn([program], env=env)
        check(eventually(lambda: len(x.windows(f"^{APP} - ")) == 2, 20), "without --keep-reading two meters run")
        plain.terminate()
        plain.wait(10 * TIMEOUT_SCALE)

        first.terminate()
        first.wait(10 * TIMEOUT_SCALE)
        check(first.returncode == 0, f"the first meter ends at SIGTERM ({first.returncode})")
        leftovers = [n for n in os.listdir(os.path.join(home, "quorvel-timer")) if n.endswith(".call")]
        check(not leftovers, f"its channel is gone with it ({leftovers})")
    return report.close()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
