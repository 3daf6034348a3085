# SPDX-License-Identifier: GPL-3.0-or-later
"""Typing elsewhere when a reminder falls due, on a real X server with
openbox: keys typed through the X server (XTEST) into xterm, or into the
meter's own message box, all arrive there, none answers the reminder, which
asks for attention instead; Alt+Tab reaches it, and then Return presses OK.

Usage: typing_e2e.py PROGRAM BELL_LISTENER   (run inside dbus-run-session)
"""

import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import Bells, XSession, eventually, wait_for  # noqa: E402
from report import Report  # noqa: E402
import a11y  # noqa: E402

APP = "Quorvel Timer"
# Space and Return among the letters: either would press a focused OK.
CHUNK = "jumps over the lazy dog\r"
URGENCY_HINT = 1 << 8


def kept_file(path, seconds):
    with open(path, "w") as f:
        f.write(f"[Auto Cycle Time]\nHours= 0\nMinutes= 0\nSeconds= {seconds}\nTenths= 0\n")


def active(x):
    out = x.run(["xdotool", "getactivewindow"]).strip()
    return int(out) if out.isdigit() else None


def urgent(x, window):
    """Whether WM_HINTS carries the ICCCM urgency hint."""
    out = x.run(["xprop", "-id", str(window), "-f", "WM_HINTS", "32x", " $0", "WM_HINTS"])
    value = out.split()[-1] if "0x" in out else "0x0"
    return bool(int(value, 16) & URGENCY_HINT)


def demands_attention(x, window):
    return "_NET_WM_STATE_DEMANDS_ATTENTION" in x.prop(window, "_NET_WM_STATE")


class Typist:
    """Types CHUNK over and over into whatever has the keyboard, until
    `seconds` after the next reminder's bell (which follows its window,
    also when a key answers it at once); what it typed is kept."""

    def __init__(self, x, bells):
        self.x = x
        self.bells = bells
        self.typed = ""

    def type_through(self, seconds, timeout=90):
        rung = self.bells.count()
        due = None
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            self.x.type(CHUNK)
            self.typed += CHUNK
            if due is None and self.bells.count() > rung:
                due = time.monotonic()
            if due is not None and time.monotonic() - due >= seconds:
                return True
        return False


