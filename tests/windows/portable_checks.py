# SPDX-License-Identifier: GPL-3.0-or-later
"""The program from the portable zip: its answers on a console and in a
box, its frame, in German, and on a medium it cannot write."""

import glob
import os
import re
import subprocess
import sys
import zipfile

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "e2e"))
from xsession import eventually, fixed_frame  # noqa: E402
from wine_session import copied_text, exit_code, exited, in_console, Prefix, press, until  # noqa: E402
from package_checks import check_icon, check_manifests, check_zip_contents  # noqa: E402


def help_in_columns(text):
    """--help as the terminal shows it: the usage line, then each option with
    its description beside it."""
    lines = text.replace("\r", "").strip().splitlines()
    return (bool(lines) and re.fullmatch(r"Usage: .*quorvel-timer(\.exe)? \[options\]", lines[0]) is not None
            and any(re.fullmatch(r"  --keep-reading\[=FILE\] +Keep the reading, the reminder interval .*", line)
                    for line in lines)
            and any(re.fullmatch(r"  -v, --version +Displays version information\.", line) for line in lines))


ANSWERS = (("--version", lambda text: re.fullmatch(r"Quorvel Timer \d+\.\d+\.\d+", text.strip()) is not None),
           ("--help", help_in_columns))


def check_console(report, x, prefix, exe):
    """Started from a console (cmd here), the program writes there, as on
    other systems, and opens no box."""
    windows_exe = prefix.run(["winepath", "-w", exe]).stdout.strip()
    for option, expected in ANSWERS + (("--frobnicate", lambda text: "Unknown option 'frobnicate'" in text),):
        code, text = in_console(prefix, ["cmd", "/c", windows_exe, option])
        want = 1 if option == "--frobnicate" else 0
        report.check(code == want and expected(text) and not x.windows("^Quorvel Timer$"),
                     f"from cmd, {option} answers on its console (exit code {code}, {text.strip()[:60]!r})")


# What cmd runs after the program's name, the file the batch file sends the
# answer to, the exit code, and what the file must hold.
REDIRECTIONS = (("--version > out.txt", 0, ANSWERS[0][1]),
                ("--help > out.txt", 0, help_in_columns),
                ("--frobnicate 2> out.txt", 1, lambda text: "Unknown option 'frobnicate'" in text),
                ('--version | find "Timer" > out.txt', 0, ANSWERS[0][1]))


def check_redirected(report, prefix, exe, probe):
    """Output redirected from cmd goes where it was sent, as the standard
    handles cmd hands over (without STARTF_USESTDHANDLES), and so does
    output given as STARTF_USESTDHANDLES's handles; nothing of it shows on
    the console."""
    windows_exe = prefix.run(["winepath", "-w", exe]).stdout.strip()
    folder = os.path.join(prefix.path, "drive_c", "redirect")
    os.makedirs(folder, exist_ok=True)
    out = os.path.join(folder, "out.txt")
    for command, want, expected in REDIRECTIONS:
        with open(os.path.join(folder, "run.cmd"), "w", newline="\r\n") as f:
            f.write(f'@echo off\ncd /d C:\\redirect\n"{windows_exe}" {command}\nexit /b %errorlevel%\n')
        if os.path.exists(out):
            os.remove(out)
        code, shown = in_console(prefix, ["cmd", "/c", r"C:\redirect\run.cmd"])
        with open(out, "rb") if os.path.isfile(out) else open(os.devnull, "rb") as f:
            written = f.read()
        text = written.decode("ascii", "replace")
        report.check(code == want and expected(text) and b"\n" not in written.replace(b"\r\n", b"")
                     and "Quorvel" not in shown and "frobnicate" not in shown,
                     f"from cmd, {command} writes there, in lines ending in CR LF, not on the console "
                     f"(exit code {code}, {text.strip()[:60]!r}, console {shown.strip()[:60]!r})")
    for option, want, expected, stream in (("--version", 0, ANSWERS[0][1], 0),
                                           ("--frobnicate", 1, lambda text: "Unknown option 'frobnicate'" in text, 1)):
        names = [os.path.join(folder, n) for n in ("o.txt", "e.txt")]
        ran = prefix.run([probe, "--with-handles", r"C:\redirect\o.txt", r"C:\redirect\e.txt",
                          f'"{windows_exe}" {option}'])
        texts = []
        for name in names:
            with open(name, "rb") as f:
                texts.append(f.read().decode("ascii", "replace"))
        report.check(ran.returncode == want and expected(texts[stream]) and not texts[1 - stream].strip(),
                     f"with STARTF_USESTDHANDLES, {option} writes to the handle given "
                     f"(exit code {ran.returncode}, {[t.strip()[:40] for t in texts]})")


