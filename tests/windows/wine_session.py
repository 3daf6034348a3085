# SPDX-License-Identifier: GPL-3.0-or-later
"""Wine prefixes of our own, and driving the programs in them on the X
session: the controls where the layout puts them, consoles, boxes."""

import fcntl
import json
import os
import pty
import re
import select
import struct
import subprocess
import sys
import termios

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "e2e"))
from xsession import eventually  # noqa: E402


WINE = "/usr/lib/wine/wine64"


WINESERVER = "/usr/lib/wine/wineserver64"


class Layout:
    """Where the windows' controls sit, by name, in pixels of the client area:
    print_layout's figures (at 96 dpi) times `scale`."""

    def __init__(self, windows, scale=1.0):
        self.windows = windows
        self.scale = scale

    def at_dpi(self, dpi):
        return Layout(self.windows, dpi / 96)

    def size(self, window):
        width, height = self.windows[window]["size"]
        return width * self.scale, height * self.scale

    def centre(self, window, control):
        x, y, width, height = self.windows[window]["controls"][control]
        return round((x + width // 2) * self.scale), round((y + height // 2) * self.scale)


def load_layout(path):
    """print_layout's JSON: {"frmVelto": {"size": [w, h], "controls": {"Command2": [x, y, w, h], ...}}, ...}."""
    with open(path) as f:
        windows = json.load(f)

    def numbers(value, count):
        return isinstance(value, list) and len(value) == count and all(isinstance(v, int) for v in value)

    for name in ("frmVelto", "frMessage"):
        window = windows.get(name) if isinstance(windows, dict) else None
        controls = window.get("controls") if isinstance(window, dict) else None
        if not (numbers(window.get("size") if window else None, 2) and isinstance(controls, dict)
                and all(numbers(rect, 4) for rect in controls.values())):
            raise SystemExit(f"{path}: no usable geometry for {name}")
    return Layout(windows)


class Prefix:
    """A Wine prefix of our own with its own wineserver, so that nothing
    another user of this machine runs is touched."""

    def __init__(self, x, path, extra_env=None, wrap=()):
        self.path = path
        # What every command of the prefix runs under (nsenter's or
        # setpriv's command line, ending in "--").
        self.wrap = list(wrap)
        self.env = dict(x.env, WINEPREFIX=path, WINEDEBUG="-all", WINEARCH="win64",
                        WINEDLLOVERRIDES="mscoree,mshtml=", QUORVEL_WINE=WINE, **(extra_env or {}))
        for name in ("QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "QT_PLUGIN_PATH"):
            self.env.pop(name, None)
        quiet = dict(stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.server = subprocess.Popen([*self.wrap, WINESERVER, "-f", "-p"], env=self.env, **quiet)
        subprocess.run([*self.wrap, WINE, "wineboot", "-i"], env=self.env, check=True, timeout=300, **quiet)
        self.user = next(u for u in sorted(os.listdir(os.path.join(path, "drive_c", "users"))) if u != "Public")
        # Wine hands no QT_* variable of the host to Windows programs; the
        # prefix's own environment does. Without this, Qt Test writes its
        # report to the debugger instead of the redirected output.
        self.run(["reg", "add", r"HKCU\Environment", "/v", "QT_FORCE_STDERR_LOGGING", "/t", "REG_SZ",
                  "/d", "1", "/f"])
        self.wait_idle()

    def run(self, argv, timeout=120, **kw):
        if "stdout" not in kw:
            kw.setdefault("capture_output", True)
        # Wine's own tools (reg) answer in the console's code page.
        kw.setdefault("errors", "replace")
        return subprocess.run([*self.wrap, WINE, *argv], env=self.env, stdin=subprocess.DEVNULL, text=True,
                              timeout=timeout, check=False, **kw)

    def winepath(self, flag, path):
        """winepath's answer for `path`; on a loaded machine it has answered
        nothing once, so it is asked again before the test gives up."""
        for _ in range(3):
            out = self.run(["winepath", flag, path])
            if out.stdout.strip():
                return out.stdout.strip()
            self.wait_idle()
        raise RuntimeError(f"winepath {flag} {path!r} answered nothing: {out.stderr.strip()!r}")

    def spawn(self, argv, **kw):
        kw.setdefault("stdout", subprocess.DEVNULL)
        kw.setdefault("stderr", subprocess.DEVNULL)
        wrap = self.wrap
        if wrap[:1] == ["nsenter"] and "cwd" in kw:
            # nsenter starts in the root folder of the namespace it enters.
            wrap = [*wrap[:-1], f"--wd={kw['cwd']}", wrap[-1]]
        return subprocess.Popen([*wrap, WINE, *argv], env=self.env, stdin=subprocess.DEVNULL, **kw)

    def wait_idle(self):
        """Until every process in the prefix has ended."""
        subprocess.run([*self.wrap, WINESERVER, "-w"], env=self.env, timeout=300, check=False,
                       stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def set_dpi(self, dpi):
        self.run(["reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t", "REG_DWORD",
                  "/d", str(dpi), "/f"])
        self.wait_idle()

    def set_text_size(self, percent):
        self.run(["reg", "add", r"HKCU\Software\Microsoft\Accessibility", "/v", "TextScaleFactor", "/t",
                  "REG_DWORD", "/d", str(percent), "/f"])
        self.wait_idle()

    def reg_query(self, key):
        return self.run(["reg", "query", key])

    def user_folder(self, windows_subfolder):
        """The host path of a folder under the prefix's user, e.g. AppData\\Local."""
        return self.run(["winepath", "-u", rf"C:\users\{self.user}\{windows_subfolder}"]).stdout.strip()

    def close(self):
        subprocess.run([*self.wrap, WINESERVER, "-k"], env=self.env, check=False, stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            self.server.wait(30)
        except subprocess.TimeoutExpired:
            self.server.kill()


def until(action, condition, tries=6, each=5):
    """Repeats an idempotent action (a click whose first press may arrive
    before the window takes input) until the condition holds; returns
    whether it came to hold."""
    for _ in range(tries):
        action()
        if eventually(condition, each):
            return True
    return False


def exited(proc):
    return lambda: proc.poll() is not None


def exit_code(proc):
    """The program's exit code; None, after killing it, for one still running."""
    code = proc.poll()
    if code is None:
        proc.kill()
    return code


def press(x, window, layout, form, control):
    """Activates the window and clicks the middle of the named control."""
    x.run(["xdotool", "windowactivate", "--sync", str(window)])
    x.click(window, *layout.centre(form, control))


def in_console(prefix, argv, timeout=60):
    """Runs a command in a console of Wine's, as a terminal gives one (on a
    pseudo-terminal); returns its exit code and what the console showed,
    without the terminal's control sequences."""
    master, slave = pty.openpty()
    # Wide enough that no line of the help wraps.
    fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 50, 250, 0, 0))
    proc = subprocess.Popen([WINE, *argv], env=prefix.env, stdin=slave, stdout=slave, stderr=slave)
    os.close(slave)
    shown = b""
    try:
        while True:
            ready, _, _ = select.select([master], [], [], timeout)
            if not ready:
                break   # nothing for a long time: the wait below says so
            try:
                data = os.read(master, 4096)
            except OSError:   # the other side closed
                break
            if not data:
                break
            shown += data
        code = proc.wait(timeout)
    finally:
        os.close(master)
        if proc.poll() is None:
            proc.kill()
    text = re.sub(r"\x1b\[[0-9;?]*[A-Za-z]|\x1b\][^\x07]*\x07", "", shown.decode("utf-8", "replace"))
    return code, text.replace("\r", "")


def copied_text(x, prefix, probe, window, want):
    """The text of a box of Qt's, which its Ctrl+C copies."""
    copied = []

    def copy():
        x.run(["xdotool", "windowactivate", "--sync", str(window)])
        x.key("ctrl+c")
        copied[:] = [prefix.run([probe, "--clipboard"], timeout=60).stdout]
        return want(copied[0])

    eventually(copy, 30)
    return copied[0] if copied else ""


def batch(prefix, name, line):
    """A batch file in the prefix that runs one command line as written and
    ends with its exit code; its Windows path."""
    folder = os.path.join(prefix.path, "drive_c", "batch")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "w", newline="\r\n") as f:
        f.write(f"@echo off\n{line}\nexit /b %errorlevel%\n")
    return rf"C:\batch\{name}"
