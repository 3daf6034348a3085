# SPDX-License-Identifier: GPL-3.0-or-later
"""The keyboard on a real X server, with the server's own key repeat: a held
key answers no box, Alt+Tab reaches the reminder and Return presses its OK,
Exit and the close box bring back a minimised reminder.

Usage: keys_e2e.py PROGRAM   (run inside dbus-run-session)
"""

import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import XSession, eventually, wait_for  # noqa: E402
from report import Report  # noqa: E402

# Long enough for the server to repeat the key several times (by default it
# starts after 660 ms, then 25 times a second).
HOLD_SECONDS = 1.5


def kept_file(path, hours, minutes, seconds, tenths):
    with open(path, "w") as f:
        f.write(f"[Auto Cycle Time]\nHours= {hours}\nMinutes= {minutes}\nSeconds= {seconds}\nTenths= {tenths}\n")


def read(path):
    with open(path) as f:
        return f.read()


RUNS = []


class Run:
    """The program on its own kept file, its main window active."""

    def __init__(self, x, program, kept, *options):
        RUNS.append(self)
        self.x = x
        self.log = tempfile.TemporaryFile(mode="w+")
        self.app = x.spawn([program, "--keep-reading=" + kept, *options], stderr=self.log)
        self.main = x.wait_window("^Quorvel Timer - ", 20)
        self.wait_active(self.main, "the main window")

    def active(self):
        out = self.x.run(["xdotool", "getactivewindow"]).strip()
        return int(out) if out.isdigit() else None

    def wait_active(self, window, what):
        wait_for(lambda: self.active() == window, 10, f"{what} to be active")

    def hold(self, key):
        self.x.run(["xdotool", "keydown", key])
        time.sleep(HOLD_SECONDS)
        self.x.run(["xdotool", "keyup", key])

    def wait_end(self, timeout=10):
        try:
            return self.app.wait(timeout)
        except subprocess.TimeoutExpired:
            return None

    def messages(self):
        self.log.seek(0)
        return self.log.read()


def geometry(x, window):
    info = x.run(["xwininfo", "-root"] if window == "root" else ["xwininfo", "-id", str(window)])
    value = {}
    for line in info.splitlines():
        key, _, number = line.strip().partition(":")
        if key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"):
            value[key] = int(number)
    return value["Absolute upper-left X"], value["Absolute upper-left Y"], value["Width"], value["Height"]


def screen_centre(x):
    _, _, width, height = geometry(x, "root")
    return width // 2, height // 2