def check_fixed_frame(report, x, prefix, probe, main):
    """The main window keeps its size: Windows sees a fixed single border
    (a caption with a system menu and a minimise box, no sizing border, no
    maximise box), and the window manager offers neither maximising nor
    resizing, not even by a double click on the title bar."""
    title = x.run(["xdotool", "getwindowname", str(main)]).strip()
    probed = prefix.run([probe, title]).stdout
    found = re.search(r"^style(( \w+)*)$", probed, re.M)
    style = set(found.group(1).split()) if found else None
    report.check(style == {"caption", "sysmenu", "minimizebox"},
                 f"the main window has a fixed single border (no WS_THICKFRAME), a system menu and a minimise box, "
                 f"no maximise box ({sorted(style) if style is not None else probed!r})")
    allowed, kept, seen = fixed_frame(x, main)
    report.check(bool(allowed) and not allowed & {"MAXIMIZE_HORZ", "MAXIMIZE_VERT", "RESIZE"},
                 f"and the window manager offers neither maximising nor resizing it ({sorted(allowed)})")
    report.check(kept, f"and a double click on its title bar leaves it as it is ({seen})")


def check_message_box(report, x, prefix, exe, probe, option, expected, shot=None):
    """Without a console, --version and --help answer in a box: the help in
    columns as on a terminal, the title whole. The box's Ctrl+C copies its
    text, which is how the test reads it."""
    asked = prefix.spawn([exe, option])
    box = x.wait_window("^Quorvel Timer$", 60)
    copied = []

    def copy():
        x.run(["xdotool", "windowactivate", "--sync", str(box)])
        x.key("ctrl+c")
        copied[:] = [prefix.run([probe, "--clipboard"], timeout=60).stdout]
        return expected(copied[0])

    report.check(eventually(copy, 30), f"{option} answers in a box ({copied[0][:80] if copied else ''!r})")
    if shot:
        x.screenshot(shot)
    m = re.search(r"Geometry: (\d+)x(\d+)", x.run(["xdotool", "getwindowgeometry", str(box)]))
    width = int(m.group(1)) if m else 0
    # The title and the caption's icon and three buttons take about 240 px.
    report.check(width >= 240, f"and the box is wide enough for its whole title ({width} px)")
    until(lambda: (x.run(["xdotool", "windowactivate", "--sync", str(box)]), x.key("Return")), exited(asked))
    code = exit_code(asked)
    report.check(code == 0, f"and its OK ends the program (exit code {code})")


def check_german(report, x, tmp, exe, setup, probe):
    """On a German system (Wine's display language follows LANG, with the
    locale made here), the program and its installer speak German: the help
    with Qt's own texts, and the installer's first page."""
    locales = os.path.join(tmp, "locales")
    os.makedirs(locales, exist_ok=True)
    subprocess.run(["localedef", "-i", "de_DE", "-f", "UTF-8", os.path.join(locales, "de_DE.UTF-8")],
                   check=True, capture_output=True)
    prefix = Prefix(x, os.path.join(tmp, "prefix-german"),
                    {"LANG": "de_DE.UTF-8", "LC_ALL": "de_DE.UTF-8", "LOCPATH": locales})
    try:
        prefix.env.pop("LANGUAGE", None)
        check_message_box(report, x, prefix, exe, probe, "--help",
                          lambda text: "Ein Betriebsstundenzähler" in text and "Aufruf:" in text)
        # Its caption is NSIS's own German ("Quorvel Timer Setup" in English).
        asking = prefix.spawn([setup])
        found = []
        report.check(eventually(lambda: found.extend(x.windows("^Installation von Quorvel Timer")) or found, 60),
                     "the installer speaks German (\"Installation von Quorvel Timer\")")
        asking.kill()
        exit_code(asking)
    finally:
        prefix.close()


