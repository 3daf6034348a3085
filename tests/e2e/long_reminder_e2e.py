# SPDX-License-Identifier: GPL-3.0-or-later
"""A long reminder on a real X server, as drawn: every line of the message
shows whole, and a message beyond half the screen fills it with whole lines;
the pointer resting on a message cut short shows the whole of it in a
tooltip, though the reminder opened without the keyboard.

Usage: long_reminder_e2e.py PROGRAM   (run inside dbus-run-session)
"""

import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import XSession, eventually, wait_for  # noqa: E402
from report import Report  # noqa: E402

# More than half the label wide and less than all of it, so each word takes a
# line of its own; W has no descender, so every whole line is as tall as another.
WORD = "W" * 15


def text_lines(rows, left, right, top, bottom):
    """Runs of rows between top and bottom holding dark (text) pixels, as (first, last)."""
    runs = []
    for y in range(top, bottom):
        dark = any(v < 100 for v in rows[y][left:right])
        if dark and runs and runs[-1][1] == y - 1:
            runs[-1][1] = y
        elif dark:
            runs.append([y, y])
    return [tuple(r) for r in runs]


def main(program):
    report = Report()
    check = report.check

    with XSession() as x, tempfile.TemporaryDirectory() as folder:
        kept = os.path.join(folder, "Velto.ini")
        screen_height = int(x.run(["xdotool", "getdisplaygeometry"]).split()[1])
        for words in (14, 40):
            # From 59 s, interval 1: the reminder falls due a second after Start.
            with open(kept, "w") as f:
                f.write("[Auto Cycle Time]\nHours= 0\nMinutes= 0\nSeconds= 59\nTenths= 0\n")
            app = x.spawn([program, "--keep-reading=" + kept])
            main_window = x.wait_window("^Quorvel Timer - ", 20)
            wait_for(lambda: x.run(["xdotool", "getactivewindow"]).strip() == str(main_window), 10,
                     "the main window to be active")
            x.key("ctrl+a")
            x.type("1")
            x.key("Tab", "ctrl+a")
            x.run(["xdotool", "type", "--delay", "2", " ".join([WORD] * words)])
            x.key("Tab", "Return")                  # Start
            reminder = x.wait_window("^Reminder$", 10)
            wait_for(lambda: "IsViewable" in x.run(["xwininfo", "-id", str(reminder)]), 10, "the reminder")
            size = x.run(["xdotool", "getwindowgeometry", str(reminder)]).split("Geometry: ")[1].split()[0]
            width, height = (int(v) for v in size.split("x"))
            extra = height - 91
            # The label from 16 down to OK, which sits 56 + extra from the top.
            lines = []

            def drawn():
                lines[:] = text_lines(x.capture(reminder), 8, 8 + 273, 16, 56 + extra)
                return len(lines) > 0

            wait_for(drawn, 10, "the reminder's text")
            heights = {last - first for first, last in lines}
            check(len(heights) == 1, f"{words} words: every line shown is whole (line heights {sorted(heights)})")
            check(height <= screen_height // 2, f"{words} words: the reminder is at most half the screen high ({height})")
            if words == 14:
                check(len(lines) == 14, f"14 words: 14 lines shown ({len(lines)})")
            else:
                step = lines[1][0] - lines[0][0]
                check(height + step > screen_height // 2 and len(lines) < words,
                      f"40 words: as many lines as fit ({len(lines)}, {height} px high)")
                active = x.run(["xdotool", "getactivewindow"]).strip()
                check(active != str(reminder), f"40 words: the reminder is inactive (the active window is {active})")
                x.run(["xdotool", "mousemove", "--window", str(reminder), "140", "40"])
                # Qt's tooltips are windows of their own, of the tooltip type.
                check(eventually(lambda: any("TOOLTIP" in x.prop(w, "_NET_WM_WINDOW_TYPE")
                                             for w in x.windows(".*") if w != reminder), 5),
                      "40 words: resting on the message shows its tooltip")
            check(width == 289, f"{words} words: the reminder keeps its width ({width})")
            app.terminate()
            app.wait(10)

    return report.close()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