def start(x, program, kept, seconds):
    """The program from a kept reading, interval 1, counting; returns it and
    its main window."""
    kept_file(kept, seconds)
    app = x.spawn([program, f"--keep-reading={kept}"], env=dict(x.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
    main = x.wait_window(f"^{APP} - ", 20)
    wait_for(lambda: active(x) == main, 10, "the main window to be active")
    x.key("ctrl+a")
    x.type("1")
    x.key("Tab", "Tab", "Return")   # Start
    return app, main


def received(path, expected):
    """What reached the terminal's cat once it has caught up (with CR as the
    terminal turns it into a line end)."""
    want = expected.replace("\r", "\n")
    got = []

    def caught_up():
        with open(path) as f:
            got[:] = [f.read()]
        return len(got[0]) >= len(want)

    eventually(caught_up, 5)
    return want, got[0]


def xterm(x, folder, name):
    """An xterm whose keys cat writes to a file as they come (no line editing)."""
    out = os.path.join(folder, name)
    open(out, "w").close()
    x.spawn(["xterm", "-title", name, "-geometry", "80x12+0+0", "-e", "sh", "-c",
             f"stty -icanon -echo; exec cat > '{out}'"])
    window = x.wait_window(f"^{name}$", 20)
    x.run(["xdotool", "windowactivate", "--sync", str(window)])
    wait_for(lambda: active(x) == window, 10, f"{name} to be active")
    return window, out


def show(what, want, got):
    print(f"{what}: typed {len(want)} characters, received {len(got)}", flush=True)
    if want != got:
        at = next((i for i, (a, b) in enumerate(zip(want, got)) if a != b), min(len(want), len(got)))
        print(f"  first difference at {at}: typed {want[max(0, at - 20):at + 20]!r}, "
              f"received {got[max(0, at - 20):at + 20]!r}", flush=True)


def main(program, bell_listener):
    report = Report()
    check = report.check

    with XSession() as x, tempfile.TemporaryDirectory() as folder:
        a11y.start_accessibility_bus(x)
        bells = Bells(x, bell_listener)
        kept = os.path.join(folder, "Velto.ini")

        # Another program has the keyboard when the reminder opens, and again
        # when the next one brings it back from minimised.
        app, main_window = start(x, program, kept, 57)
        term, out = xterm(x, folder, "editor")
        typist = Typist(x, bells)
        check(typist.type_through(2), "a reminder fell due while typing in xterm")
        want, got = received(out, typist.typed)
        show("into xterm while the reminder opened", want, got)
        check(got == want, "every character typed into xterm arrived there")
        reminders = x.windows("^Reminder$")
        if check(len(reminders) == 1, "the reminder is still open"):
            reminder = reminders[0]
            check(active(x) == term, "xterm keeps the keyboard")
            check(x.above(reminder, term), "the reminder is above xterm")
            check(demands_attention(x, reminder), "the reminder demands attention (_NET_WM_STATE)")
            check(urgent(x, reminder), "the reminder is urgent (WM_HINTS)")

            # From the keyboard: Alt+Tab reaches it, and Return presses OK.
            check(eventually(lambda: x.key("alt+Tab") or active(x) == reminder, 5, poll=0.5),
                  "Alt+Tab brings the reminder")
            check(eventually(lambda: not urgent(x, reminder) and not demands_attention(x, reminder), 5),
                  "and it asks for attention no more")
            x.key("Return")
            check(eventually(lambda: not x.windows("^Reminder$"), 5), "Return then presses its OK")
        check(app.poll() is None, "the program runs on")
        app.terminate()
        app.wait(10)

        # Minimised, and brought back by the next reminder while the user types.
        app, main_window = start(x, program, kept, 58)
        reminder = x.wait_window("^Reminder$", 10)
        x.run(["xdotool", "windowminimize", "--sync", str(reminder)])
        wait_for(lambda: "_NET_WM_STATE_HIDDEN" in x.prop(reminder, "_NET_WM_STATE"), 10,
                 "the reminder to be minimised")
        term, out = xterm(x, folder, "editor2")
        typist = Typist(x, bells)
        # The next reminder is due a minute after the first; the typing
        # begins a little before.
        time.sleep(45)
        check(typist.type_through(2), "the next reminder fell due while typing in xterm")
        want, got = received(out, typist.typed)
        show("into xterm while the reminder came back", want, got)
        check(got == want, "every character typed into xterm arrived there")
        check(x.windows("^Reminder$") == [reminder], "the reminder is still open")
        check(active(x) == term, "xterm keeps the keyboard")
        check(demands_attention(x, reminder), "the reminder demands attention again")
        app.terminate()
        app.wait(10)

        # Typing in the meter's own message box: the keys stay there too.
        app, main_window = start(x, program, kept, 57)
        x.key("shift+Tab")                 # back from Start to the message box
        x.key("ctrl+a", "BackSpace")
        typist = Typist(x, bells)
        check(typist.type_through(2), "a reminder fell due while typing in the message box")
        box = next((n for n in a11y.accessible_tree(APP)
                    if n.getRoleName() == "text" and n.name == "Reminder Message"), None)
        text = box.queryText() if box is not None else None
        want = typist.typed.replace("\r", "")   # Return in a box presses nothing
        got = text.getText(0, -1) if text is not None else ""
        show("into the message box while the reminder opened", want, got)
        check(got == want, "every character typed into the message box arrived there")
        check(len(x.windows("^Reminder$")) == 1, "the reminder is still open")
        check(active(x) == main_window, "the main window keeps the keyboard")
        app.terminate()
        app.wait(10)

    return report.close()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
