# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows build under Wine, on a private Xvfb with openbox.

Usage: wine_tests.py BUILD_DIR ZIP SETUP BELL_LISTENER WINDOW_PROBE DLL_DIR...

Runs the cross-built test suites through CTest, then checks the portable zip
and an installed copy of the program in fresh Wine prefixes. Prints one line
per check and a closing "N passed, N failed".
"""

import configparser
import glob
import os
import re
import select
import shutil
import subprocess
import sys
import tempfile
import time
import zipfile

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "e2e"))
from xsession import XSession, wait_for  # noqa: E402

WINE = "/usr/lib/wine/wine64"
WINESERVER = "/usr/lib/wine/wineserver64"
UNINSTALL_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\QuorvelTimer"
# What every Windows 10 or 11 has; anything else must ship in the folder.
SYSTEM_DLLS = {"kernel32.dll", "user32.dll", "gdi32.dll", "shell32.dll", "ole32.dll", "oleaut32.dll",
               "advapi32.dll", "comdlg32.dll", "imm32.dll", "winmm.dll", "ws2_32.dll", "version.dll",
               "uxtheme.dll", "dwmapi.dll", "shlwapi.dll", "msvcrt.dll", "netapi32.dll", "userenv.dll",
               "mpr.dll", "setupapi.dll", "wtsapi32.dll", "dwrite.dll", "d3d9.dll", "d3d11.dll",
               "dxgi.dll", "authz.dll", "comctl32.dll", "uiautomationcore.dll", "winspool.drv",
               "shcore.dll", "ntdll.dll", "crypt32.dll", "bcrypt.dll", "secur32.dll", "iphlpapi.dll"}

passed = 0
failed = 0


def check(ok, what):
    global passed, failed
    print(("ok    " if ok else "FAIL  ") + what, flush=True)
    if ok:
        passed += 1
    else:
        failed += 1
    return ok


class Prefix:
    """A Wine prefix of our own with its own wineserver, so that nothing
    another user of this machine runs is touched."""

    def __init__(self, x, path, extra_env=None):
        self.path = path
        self.env = dict(x.env, WINEPREFIX=path, WINEDEBUG="-all", WINEARCH="win64",
                        WINEDLLOVERRIDES="mscoree,mshtml=", QUORVEL_WINE=WINE, **(extra_env or {}))
        for name in ("QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "QT_PLUGIN_PATH"):
            self.env.pop(name, None)
        quiet = dict(stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.server = subprocess.Popen([WINESERVER, "-f", "-p"], env=self.env, **quiet)
        subprocess.run([WINE, "wineboot", "-i"], env=self.env, check=True, timeout=300, **quiet)
        # Wine hands no QT_* variable of the host to Windows programs; the
        # prefix's own environment does. Without this, Qt Test writes its
        # report to the debugger instead of the redirected output.
        self.run(["reg", "add", r"HKCU\Environment", "/v", "QT_FORCE_STDERR_LOGGING", "/t", "REG_SZ",
                  "/d", "1", "/f"])
        self.wait_idle()

    def run(self, argv, timeout=120, **kw):
        if "stdout" not in kw:
            kw.setdefault("capture_output", True)
        return subprocess.run([WINE, *argv], env=self.env, stdin=subprocess.DEVNULL, text=True,
                              timeout=timeout, check=False, **kw)

    def spawn(self, argv, **kw):
        return subprocess.Popen([WINE, *argv], env=self.env, stdin=subprocess.DEVNULL, **kw)

    def wait_idle(self):
        """Until every process in the prefix has ended."""
        subprocess.run([WINESERVER, "-w"], env=self.env, timeout=300, check=False,
                       stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def set_dpi(self, dpi):
        self.run(["reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t", "REG_DWORD",
                  "/d", str(dpi), "/f"])
        self.wait_idle()

    def reg_query(self, key):
        return self.run(["reg", "query", key])

    def unix(self, windows_path):
        return self.run(["winepath", "-u", windows_path]).stdout.strip()

    def close(self):
        subprocess.run([WINESERVER, "-k"], env=self.env, check=False, stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            self.server.wait(30)
        except subprocess.TimeoutExpired:
            self.server.kill()


class Bells:
    def __init__(self, x, listener):
        self.proc = x.spawn([listener], stdout=subprocess.PIPE)
        wait_for(lambda: select.select([self.proc.stdout], [], [], 0)[0], 10, "the bell listener")
        assert os.read(self.proc.stdout.fileno(), 6) == b"ready\n"
        self.times = set()
        self.pending = b""

    def count(self):
        while select.select([self.proc.stdout], [], [], 0)[0]:
            chunk = os.read(self.proc.stdout.fileno(), 4096)
            if not chunk:
                break
            *lines, self.pending = (self.pending + chunk).split(b"\n")
            self.times.update(line.split()[1] for line in lines if line.startswith(b"bell "))
        return len(self.times)


def ctest(build, prefix, dll_dirs, label, *select):
    """The cross-built suites under Wine; returns CTest's counts."""
    env = dict(prefix.env, WINEPATH=";".join("Z:" + d for d in dll_dirs))
    log = os.path.join(build, f"ctest-{label}.log")
    with open(log, "w") as f:
        code = subprocess.run(["ctest", "--test-dir", build, "--output-on-failure", "-j", "4", "--timeout", "300",
                               *select],
                              env=env, stdin=subprocess.DEVNULL, stdout=f, stderr=subprocess.STDOUT).returncode
    text = open(log).read()
    m = re.search(r"(\d+)% tests passed, (\d+) tests failed out of (\d+)", text)
    total, bad = (int(m.group(3)), int(m.group(2))) if m else (0, 1)
    if code != 0 or not m:
        print(text[-20000:], flush=True)
    print(f"ctest ({label}): {total - bad} of {total} passed (log: {log})", flush=True)
    return total - bad, bad


