# SPDX-License-Identifier: GPL-3.0-or-later
"""The zip's program keeping its reading: the reminder's interval and
message typed into the window are there again after a restart, and a second
start on the same file brings the running meter forward (restored from
minimised, in the foreground, counting on) and ends with exit code 0,
saying so on the console it was started from, and in no box without one."""

import glob
import os
import re
import sys
import time
import zipfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from xsession import eventually  # noqa: E402
from wine_session import batch, exit_code, exited, in_console, Prefix, press, until  # noqa: E402

NOTEPAD = "Untitled - Notepad"
# Blanks at both ends, INI syntax and a letter beyond ASCII (one: xdotool
# types a second one by the same borrowed key before Wine has read the first).
MESSAGE = "  Stretch; then save = [twice] caf\u00e9  "
KEPT = "[Auto Cycle Time]\nHours= 0\nMinutes= 0\nSeconds= 10\nTenths= 0\n"


def iconic(x, window):
    return "Iconic" in x.prop(window, "WM_STATE")


def kept_text(path):
    with open(path, "rb") as f:
        return f.read().decode("utf-8", "replace")


def reading(path):
    """The kept reading in tenths of a second, or None."""
    values = dict(re.findall(r"^(Hours|Minutes|Seconds|Tenths)= *(\d+)\r?$", kept_text(path), re.M))
    if len(values) != 4:
        return None
    return ((int(values["Hours"]) * 60 + int(values["Minutes"])) * 60 + int(values["Seconds"])) * 10 \
        + int(values["Tenths"])


def box_text(x, prefix, probe, main, layout, control):
    """What a box of the window holds, as its Ctrl+A, Ctrl+C copy it."""
    copied = []

    def copy():
        press(x, main, layout, "frmVelto", control)
        x.key("ctrl+a")
        x.key("ctrl+c")
        copied[:] = [prefix.run([probe, "--clipboard"], timeout=60).stdout]
        return bool(copied[0])

    eventually(copy, 20)
    return copied[0] if copied else ""


def check_come_forward(report, x, tmp, zip_path, probe, layout):
    folder = os.path.join(tmp, "come-forward")
    with zipfile.ZipFile(zip_path) as z:
        z.extractall(folder)
    exe = glob.glob(os.path.join(folder, "quorvel-timer-*-windows-x64", "quorvel-timer.exe"))[0]
    prefix = Prefix(x, os.path.join(tmp, "prefix-come-forward"))
    apps = []
    try:
        kept = os.path.join(prefix.path, "drive_c", "kept.ini")
        with open(kept, "w", newline="\r\n") as f:
            f.write(KEPT)
        first = interval_and_message_kept(report, x, prefix, probe, layout, exe, kept, apps)
        if first:
            brought_forward(report, x, prefix, probe, layout, exe, kept, *first, apps)
    finally:
        for app in apps:
            if app.poll() is None:
                app.kill()
        prefix.close()


def start(x, prefix, exe, apps):
    app = prefix.spawn([exe, r"--keep-reading=C:\kept.ini"])
    apps.append(app)
    return app, x.wait_window("^Quorvel Timer - ", 60)


def interval_and_message_kept(report, x, prefix, probe, layout, exe, kept, apps):
    """Typed, the box left with Tab, the program ended and started again."""
    check = report.check
    app, main = start(x, prefix, exe, apps)
    for control, text in (("Text1", "2.5"), ("Text2", MESSAGE)):
        press(x, main, layout, "frmVelto", control)
        x.key("ctrl+a")
        x.type(text)
        x.key("Tab")
    written = []
    eventually(lambda: written.__setitem__(slice(None), [kept_text(kept)]) or "caf\u00e9" in written[0], 20)
    text = written[0] if written else ""
    check("[Reminder]\r\nInterval= 2.5\r\nMessage= \"" + MESSAGE + "\"\r\n" in text,
          f"the interval and the message typed are kept as the boxes are left ({text[-90:]!r})")
    until(lambda: press(x, main, layout, "frmVelto", "Command4"), exited(app))   # Exit
    code = exit_code(app)
    check(code == 0, f"and Exit ends the program (exit code {code})")
    if code != 0:
        return None
    app, main = start(x, prefix, exe, apps)
    shown = [box_text(x, prefix, probe, main, layout, c) for c in ("Text1", "Text2")]
    check(shown == ["2.5", MESSAGE], f"started again, the boxes hold them ({shown!r})")
    return app, main


