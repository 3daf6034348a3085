# SPDX-License-Identifier: GPL-3.0-or-later
"""The installer's work: an installed copy run up to a reminder, in every
language, refused while running, uninstalled; and where it installs."""

import configparser
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "e2e"))
from xsession import Bells, eventually, wait_for  # noqa: E402
from ink import inset, uncovered, whole  # noqa: E402
from shell_link import shortcut  # noqa: E402
from wine_session import batch, exit_code, exited, Prefix, press, until, WINE  # noqa: E402


UNINSTALL_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\QuorvelTimer"


def write_kept(path, minutes, seconds, tenths):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", newline="\r\n") as f:
        f.write("[Auto Cycle Time]\nHours= 0\nMinutes= %d\nSeconds= %d\nTenths= %d\n" % (minutes, seconds, tenths))


def read_kept(path):
    p = configparser.ConfigParser()
    p.read(path)
    s = p["Auto Cycle Time"]
    return tuple(int(s[k]) for k in ("Hours", "Minutes", "Seconds", "Tenths"))


# Each control with a text: the edges a cut text would reach, the control's
# own border, and the control whose top ends its text (the frame's title
# ends where the reading begins).
BUTTON = "left right top bottom"


MAIN_TEXTS = [("Command2", BUTTON, 3, None), ("Command3", BUTTON, 3, None), ("Command1", BUTTON, 3, None),
              ("Command4", BUTTON, 3, None), ("Label1", "right bottom", 0, None), ("Label2", "right bottom", 0, None),
              ("Text1", "top bottom", 3, None), ("Text2", "top bottom", 3, None), ("LblTimer", "right bottom", 0, None),
              ("Frame1", "right bottom", 0, "LblTimer")]


REMINDER_TEXTS = [("Label1", "left right bottom", 0, None), ("Command1", BUTTON, 3, None)]


# Every shipped language and the pseudo-translation, whose texts are longer than any.
LANGUAGES = ["en_XA"] + sorted(os.path.basename(ts)[len("quorvel-timer_"):-len(".ts")]
                               for ts in glob.glob(os.path.join(here, "..", "..", "translations", "quorvel-timer_*.ts")))


RIGHT_TO_LEFT = {"ar", "fa", "he", "ur"}


