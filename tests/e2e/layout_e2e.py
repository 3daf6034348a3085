# SPDX-License-Identifier: GPL-3.0-or-later
"""Both windows as drawn on a real X server at the user's font size, at
every dpi with Qt's scaling on and off, and right to left: the client areas
their size in twips (or grown in proportion for a larger font), every text
whole inside its control, measured from the drawn pixels, and the text as
large as the desktop's font.

Usage: layout_e2e.py PROGRAM   (run inside dbus-run-session)
Set E2E_SCREENSHOTS to a folder to keep a screenshot of each case there.
"""

import glob
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import XSession, wait_for  # noqa: E402
from report import Report  # noqa: E402
from ink import ink, inset, uncovered, whole  # noqa: E402
import a11y  # noqa: E402

APP = "Quorvel Timer"
DESIGN = (312, 243)            # the main window's client area at 96 dpi: 4680 x 3645 twips
REMINDER_DESIGN = (289, 91)    # the reminder's, 4335 x 1365 twips


def qt6ct(points):
    """A qt6ct configuration whose fonts are `points` high, as a desktop's
    font settings hand them to Qt."""
    home = tempfile.mkdtemp(prefix="qt6ct-")
    os.makedirs(os.path.join(home, "qt6ct"))
    with open(os.path.join(home, "qt6ct", "qt6ct.conf"), "w") as f:
        f.write("[Fonts]\n"
                f'general="DejaVu Sans,{points},-1,5,50,0,0,0,0,0"\n'
                f'fixed="DejaVu Sans Mono,{points},-1,5,50,0,0,0,0,0"\n')
    return {"QT_QPA_PLATFORMTHEME": "qt6ct", "XDG_CONFIG_HOME": home}


SCALING_OFF = {"QT_ENABLE_HIGHDPI_SCALING": "0"}

# name, dpi, environment, arguments, the client area at that dpi in pixels
# (None where it grows for the font), the desktop font's points, right to left
CASES = [
    ("no desktop font", 96, {}, [], DESIGN, None, False),
    ("a 14 pt desktop font", 96, qt6ct(14), [], None, 14, False),
    ("a 20 pt desktop font", 96, qt6ct(20), [], None, 20, False),
    ("144 dpi, Qt's scaling off", 144, SCALING_OFF, [], (468, 365), None, False),
    ("192 dpi, Qt's scaling off", 192, SCALING_OFF, [], (624, 486), None, False),
    ("125 %, Qt's scaling", 120, {}, [], (390, 304), None, False),
    ("150 %, Qt's scaling", 144, {}, [], (468, 365), None, False),
    ("200 %, Qt's scaling", 192, {}, [], (624, 486), None, False),
    ("-reverse", 96, {}, ["-reverse"], DESIGN, None, True),
]
# Every shipped language and the pseudo-translation, whose texts are longer
# than any: the window as large as its texts need, in proportion.
LANGUAGES = ["en_XA"] + sorted(os.path.basename(ts)[len("quorvel-timer_"):-len(".ts")] for ts in glob.glob(
    os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "translations", "quorvel-timer_*.ts")))
RIGHT_TO_LEFT = {"ar", "fa", "he", "ur"}
CASES += [(f"in {language}", 96, {"LANGUAGE": language, "LANG": "en_US.UTF-8"}, [], "grown or not", None,
           language.split("_")[0] in RIGHT_TO_LEFT) for language in LANGUAGES]


def client(x, window):
    info = {}
    for line in x.run(["xwininfo", "-id", str(window)]).splitlines():
        key, _, value = line.strip().partition(":")
        info[key] = value.strip()
    return (int(info["Absolute upper-left X"]), int(info["Absolute upper-left Y"]),
            int(info["Width"]), int(info["Height"]))