def start_counting(x, main, layout):
    # Start only switches counting on; the first click may come early.
    for _ in range(2):
        press(x, main, layout, "frmVelto", "Command2")
        time.sleep(1)


def brought_forward(report, x, prefix, probe, layout, exe, kept, app, main, apps):
    check = report.check
    title = x.run(["xdotool", "getwindowname", str(main)]).strip()
    # Pause saves: the reading before the second start.
    start_counting(x, main, layout)
    until(lambda: press(x, main, layout, "frmVelto", "Command3"), lambda: (reading(kept) or 0) > 100)
    before = reading(kept)
    start_counting(x, main, layout)

    def minimised_behind_notepad():
        minimised = prefix.run([probe, "--minimize", title]).returncode
        gone = eventually(lambda: iconic(x, main) or main not in x.windows("^Quorvel Timer - "), 10)
        notepad = prefix.spawn(["notepad"])
        apps.append(notepad)
        pad = x.wait_window("Notepad$", 60)
        x.run(["xdotool", "windowactivate", "--sync", str(pad)])
        front = eventually(lambda: "foreground 1" in prefix.run([probe, NOTEPAD]).stdout, 30)
        return (minimised == 0, gone, front), notepad

    def foreground(name):
        return [line for line in prefix.run([probe, name]).stdout.splitlines() if line.startswith("foreground")]

    def forward(case):
        shown = []
        back = eventually(lambda: main in x.windows("^Quorvel Timer - ") and not iconic(x, main), 20)
        shown[:] = [" ".join(x.prop(main, "WM_STATE").split()[2:4])]
        front = eventually(lambda: "foreground 1" in prefix.run([probe, title]).stdout, 20)
        check(back and front, f"{case}, the first meter is restored from minimised and in the foreground "
              f"({shown}, {foreground(title)})")

    hidden, notepad = minimised_behind_notepad()
    check(all(hidden), f"the first meter is minimised, Notepad in the foreground ({hidden})")
    # From cmd, by another spelling of the file's name, its error output
    # sent to a file.
    line = batch(prefix, "second.cmd", f'"{prefix.winepath("-w", exe)}" --keep-reading=c:\\KEPT.INI 2> C:\\second.txt')
    code, shown = in_console(prefix, ["cmd", "/c", line])
    said = open(os.path.join(prefix.path, "drive_c", "second.txt"), "rb").read().decode("utf-8", "replace")
    # Less what Qt itself says of Wine's shortcomings.
    said = "".join(line for line in said.splitlines(True) if not line.startswith("qt."))
    check(code == 0 and re.fullmatch(r"Quorvel Timer: the meter that keeps its reading in \"[Cc]:\\KEPT\.INI\" is "
                                     r"already running, and has been brought forward\.\r\n", said) is not None,
          f"a second start from cmd ends with exit code 0, saying so in one line ({code}, {said!r})")
    forward("then")
    notepad.kill()
    notepad.wait(30)

    hidden, notepad = minimised_behind_notepad()
    second = prefix.spawn([exe, r"--keep-reading=C:\kept.ini"])
    apps.append(second)
    ended = eventually(exited(second), 60)
    boxes = x.windows("^Quorvel Timer$")
    check(all(hidden) and ended and second.returncode == 0 and not boxes,
          f"a second start from neither console nor terminal ends with exit code 0, in no box "
          f"({hidden}, {exit_code(second)}, boxes {boxes})")
    forward("again")
    notepad.kill()
    notepad.wait(30)

    until(lambda: press(x, main, layout, "frmVelto", "Command3"), lambda: (reading(kept) or 0) > before)   # Pause
    after = reading(kept)
    check(after is not None and before is not None and after > before,
          f"the first meter counted on ({before} tenths, then {after})")
    until(lambda: press(x, main, layout, "frmVelto", "Command4"), exited(app))   # Exit
    code = exit_code(app)
    text = kept_text(kept)
    check(code == 0 and "Interval= 2.5\r\n" in text and MESSAGE in text,
          f"and its Exit ends it (exit code {code}), the interval and message kept ({text[-60:]!r})")
