# SPDX-License-Identifier: GPL-3.0-or-later
"""A real screen reader on the real program: Orca speaks the reminder's message
once when the reminder opens while another program (xterm) has the keyboard,
and once again when the next due reminder brings it back from minimised
while the user is in the main window.

Orca runs without a speech server; its debug log records every phrase it
would speak ("SPEECH OUTPUT: '...'"). The log is written in blocks, so it is
read as a whole only once Orca has ended; while the program runs, the events
of the reading, ten a second, push it out within a few seconds.

Usage: orca_e2e.py PROGRAM   (run inside dbus-run-session)
"""

import atexit
import fcntl
import os
import re
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import TIMEOUT_SCALE, XSession, eventually, wait_for  # noqa: E402
from report import Report  # noqa: E402
import a11y  # noqa: E402

APP = "Quorvel Timer"
MESSAGE = "Stand up and stretch"
STILL = "Standing still: the interval box holds no number"
# Five seconds of counting before the first reminder, at minute 1: time to
# go to another program.
KEPT = "[Auto Cycle Time]\nHours= 0\nMinutes= 0\nSeconds= 55\nTenths= 0\n"
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\{")


def reading_event(reading):
    """How Orca logs the event of the reading showing this text."""
    return f"accessible-name for [label | {reading}]"


def spoken_after(lines, marker, before=None):
    """What Orca said after the first log line holding `marker`, up to the
    first one holding `before`."""
    start = next((i for i, line in enumerate(lines) if marker in line), None)
    if start is None:
        return None
    said = []
    for line in lines[start + 1:]:
        if before and before in line:
            break
        match = SPOKEN.search(line)
        if match:
            said.append(match.group(1))
    return said


def read_lines(path):
    with open(path, errors="replace") as f:
        return f.read().splitlines()


def show_log(log):
    log.seek(0)
    text = log.read()
    if text.strip():
        print("--- the program's messages ---\n" + text, flush=True)


def main(program):
    report = Report()
    check = report.check

    # Orca will not start while another Orca of the same user runs, on any
    # display: runs of this test (the main and the sanitizer build) take turns.
    turn = open(os.path.join(tempfile.gettempdir(), f"quorvel-timer-orca-{os.getuid()}.lock"), "w")
    fcntl.flock(turn, fcntl.LOCK_EX)
    # The Orca of the run before may still be on its way out (or not yet
    # reaped) as that run's lock goes.
    others = []

    def no_other_orca():
        others[:] = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                                   capture_output=True, text=True).stdout.split()
        return not others

    if not eventually(no_other_orca, 15, poll=0.2):
        print(f"FAIL  another Orca of this user runs (process {', '.join(others)}); "
              "Orca allows only one", flush=True)
        return 1

    with tempfile.TemporaryDirectory() as home, XSession() as x:
        a11y.start_accessibility_bus(x)

        # Orca in a home of its own: default settings, nothing asked, no
        # speech server started (the command that would start one is absent).
        orca_env = dict(x.env, HOME=home, GSETTINGS_BACKEND="memory",
                        SPEECHD_CMD=os.path.join(home, "no-speech-server"),
                        **{name: os.path.join(home, name.lower()) for name in
                           ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME")})
        orca_log = os.path.join(home, "orca.log")
        orca_out = tempfile.TemporaryFile(mode="w+")
        orca = x.spawn(["orca", "--user-prefs", os.path.join(home, "orca"), "--debug-file", orca_log],
                       env=orca_env, stdout=orca_out, stderr=orca_out)
        # Orca says "Screen reader on." once it listens to the bus; a few
        # seconds more let it settle before the program starts.
        wait_for(lambda: any(event.startswith("Window:Activate") for _, event in a11y.registered_events())
                 or orca.poll() is not None, 30, "Orca to listen", poll=0.2)
        check(orca.poll() is None, "Orca runs")
        time.sleep(3 * TIMEOUT_SCALE)

        kept = os.path.join(home, "Velto.ini")
        with open(kept, "w") as f:
            f.write(KEPT)
        app_log = tempfile.TemporaryFile(mode="w+")
        atexit.register(show_log, app_log)
        app = x.spawn([program, f"--keep-reading={kept}"],
                      env=dict(x.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"), stderr=app_log)
        main_window = x.wait_window(f"^{APP} - ", 20)
        wait_for(lambda: ("label", "000000:00:55.0") in a11y.accessible_names(APP), 20,
                 "the reading through assistive technology")
        x.spawn(["xterm", "-title", "editor", "-geometry", "60x10+500+400", "-e", "sh", "-c", "exec cat >/dev/null"])
        editor = x.wait_window("^editor$", 20)
        x.run(["xdotool", "windowactivate", "--sync", str(main_window)])
        wait_for(lambda: x.run(["xdotool", "getactivewindow"]).strip() == str(main_window), 10,
                 "the main window to be the active window")

        def spoken_once(marker, before=None, timeout=20):
            """Waits for the message to be spoken after `marker`; the log
            reaches the disk in blocks, pushed out by the reading's events."""
            eventually(lambda: MESSAGE in " ".join(spoken_after(read_lines(orca_log), marker, before) or []),
                       timeout, poll=0.5)

        # As a blind user would: interval 1, the message, then Start, all
        # from the keyboard (the interval box has the focus at opening);
        # then to another program.
        x.key("ctrl+a")
        x.type("1")
        x.key("Tab")
        x.key("ctrl+a")
        x.type(MESSAGE)
        x.key("Tab")
        x.key("Return")
        x.run(["xdotool", "windowactivate", "--sync", str(editor)])

        reminder = x.wait_window("^Reminder$", 20)
        label = a11y.find_label(APP, "0000")
        wait_for(lambda: label.name >= "000000:01:02.0", 20, "two seconds after the reminder", poll=0.2)
        check(x.run(["xdotool", "getactivewindow"]).strip() == str(editor), "xterm keeps the keyboard")
        spoken_once(reading_event("000000:01:00.0"), reading_event("000000:01:02.0"))
        app_node = next(a for a in a11y.pyatspi.Registry.getDesktop(0) if a is not None and a.name == APP)
        roles = sorted((w.getRoleName(), w.name) for w in app_node if w is not None)
        check(any(role == "frame" and name.startswith(f"{APP} - ") for role, name in roles),
              f"the main window is a frame ({roles})")
        check(("alert", "Reminder") in roles, "the reminder is an alert")

        # The user minimises the reminder and goes to the main window.
        x.run(["xdotool", "windowminimize", "--sync", str(reminder)])
        wait_for(lambda: "_NET_WM_STATE_HIDDEN" in x.prop(reminder, "_NET_WM_STATE"), 10, "the reminder to be minimised")
        x.run(["xdotool", "windowactivate", "--sync", str(main_window)])
        wait_for(lambda: x.run(["xdotool", "getactivewindow"]).strip() == str(main_window), 10,
                 "the main window to be the active window")
        wait_for(lambda: label.name >= "000000:02:02.0", 75, "the next due reminder", poll=0.5)
        check("_NET_WM_STATE_HIDDEN" not in x.prop(reminder, "_NET_WM_STATE"), "the next reminder restored it")
        spoken_once(reading_event("000000:02:00.0"), reading_event("000000:02:02.0"))

        # The user empties the interval box while counting: the meter stands
        # still, and Orca, in the box, says so; a number sets it going again.
        x.key("shift+Tab")
        x.key("shift+Tab")
        x.key("ctrl+a")
        x.key("BackSpace")
        eventually(lambda: STILL in " ".join(spoken_after(read_lines(orca_log), "Screen reader on.") or []),
                   20, poll=0.5)
        check(label.description.startswith(STILL), f"the reading's description tells it ({label.description!r})")
        stood = label.name
        x.type("1")
        wait_for(lambda: label.name > stood, 10, "the meter to count again", poll=0.2)
        check(not label.description.startswith(STILL), f"the reading's description is as before ({label.description!r})")

        # Ended while the program runs: its events wake Orca to handle the signal.
        orca.terminate()
        try:
            orca.wait(20 * TIMEOUT_SCALE)
        except subprocess.TimeoutExpired:
            pass
        check(orca.returncode == 0, f"Orca ends cleanly (exit code {orca.returncode})")
        app.terminate()
        try:
            app.wait(10 * TIMEOUT_SCALE)
        except subprocess.TimeoutExpired:
            pass
        check(app.returncode == 0, f"the program ends at SIGTERM (exit code {app.returncode})")

        lines = read_lines(orca_log)
        said = [m.group(1) for m in map(SPOKEN.search, lines) if m]
        check("Screen reader on." in said, "Orca said \"Screen reader on.\"")
        # The first two seconds of each reminder.
        opening = spoken_after(lines, reading_event("000000:01:00.0"), before=reading_event("000000:01:02.0"))
        print(f"at opening: {opening}", flush=True)
        times = " ".join(opening or []).count(MESSAGE)
        check(times == 1, f"the message is spoken once when the reminder opens behind xterm ({times} times)")
        between = spoken_after(lines, reading_event("000000:01:02.0"), before=reading_event("000000:02:00.0"))
        check(any(s.startswith(f"{APP} - ") for s in between or []), "the main window was spoken when activated")
        back = spoken_after(lines, reading_event("000000:02:00.0"), before=reading_event("000000:02:02.0"))
        print(f"when it comes back: {back}", flush=True)
        times = " ".join(back or []).count(MESSAGE)
        check(times == 1, f"the message is spoken once when the next reminder restores it from minimised "
                          f"({times} times)")
        times = sum(STILL in s for s in said)
        check(times == 1, f"Orca says once that the meter stands still ({times} times)")
        if report.failed:
            orca_out.seek(0)
            print("--- Orca's messages ---\n" + orca_out.read(), flush=True)

    return report.close()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
