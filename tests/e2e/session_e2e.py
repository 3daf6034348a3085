# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program in a real X session with a session manager: a save of the
session while the window is minimised loses no counted time, whatever kind of
save it is.

Usage: session_e2e.py PROGRAM SESSION_MANAGER   (run inside dbus-run-session)
"""

import os
import re
import select
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import TIMEOUT_SCALE, XSession, wait_for  # noqa: E402
from report import Report  # noqa: E402

# Each save comes a few seconds after Start, and the next whole minute more
# than the ten seconds after it that the meter counts as a stall.
START = 40
SAVE_AFTER = 3
END_AFTER = 25
# The saves a session manager asks for that save the reading: of the
# documents, of the documents and the session, and one for a logout that is
# then cancelled. (Qt asks the program for nothing at a save of the session
# alone.)
KINDS = {"save-global": ["save-global"], "save-both": ["save-both"], "logout cancelled": ["shutdown", "cancel"]}


class Manager:
    """One session manager, with the lines it printed."""

    def __init__(self, x, program):
        self.proc = x.spawn([program], stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        self.lines = []
        self.pending = b""
        wait_for(lambda: any(line.startswith("SESSION_MANAGER=") for line in self.read()), 10,
                 "the session manager")
        self.address = next(line for line in self.lines if line.startswith("SESSION_MANAGER=")).split("=", 1)[1]

    def read(self):
        while select.select([self.proc.stdout], [], [], 0)[0]:
            chunk = os.read(self.proc.stdout.fileno(), 4096)
            if not chunk:
                break
            *lines, self.pending = (self.pending + chunk).split(b"\n")
            self.lines += [line.decode() for line in lines]
        return self.lines

    def count(self, line):
        return self.read().count(line)

    def send(self, command):
        self.proc.stdin.write(command.encode() + b"\n")
        self.proc.stdin.flush()


def kept_seconds(path):
    with open(path) as f:
        fields = dict(re.findall(r"^(\w+)= *(\d+)", f.read(), re.M))
    return (int(fields["Hours"]) * 3600 + int(fields["Minutes"]) * 60 + int(fields["Seconds"])
            + int(fields["Tenths"]) / 10)


def main(program, session_manager):
    report = Report()
    check = report.check

    with XSession() as x, tempfile.TemporaryDirectory() as folder:
        runs = {}
        for kind in KINDS:
            manager = Manager(x, session_manager)
            kept = os.path.join(folder, kind.replace(" ", "-") + ".ini")
            with open(kept, "w") as f:
                f.write(f"[Auto Cycle Time]\nHours= 0\nMinutes= 0\nSeconds= {START}\nTenths= 0\n")
            app = x.spawn([program, "--keep-reading=" + kept], env=dict(x.env, SESSION_MANAGER=manager.address))
            wait_for(lambda: manager.count("registered") == 1, 20, f"the program to join the session ({kind})")
            found = []
            wait_for(lambda: found.extend(int(w) for w in x.run(["xdotool", "search", "--onlyvisible", "--pid",
                                                                  str(app.pid), "--name", "^Quorvel Timer - "]).split())
                     or found, 20, f"the main window ({kind})")
            window = found[0]
            x.run(["xdotool", "windowactivate", "--sync", str(window)])
            wait_for(lambda: x.run(["xdotool", "getactivewindow"]).strip() == str(window), 10,
                     f"the main window active ({kind})")
            # The interval box has the focus; two Tabs to Start.
            x.key("Tab", "Tab", "Return")
            started = time.monotonic()
            x.run(["xdotool", "windowminimize", "--sync", str(window)])
            runs[kind] = (manager, kept, app, started)

        for kind, (manager, kept, app, started) in runs.items():
            time.sleep(max(0.0, started + SAVE_AFTER - time.monotonic()))
            done = manager.count("save-yourself-done")
            save, *after = KINDS[kind]
            manager.send(save)
            wait_for(lambda: manager.count("save-yourself-done") > done, 20, f"the session saved ({kind})")
            for command in after:
                manager.send(command)
                wait_for(lambda: manager.count("sent " + command) == 1, 10, f"{command} sent ({kind})")
            seconds = kept_seconds(kept)
            check(START + SAVE_AFTER - 1 <= seconds <= START + time.monotonic() - started + 0.1,
                  f"the save of the session keeps the reading ({kind}: {seconds} s)")

        for kind, (manager, kept, app, started) in runs.items():
            time.sleep(max(0.0, started + END_AFTER - time.monotonic()))
            app.send_signal(signal.SIGTERM)
            ended = time.monotonic()
            try:
                code = app.wait(20 * TIMEOUT_SCALE)
            except subprocess.TimeoutExpired:
                code = None
            check(code == 0, f"SIGTERM ends the program ({kind}: exit code {code})")
            seconds = kept_seconds(kept)
            counted = ended - started
            # A key takes a moment to reach the program, a signal too.
            check(START + counted - 2 <= seconds <= START + counted + 0.5,
                  f"{counted:.1f} s counted minimised across the save ({kind}: {seconds - START:.1f} s)")

    return report.close()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