def check_zip(report, x, tmp, zip_path, setup, probe, layout):
    folder = os.path.join(tmp, "portable")
    with zipfile.ZipFile(zip_path) as z:
        z.extractall(folder)
    top = glob.glob(os.path.join(folder, "quorvel-timer-*-windows-x64"))
    if not report.check(len(top) == 1 and os.listdir(folder) == [os.path.basename(top[0])],
                        "the zip holds one folder named for the version"):
        return
    root = top[0]
    check_zip_contents(report, root)
    check_manifests(report, os.path.join(root, "quorvel-timer.exe"), setup)
    check_icon(report, os.path.join(root, "quorvel-timer.exe"))

    prefix = Prefix(x, os.path.join(tmp, "prefix-zip"))
    try:
        exe = os.path.join(root, "quorvel-timer.exe")
        for option, expected in ANSWERS:
            check_message_box(report, x, prefix, exe, probe, option, expected,
                              os.environ.get("QUORVEL_WINE_HELP_SHOT") if option == "--help" else None)
        check_console(report, x, prefix, exe)
        check_redirected(report, prefix, exe, probe)
        app = prefix.spawn([exe])
        main = x.wait_window("^Quorvel Timer - ", 60)
        report.check(main > 0, "the program from the zip opens its main window")
        check_fixed_frame(report, x, prefix, probe, main)
        until(lambda: press(x, main, layout, "frmVelto", "Command4"), exited(app))   # Exit
        code = exit_code(app)
        report.check(code == 0, f"its Exit ends it (exit code {code})")
    finally:
        prefix.close()
    check_german(report, x, tmp, os.path.join(root, "quorvel-timer.exe"), setup, probe)


STALE_LOCK = ("[Quorvel Timer lock]\r\n; Held by a running meter, which keeps its reading in the file of the same "
              "name without \".lock\".\r\nProcess=4000000\r\nPidNamespace=\r\nHost=elsewhere\r\n")