def until(action, condition, what, tries=6, each=5):
    """Repeats an idempotent action (a click whose first press may arrive
    before the window takes input) until the condition holds."""
    for _ in range(tries):
        action()
        try:
            wait_for(condition, each, what)
            return True
        except AssertionError:
            pass
    return False


def exited(proc):
    return lambda: proc.poll() is not None


def imports(path):
    out = subprocess.run(["x86_64-w64-mingw32-objdump", "-p", path], capture_output=True, text=True).stdout
    return {m.lower() for m in re.findall(r"DLL Name: (\S+)", out)}


def check_zip(zip_path, x, tmp, probe, dll_problems):
    folder = os.path.join(tmp, "portable")
    with zipfile.ZipFile(zip_path) as z:
        z.extractall(folder)
    top = glob.glob(os.path.join(folder, "quorvel-timer-*-windows-x64"))
    check(len(top) == 1, "the zip holds one folder named for the version")
    root = top[0]
    for name in ("quorvel-timer.exe", "Qt6Core.dll", "Qt6Gui.dll", "Qt6Widgets.dll", "platforms/qwindows.dll",
                 "styles/qwindowsvistastyle.dll", "COPYING.txt", "Qt-LGPL-3.0.txt", "README.txt"):
        check(os.path.isfile(os.path.join(root, name)), f"the zip has {name}")
    shipped = {f.lower() for f in os.listdir(root) if f.lower().endswith(".dll")}
    for pe in glob.glob(os.path.join(root, "**", "*.exe"), recursive=True) + \
            glob.glob(os.path.join(root, "**", "*.dll"), recursive=True):
        missing = sorted(d for d in imports(pe) if d not in shipped and d not in SYSTEM_DLLS
                         and not d.startswith("api-ms-win-"))
        if missing:
            dll_problems.append(f"{os.path.relpath(pe, root)}: {', '.join(missing)}")
    check(not dll_problems, "everything the zip's programs import ships with them or comes with Windows"
          + (f" ({'; '.join(dll_problems)})" if dll_problems else ""))

    prefix = Prefix(x, os.path.join(tmp, "prefix-zip"))
    try:
        exe = os.path.join(root, "quorvel-timer.exe")
        # A GUI program has no console: --version and --help answer in a
        # message box (on the output instead when that is redirected on Windows).
        for option, expected in (("--version", "Quorvel Timer 1"), ("--help", "Usage: ")):
            asked = prefix.spawn([exe, option], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            box = x.wait_window("^Quorvel Timer$", 60)
            texts = []

            def box_text():
                out = prefix.run([probe, "Quorvel Timer"], timeout=60).stdout
                texts[:] = [line[5:] for line in out.splitlines() if line.startswith("text ")]
                return any(expected in t for t in texts)

            try:
                wait_for(box_text, 30, f"the {option} text")
            except AssertionError:
                pass
            check(any(expected in t for t in texts), f"{option} answers in a message box ({texts[:2]})")
            until(lambda: (x.run(["xdotool", "windowactivate", "--sync", str(box)]), x.key("Return")),
                  exited(asked), "the message box to close")
            code = asked.poll()
            if code is None:
                asked.kill()
            check(code == 0, f"and its OK ends the program (exit code {code})")
        app = prefix.spawn([exe], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        main = x.wait_window("^Quorvel Timer - ", 60)
        check(main > 0, "the program from the zip opens its main window")
        until(lambda: (x.run(["xdotool", "windowactivate", "--sync", str(main)]), x.click(main, 176 + 52, 185 + 24)),
              exited(app), "the program to end")   # Exit
        code = app.poll()
        if code is None:
            app.kill()
        check(code == 0, f"its Exit ends it (exit code {code})")
    finally:
        prefix.close()


def write_kept(path, minutes, seconds, tenths):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", newline="\r\n") as f:
        f.write("[Auto Cycle Time]\nHours= 0\nMinutes= %d\nSeconds= %d\nTenths= %d\n" % (minutes, seconds, tenths))


def read_kept(path):
    p = configparser.ConfigParser()
    p.read(path)
    s = p["Auto Cycle Time"]
    return tuple(int(s[k]) for k in ("Hours", "Minutes", "Seconds", "Tenths"))


def check_installed(setup, x, tmp, bell_listener, probe, dpi):
    prefix = Prefix(x, os.path.join(tmp, f"prefix-install-{dpi}"))
    scale = dpi / 96
    try:
        if dpi != 96:
            prefix.set_dpi(dpi)
        out = prefix.run([setup, "/S"], timeout=300)
        prefix.wait_idle()   # the installer may hand over to a child and return
        check(out.returncode == 0, f"silent install exits 0 (code {out.returncode})")
        local = prefix.unix(r"C:\users\%s\AppData\Local" % prefix_user(prefix))
        install = os.path.join(local, "Programs", "Quorvel Timer")
        exe = os.path.join(install, "quorvel-timer.exe")
        check(os.path.isfile(exe) and os.path.isfile(os.path.join(install, "platforms", "qwindows.dll")),
              "installed per user into %LOCALAPPDATA%\\Programs\\Quorvel Timer")
        reg = prefix.reg_query(UNINSTALL_KEY).stdout
        check(all(k in reg for k in ("DisplayName", "Publisher", "DisplayVersion", "DisplayIcon",
                                     "EstimatedSize", "UninstallString")) and "Quorvel Timer" in reg,
              "registered in Add/Remove Programs with name, publisher, version, icon and size")
        appdata = prefix.unix(r"C:\users\%s\AppData\Roaming" % prefix_user(prefix))
        start_menu = os.path.join(appdata, "Microsoft", "Windows", "Start Menu", "Programs")
        check(os.path.isfile(os.path.join(start_menu, "Quorvel Timer.lnk")), "a Start-menu shortcut")

        # A kept reading just short of the first reminder (interval 5).
        kept = os.path.join(appdata, "Quorvel Timer", "Velto.ini")
        write_kept(kept, 4, 59, 0)
        bells = Bells(x, bell_listener)
        app = prefix.spawn([exe, "--keep-reading"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        main = x.wait_window("^Quorvel Timer - ", 60)
        # Qt scales the window; rounding may give a pixel either way.
        want = (312 * scale, 243 * scale)
        got = []

        def scaled():
            m = re.search(r"Geometry: (\d+)x(\d+)", x.run(["xdotool", "getwindowgeometry", str(main)]))
            got[:] = [int(m.group(1)), int(m.group(2))] if m else []
            return got and all(abs(g - w) <= 1 for g, w in zip(got, want))

        try:
            wait_for(scaled, 20, "the main window's size")
        except AssertionError:
            pass
        check(bool(scaled()), f"main window is {want[0]:g}x{want[1]:g} at {dpi} dpi ({got})")

        def at(px, py):   # a point given at 96 dpi
            return round(px * scale), round(py * scale)

        # Start only switches counting on, so a repeated click does no harm.
        check(until(lambda: (x.run(["xdotool", "windowactivate", "--sync", str(main)]),
                             x.click(main, *at(8 + 24, 8 + 12))),
                    lambda: x.windows("^Reminder$"), "the reminder"),
              "a reminder opens when the kept reading reaches minute 5")
        reminder = x.wait_window("^Reminder$", 30)
        probe_out = {}

        def probed():
            out = prefix.run([probe, "Reminder"], timeout=60).stdout
            probe_out.update(dict(line.split(" ", 1) for line in out.splitlines() if " " in line))
            return "topmost" in probe_out

        wait_for(probed, 30, "the reminder through FindWindow")
        check(probe_out.get("topmost") == "1", "the reminder has WS_EX_TOPMOST (SetWindowPos)")
        client = [int(v) for v in re.findall(r"\d+", probe_out.get("client", ""))]
        check(len(client) == 2 and all(abs(c - w) <= 1 for c, w in zip(client, (289 * scale, 91 * scale))),
              f"the reminder's client area is {289 * scale:g}x{91 * scale:g} ({client})")
        wait_for(lambda: "_NET_WM_STATE_ABOVE" in x.prop(reminder, "_NET_WM_STATE"), 20,
                 "_NET_WM_STATE_ABOVE")
        check(True, "the reminder has _NET_WM_STATE_ABOVE")
        wait_for(lambda: bells.count() >= 1, 20, "the bell")

        other = x.spawn(["xlogo", "-geometry", "400x300+0+0"])
        logo = x.wait_window("^xlogo$", 20)
        x.run(["xdotool", "windowactivate", "--sync", str(logo)])
        x.run(["xdotool", "windowraise", str(logo)])

        def above():
            order = x.stacking()
            return logo in order and reminder in order and order.index(reminder) > order.index(logo)

        def logo_active():
            return x.run(["xdotool", "getactivewindow"]).strip() == str(logo)

        wait_for(logo_active, 20, "xlogo to be active")
        wait_for(lambda: logo in x.stacking(), 20, "xlogo in the stacking list")
        check(above(), "the reminder stays above a normal window activated after it")

        # Exit with the reminder open: the main window goes, the reminder stays.
        until(lambda: (x.run(["xdotool", "windowactivate", "--sync", str(main)]),
                       x.click(main, *at(176 + 52, 185 + 24))),
              lambda: not x.windows("^Quorvel Timer - "), "the main window to close")   # Exit
        check(bool(x.windows("^Reminder$")) and app.poll() is None, "Exit leaves the open reminder")
        reading = read_kept(kept)
        check(reading[:2] == (0, 5), f"the reading is kept in %APPDATA%\\Quorvel Timer\\Velto.ini ({reading})")
        check(bells.count() == 1, f"exactly one bell ({bells.count()})")
        until(lambda: (x.run(["xdotool", "windowactivate", "--sync", str(reminder)]),
                       x.click(reminder, *at(96 + 40, 56 + 12))), exited(app), "the program to end")   # OK
        code = app.poll()
        if code is None:
            app.kill()
        check(code == 0, f"the reminder's OK then ends the program (exit code {code})")
        other.terminate()
        bells.proc.terminate()

        out = prefix.run([os.path.join(install, "uninstall.exe"), "/S"], timeout=300)
        prefix.wait_idle()   # the uninstaller copies itself away and returns at once
        check(not os.path.exists(install), "silent uninstall removes the program's folder")
        check(prefix.reg_query(UNINSTALL_KEY).returncode != 0, "and its Add/Remove Programs entry")
        check(not os.path.exists(os.path.join(start_menu, "Quorvel Timer.lnk")), "and the shortcut")
        check(os.path.isfile(kept), "and leaves the kept reading")
    finally:
        prefix.close()


class SkipSuites(Exception):
    pass


_users = {}


def prefix_user(prefix):
    if prefix.path not in _users:
        users = [u for u in os.listdir(os.path.join(prefix.path, "drive_c", "users")) if u != "Public"]
        _users[prefix.path] = users[0]
    return _users[prefix.path]


def main(build, zip_path, setup, bell_listener, probe, *dll_dirs):
    tmp = tempfile.mkdtemp(prefix="quorvel-wine-")
    try:
        with XSession() as x:
            prefix = Prefix(x, os.path.join(tmp, "prefix-tests"))
            try:
                if os.environ.get("QUORVEL_WINE_SKIP_SUITES") == "1":   # for work on the end-to-end part
                    raise SkipSuites
                # Everything at 100 % scaling; the main window's layout again at
                # 125 % and 150 % (Windows' own setting, LogPixels).
                for dpi, select in ((96, ()), (120, ("-R", "^main_window_test$")), (144, ("-R", "^main_window_test$"))):
                    prefix.set_dpi(dpi)
                    good, bad = ctest(build, prefix, dll_dirs, f"{dpi}dpi", *select)
                    global passed, failed
                    passed += good
                    failed += bad
            except SkipSuites:
                pass
            finally:
                prefix.close()
            for part in [lambda: check_zip(zip_path, x, tmp, probe, [])] + \
                    [lambda dpi=dpi: check_installed(setup, x, tmp, bell_listener, probe, dpi) for dpi in (96, 144)]:
                try:
                    part()
                except (AssertionError, subprocess.TimeoutExpired) as e:
                    check(False, str(e))
    finally:
        shutil.rmtree(tmp, ignore_errors=True)
    print(f"\n{passed} passed, {failed} failed", flush=True)
    return 0 if failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
