# SPDX-License-Identifier: GPL-3.0-or-later
"""Where the desktop cannot keep the reminder on top or ring, the user is told
so once, with advice only where it works: weston (headless) with its
XWayland, whose X window manager lacks _NET_WM_STATE_ABOVE, and weston's
native Wayland, with and without an X display to go to. The program is
driven and read through the accessibility bus.

Usage: weston_e2e.py PROGRAM   (run inside dbus-run-session)
"""

import os
import re
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import Processes, eventually, wait_for  # noqa: E402
from report import Report  # noqa: E402
import a11y  # noqa: E402

APP = "Quorvel Timer"
# A second of counting before the first reminder (interval 5, the default).
KEPT = "[Auto Cycle Time]\nHours= 0\nMinutes= 4\nSeconds= 59\nTenths= 0\n"

NOT_ON_TOP = ("This desktop does not let the Reminder window stay on top of other windows: its window "
              "manager does not support it, so other windows may cover the Reminder.")
NEITHER = "This desktop does not let the Reminder window stay on top of other windows, nor lets the program beep"
WITH_X11 = (NEITHER + ". To have both, start the program in an X11 or XWayland session (for example with "
            "QT_QPA_PLATFORM=xcb).")
WITHOUT_X11 = NEITHER + ": other windows may cover the Reminder, and it opens without a sound."


class Weston(Processes):
    """weston on the headless back end with XWayland, on a private runtime
    folder and socket; `env` reaches it as a Wayland and as an X client."""

    def __enter__(self):
        self.runtime = tempfile.TemporaryDirectory()
        os.chmod(self.runtime.name, 0o700)
        log = os.path.join(self.runtime.name, "weston.log")
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        env["XDG_RUNTIME_DIR"] = self.runtime.name
        self.procs.append(subprocess.Popen(
            ["weston", "--backend=headless-backend.so", "--xwayland", "--socket=wayland-quorvel",
             "--idle-time=0", f"--log={log}"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        display = []

        def listening():
            if os.path.exists(log):
                with open(log) as f:
                    display[:] = re.findall(r"xserver listening on display (:\d+)", f.read())
            return bool(display)

        wait_for(listening, 20, "weston's XWayland")
        self.env = dict(env, WAYLAND_DISPLAY="wayland-quorvel", DISPLAY=display[0])
        return self

    def __exit__(self, *exc):
        self.stop()
        self.runtime.cleanup()
        return False


def node(role, test):
    for n in a11y.accessible_tree(APP):
        if n.getRoleName() == role and test(n.name or ""):
            return n
    return None


def labels():
    """The texts of the labels of the program's windows."""
    return [n.name for n in a11y.accessible_tree(APP) if n.getRoleName() == "label" and n.name]


def run(weston, program, folder, env, what):
    """Starts the program, presses Start through assistive technology, and
    returns the texts shown once the reminder is open."""
    kept = os.path.join(folder, "Velto.ini")
    with open(kept, "w") as f:
        f.write(KEPT)
    log = tempfile.TemporaryFile(mode="w+")
    app = weston.spawn([program, f"--keep-reading={kept}"], env=dict(env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"),
                       stderr=log)
    try:
        wait_for(lambda: node("push button", lambda name: name == "Start") is not None, 30, f"{what}: Start")
        node("push button", lambda name: name == "Start").queryAction().doAction(0)
        wait_for(lambda: node("label", lambda name: name == "Remember to Save") is not None, 30,
                 f"{what}: the reminder")
        # The note comes with the reminder, or not at all.
        time.sleep(2)
        return labels()
    except AssertionError:
        log.seek(0)
        print(f"--- the program's messages ({what}) ---\n{log.read()}", flush=True)
        raise
    finally:
        app.terminate()
        try:
            app.wait(10)
        except subprocess.TimeoutExpired:
            app.kill()


def main(program):
    report = Report()
    check = report.check

    with Weston() as weston, tempfile.TemporaryDirectory() as folder:
        a11y.start_accessibility_bus(weston)
        supported = subprocess.run(["xprop", "-root", "_NET_SUPPORTED"], env=weston.env, capture_output=True,
                                   text=True).stdout
        check("_NET_WM_STATE" in supported and "_NET_WM_STATE_ABOVE" not in supported,
              "weston's X window manager does not list _NET_WM_STATE_ABOVE")

        cases = (
            ("under XWayland", {}, [NOT_ON_TOP]),
            ("under Wayland, with XWayland at hand", {"QT_QPA_PLATFORM": "wayland"}, [WITH_X11]),
            ("under Wayland only", {"QT_QPA_PLATFORM": "wayland", "DISPLAY": None}, [WITHOUT_X11]),
        )
        for what, change, expected in cases:
            env = dict(weston.env, **{k: v for k, v in change.items() if v is not None})
            for name, value in change.items():
                if value is None:
                    env.pop(name, None)
            texts = run(weston, program, folder, env, what)
            notes = [t for t in texts if t.startswith("This desktop")]
            check(notes == expected, f"{what}, the user is told once: {notes}")

    return report.close()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