def controls(window_name, size, rtl):
    """The window's controls as (role, n) -> rectangle in pixels of its client
    area, n counting the controls of a role in reading order, which holds in
    every language. The accessibility bus gives Qt's device-independent
    pixels; with Qt's scaling on they are scaled here to the screen's."""
    found = []
    frame = None
    for node in a11y.accessible_tree(APP):
        role = node.getRoleName()
        if role == "application":
            continue
        extents = node.queryComponent().getExtents(a11y.pyatspi.DESKTOP_COORDS)
        rect = (extents.x, extents.y, extents.width, extents.height)
        if role in ("frame", "alert", "dialog") and node.name == window_name:
            frame = rect
        else:
            found.append((role, rect))
    if frame is None:
        return None
    scale = size[0] / frame[2]
    placed = []
    for role, (x, y, width, height) in found:
        if frame[0] <= x < frame[0] + frame[2] and frame[1] <= y < frame[1] + frame[3]:
            left, top = round((x - frame[0]) * scale), round((y - frame[1]) * scale)
            placed.append((role, (left, top, round((x - frame[0] + width) * scale) - left,
                                  round((y - frame[1] + height) * scale) - top)))
    placed.sort(key=lambda p: (p[0], p[1][1], -(p[1][0] + p[1][2]) if rtl else p[1][0]))
    result, counts = {}, {}
    for role, rect in placed:
        result[(role, counts.get(role, 0))] = rect
        counts[role] = counts.get(role, 0) + 1
    return result


def own(rect, key, placed):
    """The part of `rect` that no other control beside it covers."""
    return uncovered(rect, [r for k, r in placed.items()
                            if k != key and k[0] not in ("frame", "alert", "dialog", "panel")])


def check_texts(check, case, rows, placed, texts, rtl, reference=None):
    """Each text of the window whole in its control; returns the ink found,
    by control. Right to left, a label's text ends at the edge a box covers:
    there it is whole when its ink is as wide as in `reference`, the same
    window left to right."""
    leading, trailing = ("right", "left") if rtl else ("left", "right")
    found = {}
    for key, name, edges, by in texts:
        rect = placed.get(key)
        if not check(rect is not None, f"{case}: {name} is on the accessibility bus"):
            continue
        if key == FRAME:
            # The frame's title: above the reading.
            reading = placed[READING]
            rect = (rect[0], rect[1], rect[2], reading[1] - rect[1])
        rect = inset(own(rect, key, placed), by)
        edges = edges.replace("trailing", trailing).replace("leading", leading).split()
        found[key] = ink(rows, rect)
        if reference is not None and key[0] == "label":
            want, got = reference.get(key), found[key]
            ok = want is not None and got is not None and abs((got[2] - got[0]) - (want[2] - want[0])) <= 1
            edges = [edge for edge in edges if edge != trailing]
            check(ok, f"{case}: {name} is as wide as left to right ({got}, {want})")
        ok, how = whole(rows, rect, edges)
        check(ok, f"{case}: {name} is drawn whole ({how})")
    return found


BUTTON = "left right top bottom"
CAPTION, READING, FRAME = ("label", 0), ("label", 2), ("panel", 0)
MAIN_TEXTS = [
    # the control, what it shows in English, the edges a cut text would
    # reach, the control's own border
    (("push button", 0), "Start", BUTTON, 3),
    (("push button", 1), "Pause", BUTTON, 3),
    (("push button", 2), "Reset", BUTTON, 3),
    (("push button", 3), "Exit", BUTTON, 3),
    (CAPTION, "Reminder Interval (mins)", "trailing bottom", 0),
    (("label", 1), "Reminder Message", "trailing bottom", 0),
    (("text", 0), "the interval box", "top bottom", 3),
    (("text", 1), "the message box", "top bottom", 3),
    (READING, "the reading", "trailing bottom", 0),
    (FRAME, "the reading's frame's title", "trailing bottom", 0),
]
REMINDER_TEXTS = [
    (("label", 0), "the reminder's message", "left right bottom", 0),
    (("push button", 0), "the reminder's OK", BUTTON, 3),
]