class InstalledCopy:
    """The installer's work in a fresh prefix at one dpi: installed, run with
    a kept reading up to a reminder, and uninstalled."""

    def __init__(self, report, x, prefix, dpi, layout, probe, bell_listener):
        self.report = report
        self.x = x
        self.prefix = prefix
        self.dpi = dpi
        self.layout = layout.at_dpi(dpi)
        self.probe = probe
        self.bell_listener = bell_listener
        if dpi != 96:
            prefix.set_dpi(dpi)
        self.folder = os.path.join(self.prefix.user_folder(r"AppData\Local"), "Programs", "Quorvel Timer")
        appdata = self.prefix.user_folder(r"AppData\Roaming")
        programs = os.path.join(appdata, "Microsoft", "Windows", "Start Menu", "Programs")
        self.shortcut = os.path.join(programs, "Quorvel Timer.lnk")
        self.keeping_shortcut = os.path.join(programs, "Quorvel Timer (keeps its reading).lnk")
        self.kept = os.path.join(appdata, "Quorvel Timer", "Velto.ini")

    def install(self, setup):
        out = self.prefix.run([setup, "/S"], timeout=300)
        self.prefix.wait_idle()   # the installer may hand over to a child and return
        check = self.report.check
        check(out.returncode == 0, f"silent install exits 0 (code {out.returncode})")
        check(os.path.isfile(os.path.join(self.folder, "quorvel-timer.exe"))
              and os.path.isfile(os.path.join(self.folder, "COPYING.txt")),
              "installed per user into %LOCALAPPDATA%\\Programs\\Quorvel Timer")
        reg = self.prefix.reg_query(UNINSTALL_KEY).stdout
        check(all(k in reg for k in ("DisplayName", "Publisher", "DisplayVersion", "DisplayIcon",
                                     "EstimatedSize", "UninstallString", "QuietUninstallString"))
              and "Quorvel Timer" in reg,
              "registered in Add/Remove Programs with name, publisher, version, icon, size and quiet uninstall")
        size = re.search(r"EstimatedSize\s+REG_DWORD\s+0x([0-9a-fA-F]+)", reg)
        size_kb = int(size.group(1), 16) if size else None
        installed_kb = sum(os.path.getsize(os.path.join(d, f)) for d, _, files in os.walk(self.folder)
                           for f in files) / 1024
        check(size_kb is not None and abs(size_kb - installed_kb) <= installed_kb / 20,
              f"the size it gives is what was installed ({size_kb} of {installed_kb:.0f} KiB)")
        links = {}
        for name, path in (("plain", self.shortcut), ("keeping", self.keeping_shortcut)):
            if os.path.isfile(path):
                target, arguments = shortcut(path)
                links[name] = (target or "").endswith(r"\Quorvel Timer\quorvel-timer.exe"), arguments
        check(links.get("plain") == (True, ""), f"a Start-menu shortcut to the program ({links.get('plain')})")
        check(links.get("keeping") == (True, "--keep-reading"),
              f"and one beside it, \"Quorvel Timer (keeps its reading)\", with --keep-reading ({links.get('keeping')})")

    def installed_state(self):
        """What an install or an uninstall would change: the program, the
        entry, the shortcuts, and a mark in README.txt that a new install
        would write over."""
        readme = os.path.join(self.folder, "README.txt")
        with open(readme, "rb") as f:
            marked = f.read().endswith(b"marked\r\n")
        return (os.path.isfile(os.path.join(self.folder, "quorvel-timer.exe")),
                self.prefix.reg_query(UNINSTALL_KEY).returncode == 0,
                os.path.isfile(self.shortcut), os.path.isfile(self.keeping_shortcut), marked)

    def refused_while_running(self, setup, probe):
        """Files in use can be neither replaced nor removed: while the program
        runs, the installer and the uninstaller ask for it to be closed, and
        silently fail with a non-zero exit code, changing nothing."""
        x, check = self.x, self.report.check
        with open(os.path.join(self.folder, "README.txt"), "ab") as f:
            f.write(b"marked\r\n")
        unchanged = (True, True, True, True, True)
        app = self.prefix.spawn([os.path.join(self.folder, "quorvel-timer.exe")])
        main = x.wait_window("^Quorvel Timer - ", 60)

        out = self.prefix.run([setup, "/S"], timeout=300)
        state = self.installed_state()
        check(out.returncode != 0 and state == unchanged,
              f"a silent install over the running program fails (code {out.returncode}) and changes nothing ({state})")
        # NSIS's uninstaller hands over to a copy of itself in %TEMP% and
        # returns 0 at once; its exit code comes through when it is run as
        # such a copy, as NSIS documents. It reads _?= only unquoted: the
        # folder's short name has no blank.
        folder = rf"C:\users\{self.prefix.user}\AppData\Local\Programs\Quorvel Timer"
        folder = self.prefix.run(["winepath", "-s", folder]).stdout.strip()
        copy = os.path.join(tempfile.mkdtemp(dir=self.prefix.path), "uninstall.exe")
        shutil.copy(os.path.join(self.folder, "uninstall.exe"), copy)
        out = self.prefix.run([copy, "/S", "_?=" + folder], timeout=300)
        state = self.installed_state()
        check(out.returncode != 0 and state == unchanged,
              f"a silent uninstall of the running program fails (code {out.returncode}) and changes nothing ({state})")

        # Not silent, it asks; Cancel ends it.
        asking = self.prefix.spawn([setup])
        box = x.wait_window("^Quorvel Timer Setup$", 60)
        texts = []

        def asks():
            out = self.prefix.run([probe, "Quorvel Timer Setup"], timeout=60).stdout
            texts[:] = [line[5:] for line in out.splitlines() if line.startswith("text ")]
            return any("Quorvel Timer is running. Close it" in t for t in texts)

        check(eventually(asks, 30), f"an installer started by hand asks for the program to be closed ({texts})")
        until(lambda: (x.run(["xdotool", "windowactivate", "--sync", str(box)]), x.key("Escape")), exited(asking))
        code = exit_code(asking)
        check(code == 2 and self.installed_state() == unchanged,
              f"and its Cancel ends it (exit code {code}), changing nothing")

        until(lambda: press(x, main, self.layout, "frmVelto", "Command4"), exited(app))   # Exit
        exit_code(app)
        out = self.prefix.run([setup, "/S"], timeout=300)
        self.prefix.wait_idle()
        state = self.installed_state()
        check(out.returncode == 0 and state == (True, True, True, True, False),
              f"once the program has ended, a silent install over it succeeds (code {out.returncode}, {state})")

    def main_window_size(self, main):
        """Qt scales the window; rounding may give a pixel either way."""
        want = self.layout.size("frmVelto")
        got = []

        def scaled():
            m = re.search(r"Geometry: (\d+)x(\d+)", self.x.run(["xdotool", "getwindowgeometry", str(main)]))
            got[:] = [int(m.group(1)), int(m.group(2))] if m else []
            return bool(got) and all(abs(g - w) <= 1 for g, w in zip(got, want))

        self.report.check(eventually(scaled, 20),
                          f"main window is {want[0]:g}x{want[1]:g} at {self.dpi} dpi ({got})")

    def texts_whole(self, window, name, texts, rtl=False, language="English"):
        """Each text drawn whole in its control, measured from the pixels; the
        controls where the layout puts them, in proportion to the client area,
        mirrored right to left."""
        size = self.layout.windows[name]["size"]
        controls = self.layout.windows[name]["controls"]
        rows = []

        def drawn():
            # Mapped is not yet painted: until then Wine's window is black.
            rows[:] = self.x.capture(window)
            return rows and sum(rows[1]) > 100 * len(rows[1])

        eventually(drawn, 20)
        scale = len(rows[0]) / size[0] if rows else 1

        def placed(x, y, width, height):
            if rtl:
                x = size[0] - x - width
            left, top = round(x * scale), round(y * scale)
            return left, top, round((x + width) * scale) - left, round((y + height) * scale) - top

        for control, edges, by, height in texts:
            x, y, width, h = controls[control]
            rect = placed(x, y, width, controls[height][1] - y if height else h)
            others = [placed(*r) for c, r in controls.items() if c != control and c not in ("Frame1", "LblTimer")]
            if rtl:
                edges = edges.replace("right", "trailing").replace("left", "right").replace("trailing", "left")
            ok, how = whole(rows, inset(uncovered(rect, others), by), edges.split())
            self.report.check(ok, f"{name}'s {control} is drawn whole at {self.dpi} dpi in {language} ({how})")

    def languages_whole(self):
        """In every shipped language and the pseudo-translation, chosen by
        LANGUAGE, each text of the main window whole, the window in
        proportion, mirrored right to left; and in English at a text size of
        150 % (Settings, Accessibility, Text size), half as large again."""
        runs = [(language, 100) for language in LANGUAGES] + [("en", 150)]
        for language, text_size in runs:
            if text_size != 100:
                self.prefix.set_text_size(text_size)
            env = dict(self.prefix.env, LANGUAGE=language)
            app = subprocess.Popen([WINE, os.path.join(self.folder, "quorvel-timer.exe")], env=env,
                                   stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            try:
                main = self.x.wait_window("^Quorvel Timer - ", 60)
                time.sleep(1)
                m = re.search(r"Geometry: (\d+)x(\d+)", self.x.run(["xdotool", "getwindowgeometry", str(main)]))
                width, height = (int(m.group(1)), int(m.group(2))) if m else (0, 0)
                want = self.layout.size("frmVelto")
                grown = width / want[0] if want[0] else 0
                what = f"{language} at a text size of {text_size} %" if text_size != 100 else language
                # Larger text grows the window by what its texts need, not by the text size itself.
                least = 0.995 if text_size == 100 else 1 + (text_size / 100 - 1) / 2
                self.report.check(grown >= least and abs(height - want[1] * grown) <= 1.5,
                                  f"in {what}, the main window is {'as designed or ' if text_size == 100 else ''}"
                                  f"grown in proportion ({width}x{height})")
                self.texts_whole(main, "frmVelto", MAIN_TEXTS, language.split("_")[0] in RIGHT_TO_LEFT, what)
                self.x.run(["xdotool", "windowactivate", "--sync", str(main)])
                self.x.key("alt+F4")
                app.wait(30)
            finally:
                if app.poll() is None:
                    app.kill()
                self.prefix.wait_idle()
                if text_size != 100:
                    self.prefix.set_text_size(100)

    def reminder_from_windows(self):
        """What Windows itself says about the reminder: topmost, client size."""
        probed = {}

        def probe():
            out = self.prefix.run([self.probe, "Reminder"], timeout=60).stdout
            probed.update(dict(line.split(" ", 1) for line in out.splitlines() if " " in line))
            return "topmost" in probed

        wait_for(probe, 30, "the reminder through FindWindow")
        self.report.check(probed.get("topmost") == "1", "the reminder has WS_EX_TOPMOST (SetWindowPos)")
        style = set(probed.get("style", "").split())
        self.report.check(style == {"caption", "thickframe"},
                          f"its title bar has no system menu and no minimise or maximise box, its border is "
                          f"sizable ({sorted(style)})")
        want = self.layout.size("frMessage")
        client = [int(v) for v in re.findall(r"\d+", probed.get("client", ""))]
        self.report.check(len(client) == 2 and all(abs(c - w) <= 1 for c, w in zip(client, want)),
                          f"the reminder's client area is {want[0]:g}x{want[1]:g} ({client})")

    def reminder_above_others(self, reminder):
        x = self.x
        self.report.check(eventually(lambda: "_NET_WM_STATE_ABOVE" in x.prop(reminder, "_NET_WM_STATE"), 20),
                          "the reminder has _NET_WM_STATE_ABOVE")
        other = x.spawn(["xlogo", "-geometry", "400x300+0+0"])
        logo = x.wait_window("^xlogo$", 20)
        x.run(["xdotool", "windowactivate", "--sync", str(logo)])
        x.run(["xdotool", "windowraise", str(logo)])
        wait_for(lambda: x.run(["xdotool", "getactivewindow"]).strip() == str(logo), 20, "xlogo to be active")
        wait_for(lambda: logo in x.stacking(), 20, "xlogo in the stacking list")
        self.report.check(x.above(reminder, logo), "the reminder stays above a normal window activated after it")
        other.terminate()

    def probe_texts(self, title):
        """What window_probe says of a window: its lines as a dict, and its
        child controls' texts."""
        out = self.prefix.run([self.probe, title], timeout=60).stdout
        lines = out.splitlines()
        return (dict(line.split(" ", 1) for line in lines if " " in line),
                [line[5:] for line in lines if line.startswith("text ")])

    def typed_elsewhere(self, bells):
        """Types into Notepad, in the foreground, until two seconds after the
        reminder's bell: every key reaches Notepad, and the reminder is on
        top without taking the keyboard."""
        x, check = self.x, self.report.check
        notepad = self.prefix.spawn(["notepad"])
        pad = x.wait_window("Notepad$", 60)
        x.run(["xdotool", "windowactivate", "--sync", str(pad)])
        wait_for(lambda: self.probe_texts("Untitled - Notepad")[0].get("foreground") == "1", 30,
                 "Notepad in the foreground")
        chunk = "jumps over the lazy dog "   # the Space would press a focused OK
        typed, due = "", None
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline and (due is None or time.monotonic() - due < 2):
            x.type(chunk)
            typed += chunk
            if due is None and bells.count() >= 1:
                due = time.monotonic()
        check(due is not None, "a reminder fell due while typing into Notepad")
        got = []

        def caught_up():
            got[:] = self.probe_texts("Untitled - Notepad")[1][:1]
            return got == [typed]

        eventually(caught_up, 10)
        received = got[0] if got else ""
        print(f"into Notepad while the reminder opened: typed {len(typed)} characters, received "
              f"{len(received)}", flush=True)
        check(received == typed, "every character typed into Notepad arrived there")
        reminders = x.windows("^Reminder$")
        check(len(reminders) == 1, "the reminder is still open")
        check(self.probe_texts("Untitled - Notepad")[0].get("foreground") == "1"
              and self.probe_texts("Reminder")[0].get("foreground") == "0", "Notepad keeps the keyboard")
        if reminders:
            check(x.above(reminders[0], pad), "the reminder is above Notepad")
        notepad.kill()
        notepad.wait(30)

    def run_to_reminder(self):
        """From a kept reading just short of the first reminder (interval 5),
        typing into another program as it falls due, through the reminder,
        to Exit with it open and its OK."""
        x, check = self.x, self.report.check
        write_kept(self.kept, 4, 52, 0)
        bells = Bells(x, self.bell_listener)
        # Started as the Start menu's "keeps its reading" shortcut starts it
        # (the shell's start would not wait for it, nor give its exit code).
        target, arguments = shortcut(self.keeping_shortcut)
        app = self.prefix.spawn([target, *arguments.split()])
        main = x.wait_window("^Quorvel Timer - ", 60)
        self.main_window_size(main)
        self.texts_whole(main, "frmVelto", MAIN_TEXTS)
        # Start only switches counting on, so a repeated click does no harm:
        # the first may come before the window takes input.
        for _ in range(2):
            press(x, main, self.layout, "frmVelto", "Command2")
            time.sleep(1)
        self.typed_elsewhere(bells)
        check(eventually(lambda: x.windows("^Reminder$"), 30), "a reminder opens when the kept reading reaches minute 5")
        reminder = x.wait_window("^Reminder$", 30)
        self.reminder_from_windows()
        self.texts_whole(reminder, "frMessage", REMINDER_TEXTS)
        wait_for(lambda: bells.count() >= 1, 20, "the bell")
        self.reminder_above_others(reminder)

        # Exit with the reminder open: the main window goes, the reminder stays.
        until(lambda: press(x, main, self.layout, "frmVelto", "Command4"), lambda: not x.windows("^Quorvel Timer - "))
        check(bool(x.windows("^Reminder$")) and app.poll() is None, "Exit leaves the open reminder")
        reading = read_kept(self.kept)
        check(reading[:2] == (0, 5), f"the reading is kept in %APPDATA%\\Quorvel Timer\\Velto.ini ({reading})")
        check(bells.count() == 1, f"exactly one bell ({bells.count()})")
        until(lambda: press(x, reminder, self.layout, "frMessage", "Command1"), exited(app))   # OK
        code = exit_code(app)
        check(code == 0, f"the reminder's OK then ends the program (exit code {code})")
        bells.close()

    def uninstall(self):
        self.prefix.run([os.path.join(self.folder, "uninstall.exe"), "/S"], timeout=300)
        self.prefix.wait_idle()   # the uninstaller copies itself away and returns at once
        check = self.report.check
        check(not os.path.exists(self.folder), "silent uninstall removes the program's folder")
        check(self.prefix.reg_query(UNINSTALL_KEY).returncode != 0, "and its Add/Remove Programs entry")
        check(not os.path.exists(self.shortcut) and not os.path.exists(self.keeping_shortcut), "and both shortcuts")
        check(os.path.isfile(self.kept), "and leaves the kept reading")


# Folders that cannot be made: no such drive, no such server, a device's name.
UNUSABLE_FOLDERS = (r"Q:\Apps\Quorvel", r"\\nosuchserver\share\Quorvel", r"C:\nul\Quorvel")


SECOND_FOLDER = r"C:\Second Place\Quorvel Timer"


class InstallFolders:
    """Where the installer puts the program: not at all where the folder
    asked for cannot be made, and one copy only, moved where a later install
    is asked to go."""

    def __init__(self, report, x, prefix, setup, probe):
        self.report, self.x, self.prefix, self.probe = report, x, prefix, probe
        self.setup = prefix.run(["winepath", "-w", setup]).stdout.strip()
        self.default = os.path.join(prefix.user_folder(r"AppData\Local"), "Programs", "Quorvel Timer")
        programs = os.path.join(prefix.user_folder(r"AppData\Roaming"), "Microsoft", "Windows", "Start Menu",
                                "Programs")
        self.shortcuts = [os.path.join(programs, n) for n in ("Quorvel Timer.lnk",
                                                               "Quorvel Timer (keeps its reading).lnk")]
        # No drive Q: in this prefix.
        q = os.path.join(prefix.path, "dosdevices", "q:")
        if os.path.lexists(q):
            os.remove(q)

    def host(self, windows_path):
        return self.prefix.winepath("-u", windows_path)

    def anything_installed(self):
        return {"default folder": os.path.exists(self.default),
                "entry": self.prefix.reg_query(UNINSTALL_KEY).returncode == 0,
                "shortcuts": any(os.path.exists(s) for s in self.shortcuts)}

    def unusable_folders_fail(self):
        check = self.report.check
        for folder in UNUSABLE_FOLDERS:
            out = self.prefix.run(["cmd", "/c", batch(self.prefix, "bad.cmd", f'"{self.setup}" /S /D={folder}')],
                                  timeout=300)
            self.prefix.wait_idle()
            installed = {k: v for k, v in self.anything_installed().items() if v}
            check(out.returncode == 2 and not installed,
                  f"a silent install into {folder} fails (exit code {out.returncode}) and installs nothing ({installed})")
        # Not silent, it says why.
        asking = self.prefix.spawn(["cmd", "/c", batch(self.prefix, "bad.cmd", f'"{self.setup}" /D={UNUSABLE_FOLDERS[0]}')])
        box = self.x.wait_window("^Quorvel Timer Setup$", 60)
        texts = []

        def says():
            # The box's text runs over several lines of the probe's output.
            out = self.prefix.run([self.probe, "Quorvel Timer Setup"], timeout=60).stdout
            texts[:] = [out.split("\ntext ", 1)[-1].strip()] if "\ntext " in out else []
            return bool(texts) and f'The folder "{UNUSABLE_FOLDERS[0]}" cannot be made: ' in texts[0] \
                and "Quorvel Timer was not installed. Choose another folder." in texts[0]

        check(eventually(says, 30), f"an installer started by hand says that the folder cannot be made ({texts})")
        until(lambda: (self.x.run(["xdotool", "windowactivate", "--sync", str(box)]), self.x.key("Return")),
              exited(asking))
        code = exit_code(asking)
        self.prefix.wait_idle()
        installed = {k: v for k, v in self.anything_installed().items() if v}
        check(code == 2 and not installed, f"and its OK ends it (exit code {code}), having installed nothing ({installed})")

    def targets(self):
        return [shortcut(s)[0] if os.path.isfile(s) else None for s in self.shortcuts]

    def registered(self):
        found = re.search(r"InstallLocation\s+REG_SZ\s+(.*)", self.prefix.reg_query(UNINSTALL_KEY).stdout)
        return found.group(1).strip() if found else None

    def second_install_moves(self):
        check = self.report.check
        out = self.prefix.run([self.setup, "/S"], timeout=300)
        self.prefix.wait_idle()
        if not check(out.returncode == 0 and os.path.isfile(os.path.join(self.default, "quorvel-timer.exe")),
                     f"a first silent install goes into the default folder (code {out.returncode})"):
            return
        out = self.prefix.run(["cmd", "/c", batch(self.prefix, "second.cmd", f'"{self.setup}" /S /D={SECOND_FOLDER}')],
                              timeout=300)
        self.prefix.wait_idle()
        second = self.host(SECOND_FOLDER)
        check(out.returncode == 0 and os.path.isfile(os.path.join(second, "quorvel-timer.exe"))
              and not os.path.exists(self.default),
              f"a second one into {SECOND_FOLDER} moves the program there, removing the first copy "
              f"(code {out.returncode}, first copy left: {os.path.exists(self.default)})")
        want = SECOND_FOLDER + r"\quorvel-timer.exe"
        check(self.registered() == SECOND_FOLDER and self.targets() == [want, want],
              f"Add/Remove Programs and both shortcuts name the new folder ({self.registered()}, {self.targets()})")

        # An uninstaller of another folder (as a copy left behind) removes
        # that folder's files only.
        elsewhere = self.host(r"C:\Elsewhere")
        os.makedirs(elsewhere, exist_ok=True)
        shutil.copy(os.path.join(second, "uninstall.exe"), os.path.join(elsewhere, "uninstall.exe"))
        self.prefix.run([os.path.join(elsewhere, "uninstall.exe"), "/S", r"_?=C:\Elsewhere"], timeout=300)
        self.prefix.wait_idle()
        check(self.registered() == SECOND_FOLDER and self.targets() == [want, want]
              and os.path.isfile(os.path.join(second, "quorvel-timer.exe")),
              f"an uninstaller in another folder leaves the installed program's entry and shortcuts "
              f"({self.registered()}, {self.targets()})")

        self.prefix.run([os.path.join(second, "uninstall.exe"), "/S"], timeout=300)
        self.prefix.wait_idle()
        installed = {k: v for k, v in self.anything_installed().items() if v}
        check(not os.path.exists(second) and not installed,
              f"and the program's own uninstaller removes it all ({installed}, folder left: {os.path.exists(second)})")


def check_install_folders(report, x, tmp, setup, probe):
    prefix = Prefix(x, os.path.join(tmp, "prefix-folders"))
    try:
        folders = InstallFolders(report, x, prefix, setup, probe)
        folders.unusable_folders_fail()
        folders.second_install_moves()
    finally:
        prefix.close()


def check_installed(report, x, tmp, setup, dpi, layout, probe, bell_listener):
    prefix = Prefix(x, os.path.join(tmp, f"prefix-install-{dpi}"))
    try:
        copy = InstalledCopy(report, x, prefix, dpi, layout, probe, bell_listener)
        copy.install(setup)
        if dpi == 96:
            copy.refused_while_running(setup, probe)
            copy.languages_whole()
        copy.run_to_reminder()
        copy.uninstall()
    finally:
        prefix.close()
