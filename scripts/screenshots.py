#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Retakes the README's screenshots from the real program under Xvfb.

Usage: scripts/screenshots.py [PROGRAM]   (default: build/app/quorvel-timer)
Takes a little over a minute: the reminder appears after one minute of counting. Also
the main window in German and in Arabic.
"""

import os
import subprocess
import sys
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


def main(program):
    with XSession(size="800x600x24") as x:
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
