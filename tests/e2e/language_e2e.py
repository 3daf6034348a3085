# SPDX-License-Identifier: GPL-3.0-or-later
"""The program in the user's language on a real X server, with locales made
here by localedef: German texts, Qt's own German buttons in the Reset
question, and an interval typed in Persian digits that reminds at the minute
it says.

Usage: language_e2e.py PROGRAM   (run inside dbus-run-session)
"""

import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import TIMEOUT_SCALE, XSession, wait_for  # noqa: E402
from a11y import accessible_names, start_accessibility_bus  # noqa: E402
from report import Report  # noqa: E402

APP = "Quorvel Timer"


def make_locales(folder, *names):
    """Compiles the locales into `folder`, for LOCPATH: the machine's own set
    is left as it is."""
    for name in names:
        source = name.split(".")[0]
        subprocess.run(["localedef", "-i", source, "-f", "UTF-8", os.path.join(folder, name)],
                       check=True, capture_output=True)


def in_locale(x, folder, lang):
    env = dict(x.env, LANG=lang, LOCPATH=folder, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_NUMERIC"):
        env.pop(name, None)
    return env


def names_of(role):
    return {name for r, name in accessible_names(APP) if r == role}


def main(program):
    report = Report()
    check = report.check

    with XSession() as x, tempfile.TemporaryDirectory() as folder:
        make_locales(folder, "de_DE.UTF-8", "fa_IR.UTF-8")
        start_accessibility_bus(x)

        # German.
        app = x.spawn([program], env=in_locale(x, folder, "de_DE.UTF-8"))
        window = x.wait_window("^Quorvel Timer - ", 20)
        wait_for(lambda: x.run(["xdotool", "getactivewindow"]).strip() == str(window), 10, "the main window")
        wait_for(lambda: "Zurücksetzen" in names_of("push button"), 20, "the German buttons")
        buttons = names_of("push button")
        check({"Start", "Pause", "Zurücksetzen", "Beenden"} <= buttons, f"the buttons are German ({sorted(buttons)})")
        check("Erinnerungsintervall (Min.)" in names_of("label"), "the interval's label is German")

        x.key("Tab", "Tab", "Tab", "Tab", "Return")          # Text1 -> Text2 -> Start -> Pause -> Reset
        question = x.wait_window("^WARNUNG$", 10 * TIMEOUT_SCALE)
        wait_for(lambda: "Abbrechen" in names_of("push button"), 10, "the Reset question's buttons")
        check("Abbrechen" in names_of("push button"), "the Reset question offers Abbrechen (Qt's own German)")
        check(any(n.startswith("Damit wird der Zähler auf null zurückgesetzt.") for n in names_of("label")),
              "the Reset question is German")
        x.key("Escape")
        wait_for(lambda: not x.windows("^WARNUNG$"), 10, "the question to close")
        check(question not in x.windows("^WARNUNG$"), "Escape answers it")

        x.key("shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab", "ctrl+a")   # back to the interval
        x.type("75")
        x.key("Tab")
        message = "Das Intervall muss eine ganze Zahl zwischen 1 und 59 Minuten sein."
        wait_for(lambda: any(n.startswith(message) for n in names_of("label")), 10 * TIMEOUT_SCALE,
                 "the German validation message")
        check(True, "an interval of 75 is refused in German")
        x.key("Return")
        app.terminate()
        app.wait(10)

        # Persian digits: from 4:57, the interval five (U+06F5) reminds at 5:00.
        kept = os.path.join(folder, "Velto.ini")
        with open(kept, "w") as f:
            f.write("[Auto Cycle Time]\nHours= 0\nMinutes= 4\nSeconds= 57\nTenths= 0\n")
        app = x.spawn([program, "--keep-reading=" + kept], env=in_locale(x, folder, "fa_IR.UTF-8"))
        window = x.wait_window("^Quorvel Timer - ", 20)
        wait_for(lambda: x.run(["xdotool", "getactivewindow"]).strip() == str(window), 10, "the main window")
        x.key("ctrl+a")
        x.type("\u06f5")
        x.key("Tab", "Tab", "Return")                           # Start
        x.wait_window("^Reminder$", 15 * TIMEOUT_SCALE)
        readings = sorted(n for n in names_of("label") if n.startswith("0000"))
        check(bool(readings) and readings[0] >= "000000:05:00.0",
              f"the Persian five reminds at minute 5 ({readings})")
        app.terminate()
        app.wait(10)

    return report.close()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
