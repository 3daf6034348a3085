#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Retakes the README's screenshots from the real program under Xvfb.

Usage: scripts/screenshots.py [PROGRAM]   (default: build/app/quorvel-timer)
Takes a little over a minute: the reminder appears after one minute of counting. Also
the main window in German and in Arabic, and counting with the interval box empty.
"""

import os
import subprocess
import sys
import tempfile
import time

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(root, "tests", "e2e"))
from xsession import XSession  # noqa: E402


# Long enough to show how a reminder wraps.
MESSAGE = "Stand up, stretch and drink a glass of water before the next call"


def frame_shot(x, window, path):
    """The window with the window manager's frame around it."""
    subprocess.run(["import", "-silent", "-frame", "-window", str(window), path], env=x.env, check=True)


def language_shot(x, program, locale, path):
    """The main window counting, in the language of `locale`."""
    app = x.spawn([program], env=dict(x.env, LANG=locale, LANGUAGE=""))
    main_window = x.wait_window("^Quorvel Timer - ", 20)
    x.key("Tab", "Tab", "Return")   # on through the message box to Start
    time.sleep(7.35)
    frame_shot(x, main_window, path)
    app.terminate()
    app.wait(10)


def standing_still_shot(x, program, path):
    """Counting with the interval box empty, kept in the default file: the
    reading's tooltip, with the window around it."""
    with tempfile.TemporaryDirectory() as home:
        kept = os.path.join(home, ".local", "share", "Quorvel Timer", "Velto.ini")
        os.makedirs(os.path.dirname(kept))
        with open(kept, "w") as f:
            f.write("[Auto Cycle Time]\nHours= 12\nMinutes= 5\nSeconds= 7\nTenths= 3\n")
        env = dict(x.env, HOME=home, LANG="C.UTF-8", LANGUAGE="")
        env.pop("XDG_DATA_HOME", None)
        app = x.spawn([program, "--keep-reading"], env=env)
        main_window = x.wait_window("^Quorvel Timer - ", 20)
        x.key("ctrl+a", "BackSpace", "Tab", "Tab", "Return")   # empty, on to Start
        time.sleep(1)
        left, top = (int(n) for n in x.run(["xdotool", "getwindowgeometry", str(main_window)])
                     .split("Position: ")[1].split()[0].split(","))
        # Moved onto the reading, for its tooltip.
        x.run(["xdotool", "mousemove", str(left + 100), str(top + 120)])
        time.sleep(0.3)
        x.run(["xdotool", "mousemove", str(left + 130), str(top + 135)])
        time.sleep(2.5)
        whole = os.path.join(home, "root.png")
        x.screenshot(whole)
        subprocess.run(["convert", whole, "-crop", f"440x270+{left - 5}+{top - 44}", "+repage", "-strip", path],
                       check=True)
        app.terminate()
        app.wait(10)


def main(program):
    with XSession(size="800x600x24") as x:
        standing_still_shot(x, program, os.path.join(root, "docs", "standing-still.png"))
        for language, locale in (("de", "de_DE.UTF-8"), ("ar", "ar_EG.UTF-8")):
            language_shot(x, program, locale, os.path.join(root, "docs", f"main-window-{language}.png"))
        app = x.spawn([program])
        main_window = x.wait_window("^Quorvel Timer - ", 20)
        x.key("ctrl+a")
        x.type("1")
        x.click(main_window, 64 + 120, 64 + 12)   # the message box
        x.key("ctrl+a")
        x.type(MESSAGE)
        x.key("Home")
        x.click(main_window, 8 + 24, 8 + 12)   # Start
        time.sleep(12.35)
        frame_shot(x, main_window, os.path.join(root, "docs", "main-window.png"))
        reminder = x.wait_window("^Reminder$", 75)
        time.sleep(0.5)
        frame_shot(x, reminder, os.path.join(root, "docs", "reminder.png"))
        app.terminate()


if __name__ == "__main__":
    subprocess.run([os.path.join(root, "scripts", "deps.sh"), "shots"], check=True)
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "build", "app", "quorvel-timer"))
