# SPDX-License-Identifier: GPL-3.0-or-later
"""The zip's program with a reminder out of sight: iconified by the window
manager (which Windows is not told) or minimised by Windows (the taskbar),
it comes back at the next reminder without taking the keyboard, and Exit
brings it back so that its OK ends the program."""

import glob
import os
import sys
import time
import zipfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from xsession import Bells, eventually, wait_for  # noqa: E402
from wine_session import exit_code, exited, Prefix, press, until  # noqa: E402

NOTEPAD = "Untitled - Notepad"


def iconic(x, window):
    return "Iconic" in x.prop(window, "WM_STATE")


def notepad_text(prefix, probe):
    out = prefix.run([probe, NOTEPAD]).stdout
    return [line[5:] for line in out.splitlines() if line.startswith("text ")][:1]


def check_reminder_out_of_sight(report, x, tmp, zip_path, probe, layout, bell_listener):
    folder = os.path.join(tmp, "out-of-sight")
    with zipfile.ZipFile(zip_path) as z:
        z.extractall(folder)
    exe = glob.glob(os.path.join(folder, "quorvel-timer-*-windows-x64", "quorvel-timer.exe"))[0]
    prefix = Prefix(x, os.path.join(tmp, "prefix-out-of-sight"))
    bells = Bells(x, bell_listener)
    app = None
    try:
        # A reminder every minute, the first five seconds away.
        with open(os.path.join(prefix.path, "drive_c", "kept.ini"), "w", newline="\r\n") as f:
            f.write("[Auto Cycle Time]\nHours= 0\nMinutes= 0\nSeconds= 55\nTenths= 0\n[Reminder]\nInterval= 1\n")
        app = prefix.spawn([exe, r"--keep-reading=C:\kept.ini"])
        main = x.wait_window("^Quorvel Timer - ", 60)
        # Start only switches counting on; the first click may come early.
        for _ in range(2):
            press(x, main, layout, "frmVelto", "Command2")
            time.sleep(1)
        wait_for(lambda: bells.count() >= 1, 90, "the first reminder")
        reminder = x.wait_window("^Reminder$", 30)
        reminder = iconified_comes_back(report, x, bells, reminder)
        reminder = minimised_comes_back(report, x, prefix, probe, bells, reminder)
        exit_brings_back(report, x, layout, app, main, reminder)
    finally:
        bells.close()
        if app and app.poll() is None:
            app.kill()
        prefix.close()


def iconified_comes_back(report, x, bells, reminder):
    # As openbox's own minimise button on it does.
    x.run(["xdotool", "windowminimize", str(reminder)])
    report.check(eventually(lambda: iconic(x, reminder), 10),
                 "the window manager iconifies the reminder (WM_STATE Iconic)")
    wait_for(lambda: bells.count() >= 2, 90, "the second reminder")
    shown = []
    report.check(eventually(lambda: shown.extend(x.windows("^Reminder$")) or shown, 10) and not iconic(x, shown[0]),
                 "the next reminder brings back the one the window manager iconified "
                 f"({' '.join(x.prop(shown[0] if shown else reminder, 'WM_STATE').split())})")
    return shown[0] if shown else reminder


def minimised_comes_back(report, x, prefix, probe, bells, reminder):
    check = report.check
    prefix.run([probe, "--minimize", "Reminder"])
    check(eventually(lambda: not x.windows("^Reminder$"), 10), "Windows minimises the reminder")
    notepad = prefix.spawn(["notepad"])
    pad = x.wait_window("Notepad$", 60)
    x.run(["xdotool", "windowactivate", "--sync", str(pad)])
    wait_for(lambda: "foreground 1" in prefix.run([probe, NOTEPAD]).stdout, 30, "Notepad in the foreground")
    # Typed until three seconds after the next reminder's bell; no blank
    # that a focused OK would take as a press comes first.
    chunk = "over the lazy dog "
    typed, due = "", None
    deadline = time.monotonic() + 80
    while time.monotonic() < deadline and (due is None or time.monotonic() - due < 3):
        x.type(chunk)
        typed += chunk
        if due is None and bells.count() >= 3:
            due = time.monotonic()
    got = []
    eventually(lambda: got.__setitem__(slice(None), notepad_text(prefix, probe)) or got == [typed], 10)
    received = got[0] if got else ""
    check(due is not None and received == typed,
          f"every key typed into Notepad while the minimised reminder came back arrived there "
          f"({len(received)} of {len(typed)} characters)")
    shown = x.windows("^Reminder$")
    front = prefix.run([probe, "Reminder"]).stdout
    check(bool(shown) and "foreground 0" in front and "foreground 1" in prefix.run([probe, NOTEPAD]).stdout,
          f"the reminder is back, and Notepad keeps the keyboard ({shown})")
    notepad.kill()
    notepad.wait(30)
    return shown[0] if shown else reminder


def exit_brings_back(report, x, layout, app, main, reminder):
    x.run(["xdotool", "windowminimize", str(reminder)])
    eventually(lambda: iconic(x, reminder), 10)
    until(lambda: press(x, main, layout, "frmVelto", "Command4"), lambda: not x.windows("^Quorvel Timer - "))
    back = []
    report.check(eventually(lambda: back.extend(x.windows("^Reminder$")) or back, 20),
                 "Exit brings the iconified reminder back")
    if back:
        until(lambda: press(x, back[0], layout, "frMessage", "Command1"), exited(app))
    code = exit_code(app)
    report.check(code == 0, f"and its OK ends the program (exit code {code})")