def unwritable_medium(kind, folder):
    """Makes `folder` one that Wine's programs cannot write, as a CD does
    ("read-only": a read-only bind mount in a mount namespace of its own)
    or a locked-down share ("denied": no write permission, and no root's
    override of it). Gives what the prefix's every command, its wineserver's
    too, is to run under, and the process that holds the namespace, if any."""
    if kind == "denied":
        os.chmod(folder, 0o555)
        return ["setpriv", "--bounding-set=-dac_override,-dac_read_search", "--"], None
    holder = subprocess.Popen(["unshare", "--mount", "--propagation", "private", "sh", "-c",
                               'mount --bind -o ro "$1" "$1" && echo mounted && exec sleep 100000', "sh", folder],
                              stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    if holder.stdout.readline().strip() != "mounted":
        raise AssertionError(f"no read-only bind mount: {holder.stderr.read().strip()}")
    return ["nsenter", "-t", str(holder.pid), "-m", "--"], holder


def check_read_only_medium(report, x, tmp, zip_path, probe, layout):
    """The zip on a medium that cannot be written, keeping its reading
    beside it (with a lock file left there by a meter that was killed, and
    without): the program starts from the kept reading, says at Pause that
    it cannot save, and at Exit which reading is not kept; nothing there
    changes."""
    for kind, medium_name in (("read-only", "a read-only medium"), ("denied", "a folder it may not write")):
        medium = os.path.join(tmp, f"medium-{kind}")
        with zipfile.ZipFile(zip_path) as z:
            z.extractall(medium)
        root = glob.glob(os.path.join(medium, "quorvel-timer-*-windows-x64"))[0]
        kept = os.path.join(root, "Velto.ini")
        with open(kept, "w", newline="\r\n") as f:
            f.write("[Auto Cycle Time]\nHours= 1\nMinutes= 2\nSeconds= 3\nTenths= 4\n")
        wrap, holder = unwritable_medium(kind, root)
        prefix = None
        try:
            prefix = Prefix(x, os.path.join(tmp, f"prefix-{kind}"), wrap=wrap)
            for case, lock in (("without a lock file", None), ("with a lock file left by a killed meter", STALE_LOCK)):
                if lock:
                    with open(kept + ".lock", "w", newline="") as f:
                        f.write(lock)
                    # As everything on such a medium.
                    os.chmod(kept + ".lock", 0o444)
                run_from_unwritable_medium(report, x, prefix, probe, layout, root, f"on {medium_name}, {case}")
        finally:
            if prefix:
                prefix.close()
            if holder:
                holder.kill()
                holder.wait()
            os.chmod(root, 0o755)


def run_from_unwritable_medium(report, x, prefix, probe, layout, root, case):
    def files():
        return {n: open(os.path.join(root, n), "rb").read() for n in os.listdir(root)
                if os.path.isfile(os.path.join(root, n))}

    def box():
        found = x.windows("^Quorvel Timer$")
        return found[0] if found else None

    before = files()
    app = prefix.spawn([os.path.join(root, "quorvel-timer.exe"), "--keep-reading=Velto.ini"], cwd=root)
    eventually(lambda: x.windows("^Quorvel Timer - ") or app.poll() is not None, 60)
    main = x.windows("^Quorvel Timer - ")
    if not report.check(main and app.poll() is None,
                        f"{case}, the program starts (exit code {app.poll()}"
                        f"{', ' + copied_text(x, prefix, probe, box(), bool)[:300] if box() else ''})"):
        exit_code(app)
        return
    main = main[0]
    press(x, main, layout, "frmVelto", "Command3")   # Pause
    told = copied_text(x, prefix, probe, box(), lambda t: "cannot be saved" in t) if eventually(box, 30) else ""
    report.check("The reading cannot be saved to" in told and "Velto.ini" in told,
                 f"and says at Pause that it cannot save ({told.strip()[:200]!r})")
    if box():
        until(lambda: (x.run(["xdotool", "windowactivate", "--sync", str(box())]), x.key("Return")) if box() else None,
              lambda: not box())
    press(x, main, layout, "frmVelto", "Command4")   # Exit
    asked = copied_text(x, prefix, probe, box(), lambda t: "is not kept" in t) if eventually(box, 30) else ""
    report.check("the reading 000001:02:03.4 is not kept" in asked,
                 f"and at Exit that the reading it started from is not kept ({asked.strip()[-160:]!r})")
    until(lambda: (x.run(["xdotool", "windowactivate", "--sync", str(box())]), x.key("Escape")) if box() else None,
          exited(app))
    code = exit_code(app)
    after = files()
    report.check(code == 0 and after == before,
                 f"and ends (exit code {code}) with the medium as it was ({sorted(set(after) ^ set(before))})")


def check_written_meanwhile(report, x, tmp, zip_path, probe, layout):
    """The kept file written by another program while the meter runs (a hand
    edit, a second meter that no lock kept off): the next save does not
    write over it, says so once, and keeps this meter's reading in
    Velto.ini.conflict, which Exit saves into as well."""
    folder = os.path.join(tmp, "written-meanwhile")
    with zipfile.ZipFile(zip_path) as z:
        z.extractall(folder)
    root = glob.glob(os.path.join(folder, "quorvel-timer-*-windows-x64"))[0]
    kept = os.path.join(root, "Velto.ini")
    apart = kept + ".conflict"
    with open(kept, "w", newline="\r\n") as f:
        f.write("[Auto Cycle Time]\nHours= 1\nMinutes= 2\nSeconds= 3\nTenths= 4\n")
    edited = b"[Auto Cycle Time]\r\nHours= 7\r\nMinutes= 0\r\nSeconds= 0\r\nTenths= 0\r\n; by hand\r\n"

    def box():
        found = x.windows("^Quorvel Timer$")
        return found[0] if found else None

    prefix = Prefix(x, os.path.join(tmp, "prefix-written-meanwhile"))
    try:
        app = prefix.spawn([os.path.join(root, "quorvel-timer.exe"), "--keep-reading=Velto.ini"], cwd=root)
        eventually(lambda: x.windows("^Quorvel Timer - ") or app.poll() is not None, 60)
        main = x.windows("^Quorvel Timer - ")
        if not report.check(main and app.poll() is None, f"a file written meanwhile: the program starts ({app.poll()})"):
            exit_code(app)
            return
        main = main[0]
        with open(kept, "wb") as f:
            f.write(edited)
        press(x, main, layout, "frmVelto", "Command3")   # Pause
        told = copied_text(x, prefix, probe, box(), lambda t: "written by another" in t) if eventually(box, 30) else ""
        report.check("has been written by another meter or program" in told and "Velto.ini.conflict" in told,
                     f"and at Pause it says that the file was written meanwhile, and where its reading goes now "
                     f"({told.strip()[:200]!r})")
        if box():
            until(lambda: (x.run(["xdotool", "windowactivate", "--sync", str(box())]), x.key("Return")) if box() else None,
                  lambda: not box())
        press(x, main, layout, "frmVelto", "Command4")   # Exit
        ended = eventually(exited(app), 30)
        code = exit_code(app)
        report.check(ended and code == 0 and not box(), f"and Exit ends it without another box (exit code {code})")
        with open(kept, "rb") as f:
            now = f.read()
        report.check(now == edited, f"and the file holds what the other program wrote, byte for byte ({now[:60]!r})")
        there = open(apart, "rb").read() if os.path.exists(apart) else b""
        report.check(b"Hours= 1\r\n" in there and b"Tenths= 4\r\n" in there,
                     f"and Velto.ini.conflict holds this meter's reading ({there[:80]!r})")
    finally:
        prefix.close()
