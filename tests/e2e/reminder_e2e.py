# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program on a real X server: a reminder at the first minute of
counting, from a kept reading ten seconds before it, and again a minute later.

Usage: reminder_e2e.py PROGRAM BELL_LISTENER   (run inside dbus-run-session)
"""

import atexit
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import Bells, XSession, eventually, fixed_frame, wait_for  # noqa: E402
from a11y import accessible_names, start_accessibility_bus  # noqa: E402
from report import Report  # noqa: E402

MESSAGE = "Stand up and stretch"
# Ten seconds before the first minute: time to start it and look before the
# reminder falls due.
KEPT = "[Auto Cycle Time]\nHours= 0\nMinutes= 0\nSeconds= 50\nTenths= 0\n"


def show_log(log):
    """What the program printed, for the reader of a failed run."""
    log.seek(0)
    text = log.read()
    if text.strip():
        print("--- the program's messages ---\n" + text, flush=True)


def main(program, bell_listener):
    report = Report()
    check = report.check

    with XSession() as x, tempfile.TemporaryDirectory() as folder:
        bells = Bells(x, bell_listener)
        start_accessibility_bus(x)
        env = dict(x.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        kept = os.path.join(folder, "Velto.ini")
        with open(kept, "w") as f:
            f.write(KEPT)
        app_log = tempfile.TemporaryFile(mode="w+")
        app = x.spawn([program, f"--keep-reading={kept}"], env=env, stderr=app_log)
        atexit.register(show_log, app_log)
        main = x.wait_window("^Quorvel Timer - ", 20)
        geometry = x.run(["xdotool", "getwindowgeometry", str(main)])
        check("Geometry: 312x243" in geometry, "main window is 312x243")
        check("maximum size: 312 by 243" in x.prop(main, "WM_NORMAL_HINTS"), "main window is not resizable")
        allowed, kept, seen = fixed_frame(x, main)
        check(bool(allowed) and not allowed & {"MAXIMIZE_HORZ", "MAXIMIZE_VERT", "RESIZE"},
              f"the window manager offers neither maximising nor resizing it ({sorted(allowed)})")
        check(kept, f"a double click on its title bar leaves it as it is ({seen})")

        wait_for(lambda: ("label", "000000:00:50.0") in accessible_names("Quorvel Timer"), 20,
                 "the reading through assistive technology")
        names = accessible_names("Quorvel Timer")
        check(("text", "Reminder Interval (mins)") in names, "the interval box is named by its label")
        check(("text", "Reminder Message") in names, "the message box is named by its label")

        # The interval box has the focus at opening.
        x.key("ctrl+a")
        x.type("1")
        x.click(main, 64 + 120, 64 + 12)   # the message box
        x.key("ctrl+a")
        x.type(MESSAGE)
        x.key("Tab")                       # to Start, which Return presses
        x.key("Return")
        started = time.monotonic()

        other = x.spawn(["xlogo", "-geometry", "400x300+0+0"])
        logo = x.wait_window("^xlogo$", 10)

        wait_for(lambda: any(n.startswith("000000:00:5") and n >= "000000:00:51.0"
                             for _, n in accessible_names("Quorvel Timer")),
                 10, "the reading to advance", poll=0.2)
        check(not x.windows("^Reminder$"), "no reminder before the first minute")

        reminder = x.wait_window("^Reminder$", 25)
        elapsed = time.monotonic() - started
        check(9.5 <= elapsed <= 13, f"reminder at the first minute, ten seconds of counting later ({elapsed:.1f} s)")
        check("_NET_WM_STATE_ABOVE" in x.prop(reminder, "_NET_WM_STATE"), "reminder has _NET_WM_STATE_ABOVE")
        # A title bar and the sizable border, but no window menu and no
        # minimise, maximise or close button, in both of Motif's fields:
        # window managers read the functions, the decorations or both.
        motif = [int(v, 16) for v in x.prop(reminder, "_MOTIF_WM_HINTS").split("=")[-1].split(",")]
        flags, functions, decorations = motif[:3]
        check(flags & 3 == 3 and functions == 0x6 and decorations == 0xe,
              f"reminder asks for a title bar with no menu and no buttons in both Motif fields (hints {motif})")
        # openbox 3.6 takes from the decorations only whether to draw a frame
        # at all, and never removes its buttons for Motif's functions.
        print("the actions openbox allows:", x.prop(reminder, "_NET_WM_ALLOWED_ACTIONS").split("=")[-1].strip(),
              flush=True)
        wait_for(lambda: bells.count() >= 1, 5, "the bell")

        # The logo goes below the main window first, so that seeing it above
        # again shows the window manager has handled its activation.
        x.run(["xdotool", "windowactivate", "--sync", str(main)])
        wait_for(lambda: x.above(main, logo), 5, "the main window above the logo")
        x.run(["xdotool", "windowactivate", "--sync", str(logo)])
        x.run(["xdotool", "windowraise", str(logo)])
        wait_for(lambda: x.above(logo, main), 5, "the logo above the main window")
        order = x.stacking()
        check(logo in order and reminder in order and order.index(reminder) > order.index(logo),
              "reminder stays above a normal window activated after it")
        check(("label", MESSAGE) in accessible_names("Quorvel Timer"), "reminder shows the message")
        if os.environ.get("E2E_SHOTS"):
            x.screenshot(os.path.join(os.environ["E2E_SHOTS"], "e2e-reminder.png"))

        check(bells.count() == 1, f"exactly one bell ({bells.count()})")

        # Minimised, it comes back at the next due reminder, a minute later.
        x.run(["xdotool", "windowminimize", "--sync", str(reminder)])
        wait_for(lambda: "_NET_WM_STATE_HIDDEN" in x.prop(reminder, "_NET_WM_STATE"), 10, "the reminder to be minimised")
        wait_for(lambda: bells.count() >= 2, 75, "the second reminder's bell", poll=0.2)
        wait_for(lambda: "_NET_WM_STATE_HIDDEN" not in x.prop(reminder, "_NET_WM_STATE")
                 and "IsViewable" in x.run(["xwininfo", "-id", str(reminder)]), 10,
                 "the minimised reminder to come back")
        check(x.windows("^Reminder$") == [reminder], "the same reminder is shown again")
        check(eventually(lambda: x.above(reminder, logo), 5),
              "the reminder that came back is above the other windows")

        x.click(reminder, 96 + 40, 56 + 12)   # OK
        wait_for(lambda: not x.windows("^Reminder$"), 10, "the reminder to close")
        check(bells.count() == 2, f"one bell for each reminder ({bells.count()})")
        check(app.poll() is None, "the program runs on after OK")

        # Exit from the keyboard: three Tabs from Start, then keypad Enter.
        x.run(["xdotool", "windowactivate", "--sync", str(main)])
        x.key("Tab", "Tab", "Tab")
        x.key("KP_Enter")
        try:
            code = app.wait(10)
        except subprocess.TimeoutExpired:
            code = None
        check(code == 0, f"Exit ends the program (exit code {code})")
        other.terminate()

    return report.close()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
