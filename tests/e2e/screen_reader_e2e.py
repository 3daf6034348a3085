# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program with an assistive technology listening (an AT-SPI client,
as a screen reader is): minimised, each wake changes the reading's name once,
not once for every tick caught up; shown again, the name is the reading.

Usage: screen_reader_e2e.py PROGRAM   (run inside dbus-run-session)
"""

import os
import re
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import XSession, wait_for  # noqa: E402
import a11y  # noqa: E402
from report import Report  # noqa: E402

READING = re.compile(r"^\d{6}:\d\d:\d\d\.\d$")


def main(program):
    report = Report()
    check = report.check

    with XSession() as x, tempfile.TemporaryDirectory() as folder:
        a11y.start_accessibility_bus(x)
        pyatspi = a11y.pyatspi
        from gi.repository import GLib
        names = []   # (when, the reading's new name)

        def changed(event):
            # Qt sends the object, whose name is then asked for, as a screen
            # reader does.
            try:
                name = event.source.name
            except Exception:  # noqa: BLE001 (gone meanwhile)
                return
            if READING.match(name or ""):
                names.append((time.monotonic(), name))

        pyatspi.Registry.registerEventListener(changed, "object:property-change:accessible-name")
        context = GLib.MainContext.default()

        def pump(seconds):
            end = time.monotonic() + seconds
            while time.monotonic() < end:
                while context.pending():
                    context.iteration(False)
                time.sleep(0.01)

        kept = os.path.join(folder, "Velto.ini")
        with open(kept, "w") as f:
            f.write("[Auto Cycle Time]\nHours= 0\nMinutes= 0\nSeconds= 50\nTenths= 0\n")
        x.spawn([program, "--keep-reading=" + kept], env=dict(x.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
        main_window = x.wait_window("^Quorvel Timer - ", 20)
        wait_for(lambda: ("label", "000000:00:50.0") in a11y.accessible_names("Quorvel Timer"), 20,
                 "the reading through assistive technology")
        x.run(["xdotool", "windowactivate", "--sync", str(main_window)])
        x.key("Tab", "Tab", "Return")   # Start
        pump(1)
        x.run(["xdotool", "windowminimize", "--sync", str(main_window)])
        wait_for(lambda: "_NET_WM_STATE_HIDDEN" in x.prop(main_window, "_NET_WM_STATE"), 10,
                 "the window to be minimised")
        pump(0.5)
        minimised = time.monotonic()
        # Past the whole minute, when the meter wakes and catches up.
        pump(12)
        unseen = [name for at, name in names if at > minimised]
        check(unseen == ["000000:01:00.0"],
              f"minimised, the reading's name changed once, at the whole minute ({len(unseen)} changes: "
              f"{unseen[:3]}{' …' if len(unseen) > 3 else ''})")

        x.run(["xdotool", "windowactivate", "--sync", str(main_window)])
        wait_for(lambda: "_NET_WM_STATE_HIDDEN" not in x.prop(main_window, "_NET_WM_STATE"), 10,
                 "the window to be shown")
        restored = time.monotonic()
        pump(0.5)
        first = [name for at, name in names if at > restored][:1]
        check(first and first[0] > "000000:01:00.0", f"shown again, its first change is the reading caught up ({first})")
        readings = [n for role, n in a11y.accessible_names("Quorvel Timer") if READING.match(n)]
        check(len(readings) == 1 and readings[0] > "000000:01:00.0",
              f"a screen reader that asks reads the reading ({readings})")

    return report.close()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