def main(program):
    report = Report()
    check = report.check
    shots = os.environ.get("E2E_SCREENSHOTS")

    with XSession("1280x1024x24") as x, tempfile.TemporaryDirectory() as folder:
        a11y.start_accessibility_bus(x)
        kept = os.path.join(folder, "Velto.ini")
        seen = {}   # what the case without a desktop font placed, to compare with
        for case, dpi, env, args, size, points, rtl in CASES:
            resources = f"Xft.dpi:\t{dpi}\n" if dpi != 96 else ""
            x.run(["xprop", "-root", "-f", "RESOURCE_MANAGER", "8s", "-set", "RESOURCE_MANAGER", resources])
            # From 59 s, interval 1: the reminder falls due a second after Start.
            with open(kept, "w") as f:
                f.write("[Auto Cycle Time]\nHours= 0\nMinutes= 0\nSeconds= 59\nTenths= 0\n")
            app = x.spawn([program, "--keep-reading=" + kept, *args],
                          env=dict(x.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", **env))
            try:
                main_window = x.wait_window("^Quorvel Timer - ", 20)
                wait_for(lambda: x.run(["xdotool", "getactivewindow"]).strip() == str(main_window), 10,
                         "the main window to be active")
                _, _, width, height = client(x, main_window)
                if size == "grown or not":
                    grown = width / DESIGN[0]
                    check(grown >= 1 and abs(height - DESIGN[1] * grown) <= 1.5,
                          f"{case}: the main window is as designed or grown in proportion ({width}x{height})")
                elif size:
                    # Qt's own scaling may round a pixel either way.
                    exact = env is SCALING_OFF or dpi == 96
                    check((width, height) == size if exact else abs(width - size[0]) <= 1 and abs(height - size[1]) <= 1,
                          f"{case}: the main window's client area is {size[0]}x{size[1]} ({width}x{height})")
                else:
                    # Grown in proportion: as wide and high as the design times one factor.
                    grown = width / DESIGN[0]
                    check(grown > 1.2 and abs(height - DESIGN[1] * grown) <= 1.5,
                          f"{case}: the main window grows in proportion ({width}x{height})")
                placed = {}
                title = x.run(["xdotool", "getwindowname", str(main_window)]).strip()
                wait_for(lambda: placed.update(controls(title, (width, height), rtl) or {})
                         or ("push button", 3) in placed, 10, "the main window's controls")
                rows = x.capture(main_window)
                inks = check_texts(check, case, rows, placed, MAIN_TEXTS, rtl,
                                   seen.get("inks") if rtl and not env.get("LANGUAGE") else None)
                if points:
                    # The caption's ink, parentheses included, spans most of the font's height.
                    em = points * dpi / 72
                    box = inks.get(CAPTION)
                    check(box and box[3] - box[1] + 1 >= 0.7 * em,
                          f"{case}: the captions are drawn at the desktop's size "
                          f"(ink {box}, {em:.0f} px to the em)")
                if env.get("LANGUAGE") and seen.get("inks", {}).get(CAPTION) and inks.get(CAPTION):
                    # Never shrunk to fit: the caption's ink, parentheses
                    # and all, as high as in English.
                    english, here = seen["inks"][CAPTION], inks[CAPTION]
                    check(here[3] - here[1] >= 0.9 * (english[3] - english[1]),
                          f"{case}: the caption is drawn at the size it has in English (ink {here}, {english})")
                if case == "no desktop font":
                    seen = {"size": (width, height), "placed": placed, "rows": rows, "inks": inks}
                if rtl and seen:
                    # Where the design puts each control, from the other edge, in proportion.
                    # A control whose text needs more room than designed is wider
                    # toward the row's end (here the left), and the message box
                    # after Pause gives that room up: each keeps its other edge, and
                    # its height but for the label's last row under a wider Pause.
                    k = width / DESIGN[0]
                    tolerance = 0 if k == 1 else 1
                    for key, (left, top, w, h) in seen["placed"].items():
                        if key not in placed:
                            continue
                        want = (round(width - (left + w) * k), round(top * k), round(w * k), round(h * k))
                        x0, y0, w0, h0 = placed[key]
                        if env.get("LANGUAGE"):
                            edge = (x0, want[0]) if key == ("text", 1) else (x0 + w0, want[0] + want[2])
                            ok = (abs(edge[0] - edge[1]) <= tolerance and abs(y0 - want[1]) <= tolerance
                                  and want[3] - tolerance - 1 <= h0 <= want[3] + tolerance
                                  and (key == ("text", 1) or w0 >= want[2] - tolerance))
                        else:
                            ok = all(abs(a - b) <= tolerance for a, b in zip(placed[key], want))
                        check(ok, f"{case}: {key[0]} {key[1]} is mirrored ({placed[key]}, from {(left, top, w, h)})")
                    # The digits read left to right as before, drawn at the other end of the label.
                    reading = READING

                    def drawn(rows, rect):
                        box = ink(rows, rect)
                        return [row[rect[0] + box[0]:rect[0] + box[2] + 1]
                                for row in rows[rect[1] + box[1]:rect[1] + box[3] + 1]] if box else None
                    if (width, height) == seen["size"]:
                        check(reading in placed
                              and drawn(rows, placed[reading]) == drawn(seen["rows"], seen["placed"][reading]),
                              f"{case}: the reading is drawn as left to right")
                if shots:
                    x.screenshot(os.path.join(shots, case.replace(" ", "-").replace("%", "pc").replace(",", "")
                                              + ".png"))

                x.key("ctrl+a")
                x.type("1")
                x.key("Tab", "Tab", "Return")   # on through the message box to Start
                others = []
                wait_for(lambda: others.extend(w for w in x.run(["xdotool", "search", "--all", "--onlyvisible", "--pid",
                                                                  str(app.pid), "--name", "."]).split()
                                               if int(w) != main_window) or others, 10, "the reminder")
                reminder = int(others[0])
                reminder_title = x.run(["xdotool", "getwindowname", str(reminder)]).strip()
                wait_for(lambda: "IsViewable" in x.run(["xwininfo", "-id", str(reminder)]), 10, "the reminder")
                _, _, r_width, r_height = client(x, reminder)
                if size and size != "grown or not":
                    want = (int(REMINDER_DESIGN[0] * dpi / 96 + 0.5), int(REMINDER_DESIGN[1] * dpi / 96 + 0.5))
                    check(abs(r_width - want[0]) <= 1 and abs(r_height - want[1]) <= 1,
                          f"{case}: the reminder's client area is {want[0]}x{want[1]} ({r_width}x{r_height})")
                r_placed = {}
                wait_for(lambda: r_placed.update(controls(reminder_title, (r_width, r_height), False) or {})
                         or ("push button", 0) in r_placed, 10, "the reminder's controls")
                r_rows = x.capture(reminder)
                check_texts(check, case + ", the reminder", r_rows, r_placed, REMINDER_TEXTS, False)
                if points:
                    em = points * dpi / 72
                    box = ink(r_rows, r_placed[("label", 0)])
                    check(box and box[3] - box[1] + 1 >= 0.6 * em,
                          f"{case}: the reminder's message is drawn at the desktop's size "
                          f"(ink {box and box[3] - box[1] + 1} px high, {em:.0f} px to the em)")
                if rtl and "reminder" in seen and (r_width, r_height) == REMINDER_DESIGN:
                    check(r_placed.get(("push button", 0)) == seen["reminder"],
                          f"{case}: the reminder's OK stays where it is, centred as before "
                          f"({r_placed.get(('push button', 0))})")
                if case == "no desktop font":
                    seen["reminder"] = r_placed.get(("push button", 0))
                if shots:
                    x.screenshot(os.path.join(shots, case.replace(" ", "-").replace("%", "pc").replace(",", "")
                                              + "-reminder.png"))
            finally:
                app.terminate()
                app.wait(10)

    return report.close()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