def frame_centre(x, window):
    """The centre of the window with the frame the window manager drew, rounded down."""
    left, top, width, height = geometry(x, window)
    extents = x.prop(window, "_NET_FRAME_EXTENTS")
    l, r, t, b = (int(v) for v in extents.split("=")[1].split(",")) if "=" in extents else (0, 0, 0, 0)
    return (left - l + (width + l + r) // 2, top - t + (height + t + b) // 2)


def shown(condition):
    return eventually(condition, 10)


def main(program):
    report = Report()
    check = report.check

    with XSession() as x, tempfile.TemporaryDirectory() as folder:
        kept = os.path.join(folder, "Velto.ini")

        # Return held on Reset: its repeats do not answer the question.
        kept_file(kept, 1, 2, 3, 4)
        before = read(kept)
        run = Run(x, program, kept)

        # Centred as the window manager frames it: the frame's centre is the
        # screen's, to the pixel that an odd size leaves.
        frames = []
        centred = lambda c: all(abs(a - b) <= 1 for a, b in zip(c, screen_centre(x)))  # noqa: E731
        check(shown(lambda: frames.append(frame_centre(x, run.main)) or centred(frames[-1])),
              f"the framed main window is centred on the screen ({frames[-1]} for {screen_centre(x)})")
        x.key("Tab", "Tab", "Tab", "Tab")          # Text1, Text2, Start, Pause, Reset
        run.hold("Return")
        check(shown(lambda: x.windows("^WARNING$")), "the question is there when Return is let go")
        x.key("Escape")                             # behind every repeat: Cancel
        wait_for(lambda: not x.windows("^WARNING$"), 10, "the question to go")
        check(read(kept) == before, "Return held on Reset answers nothing; Esc cancels")
        x.key("Return")
        box = x.wait_window("^WARNING$", 10)
        run.wait_active(box, "the question")
        x.key("Return")                             # a fresh press: OK
        wait_for(lambda: "Hours= 0\n" in read(kept), 10, "the confirmed reset to be kept")
        check(not x.windows("^WARNING$"), "a fresh Return answers OK")

        run.app.terminate()
        check(run.wait_end() == 0, "the program ends on SIGTERM")

        # A place asked for on the command line is kept.
        run = Run(x, program, kept, "-geometry", "+20+30")
        corners = []

        def frame_corner():
            left, top, _, _ = geometry(x, run.main)
            extents = x.prop(run.main, "_NET_FRAME_EXTENTS")
            l, _, t, _ = (int(v) for v in extents.split("=")[1].split(",")) if "=" in extents else (0, 0, 0, 0)
            corners.append((left - l, top - t))
            return corners[-1] == (20, 30)

        check(shown(frame_corner), f"-geometry +20+30 places the frame there ({corners[-1]})")
        run.app.terminate()
        check(run.wait_end() == 0, "the program ends on SIGTERM")

        # Return presses the reminder's OK: from 59 s, interval 1, a reminder
        # falls due a second after Start. It leaves the keyboard to the main
        # window; Alt+Tab reaches it.
        kept_file(kept, 0, 0, 59, 0)
        run = Run(x, program, kept)
        x.key("ctrl+a")
        x.type("1")
        x.key("Tab", "Tab", "Return")               # Start
        reminder = x.wait_window("^Reminder$", 10)
        check(not eventually(lambda: run.active() == reminder, 1) and run.active() == run.main,
              "the reminder leaves the keyboard to the main window")
        x.key("alt+Tab")
        run.wait_active(reminder, "the reminder")
        x.key("Return")
        check(shown(lambda: not x.windows("^Reminder$")), "Return presses the reminder's OK")
        check(run.app.poll() is None, "the program runs on")
        run.app.terminate()
        check(run.wait_end() == 0, "the program ends on SIGTERM")

        # Exit, or the close box, with the reminder minimised: it comes back,
        # and its OK ends the program.
        for how, keys in (("Exit", ["Tab", "Tab", "Tab", "Return"]), ("the close box", ["alt+F4"])):
            kept_file(kept, 0, 0, 59, 0)
            run = Run(x, program, kept)
            x.key("ctrl+a")
            x.type("1")
            x.key("Tab", "Tab", "Return")           # Start, which keeps the focus
            reminder = x.wait_window("^Reminder$", 10)
            x.run(["xdotool", "windowminimize", "--sync", str(reminder)])
            wait_for(lambda: "_NET_WM_STATE_HIDDEN" in x.prop(reminder, "_NET_WM_STATE"), 10,
                     "the reminder to be minimised")
            x.run(["xdotool", "windowactivate", "--sync", str(run.main)])
            run.wait_active(run.main, "the main window")
            x.key(*keys)
            wait_for(lambda: not x.windows("^Quorvel Timer - "), 10, "the main window to go")
            check(shown(lambda: "_NET_WM_STATE_HIDDEN" not in x.prop(reminder, "_NET_WM_STATE")
                        and "IsViewable" in x.run(["xwininfo", "-id", str(reminder)])
                        and run.active() == reminder),
                  f"{how} brings the minimised reminder back, active")
            x.key("Return")
            code = run.wait_end()
            check(code == 0, f"after {how}, the reminder's OK ends the program (exit code {code})")
            if code is None:
                run.app.kill()
        if report.failed:
            for i, r in enumerate(RUNS, 1):
                print(f"--- the program's messages, run {i} ---\n" + r.messages(), flush=True)

    return report.close()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
