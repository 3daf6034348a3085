# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows build under Wine, on a private Xvfb with openbox.

Usage: wine_tests.py --build DIR --zip ZIP --setup SETUP --bell-listener PROGRAM
                     --window-probe PROGRAM --layout JSON [--again DIR] --dll-dir DIR [--dll-dir DIR...]

Runs the cross-built test suites through CTest, then checks the portable zip
and an installed copy of the program in fresh Wine prefixes, clicking the
controls where the layout (print_layout's JSON) puts them; with --again, the
packages of a second build (scripts/windows) are compared with these. Prints one line per
check and a closing "N passed, N failed". QUORVEL_WINE_SKIP_SUITES=1 leaves
the suites out, for work on the rest.
"""

import argparse
import configparser
import fcntl
import glob
import json
import os
import pty
import re
import select
import shutil
import struct
import subprocess
import sys
import tempfile
import termios
import time
import xml.etree.ElementTree as ElementTree
import zipfile

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "e2e"))
from report import Report  # noqa: E402
from xsession import Bells, XSession, eventually, fixed_frame, wait_for  # noqa: E402
from ink import inset, uncovered, whole  # noqa: E402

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
# Everything at 100 % scaling and text size; the main window's layout again
# at 125 % and 150 % scaling (Windows' own setting, LogPixels), and both
# windows at a text size of 150 % (Settings, Accessibility, Text size), the
# box that stands in for a console at 200 % scaling.
TEXT_SIZE_TEST = "^main_window_text_size$"
SUITE_RUNS = ((96, 100, ("-E", TEXT_SIZE_TEST)), (120, 100, ("-R", "^main_window_test$")),
              (144, 100, ("-R", "^main_window_test$")), (96, 150, ("-R", TEXT_SIZE_TEST)),
              (192, 100, ("-R", "^tell_box_test$")))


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
        return subprocess.run([*self.wrap, WINE, *argv], env=self.env, stdin=subprocess.DEVNULL, text=True,
                              timeout=timeout, check=False, **kw)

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


def junit_counts(path):
    """Passed and failed tests in CTest's JUnit report, counted as CTest's own
    summary counts them: a skipped test passes, a disabled one does not count,
    one that could not be started fails."""
    passed = failed = 0
    for case in ElementTree.parse(path).getroot().iter("testcase"):
        status = case.get("status")
        skipped = case.find("skipped")
        if status == "run" or (status == "notrun" and skipped is not None
                               and skipped.get("message", "").startswith("SKIP_")):
            passed += 1
        elif status != "disabled":
            failed += 1
    return passed, failed


def ctest(build, prefix, dll_dirs, label, select):
    """The cross-built suites under Wine; returns how many passed and failed."""
    env = dict(prefix.env, WINEPATH=";".join("Z:" + d for d in dll_dirs))
    log = os.path.join(build, f"ctest-{label}.log")
    junit = os.path.join(build, f"ctest-{label}.xml")
    if os.path.exists(junit):
        os.remove(junit)
    with open(log, "w") as f:
        code = subprocess.run(["ctest", "--test-dir", build, "--output-on-failure", "-j", "4", "--timeout", "300",
                               "--no-tests=error", "--output-junit", junit, *select],
                              env=env, stdin=subprocess.DEVNULL, stdout=f, stderr=subprocess.STDOUT).returncode
    passed, failed = junit_counts(junit) if os.path.isfile(junit) else (0, 0)
    if code != 0 and failed == 0:
        failed = 1   # CTest itself failed: no report, or no tests to run
    if failed:
        with open(log) as f:
            print(f.read()[-20000:], flush=True)
    print(f"ctest ({label}): {passed} of {passed + failed} passed (log: {log})", flush=True)
    return passed, failed


def run_suites(report, x, tmp, build, dll_dirs):
    if os.environ.get("QUORVEL_WINE_SKIP_SUITES") == "1":
        return
    prefix = Prefix(x, os.path.join(tmp, "prefix-tests"))
    try:
        for dpi, text_size, select in SUITE_RUNS:
            prefix.set_dpi(dpi)
            prefix.set_text_size(text_size)
            label = f"{dpi}dpi" + (f"-text{text_size}" if text_size != 100 else "")
            report.count(*ctest(build, prefix, dll_dirs, label, select))
    finally:
        prefix.close()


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


def imports(path):
    out = subprocess.run(["x86_64-w64-mingw32-objdump", "-p", path], capture_output=True, text=True).stdout
    return {m.lower() for m in re.findall(r"DLL Name: (\S+)", out)}


def check_zip_contents(report, root):
    for name in ("quorvel-timer.exe", "COPYING.txt", "Qt-LGPL-3.0.txt", "Qt-GPL-3.0.txt", "README.txt",
                 "third-party/mingw-w64-copyright.txt"):
        report.check(os.path.isfile(os.path.join(root, name)), f"the zip has {name}")
    check_one_program(report, root)
    shipped = {f.lower() for f in os.listdir(root) if f.lower().endswith(".dll")}
    problems = []
    for pe in sorted(glob.glob(os.path.join(root, "**", "*.exe"), recursive=True) +
                     glob.glob(os.path.join(root, "**", "*.dll"), recursive=True)):
        missing = sorted(d for d in imports(pe) if d not in shipped and d not in SYSTEM_DLLS
                         and not d.startswith("api-ms-win-"))
        if missing:
            problems.append(f"{os.path.relpath(pe, root)}: {', '.join(missing)}")
    report.check(not problems, "everything the zip's programs import ships with them or comes with Windows"
                 + (f" ({'; '.join(problems)})" if problems else ""))


def check_one_program(report, root):
    """Qt, its plugins and the GCC runtime are linked into the program: the
    zip holds no DLL, and the program carries the windows platform plugin
    and the windowsvista style (their metadata names their classes)."""
    dlls = sorted(os.path.relpath(p, root) for p in glob.glob(os.path.join(root, "**", "*"), recursive=True)
                  if p.lower().endswith(".dll"))
    report.check(not dlls, f"the zip holds no DLL ({dlls[:5]})")
    with open(os.path.join(root, "quorvel-timer.exe"), "rb") as f:
        exe = f.read()
    for plugin in ("QWindowsIntegrationPlugin", "QWindowsVistaStylePlugin"):
        report.check(plugin.encode() in exe, f"the program has {plugin} linked in")


RT_ICON, RT_GROUP_ICON, RT_MANIFEST = 3, 14, 24


def pe_resources(path):
    """The resources of a PE file, {type: {name: data}} (the first language of
    each), types and names as numbers or strings."""
    with open(path, "rb") as f:
        image = f.read()

    def u16(at):
        return int.from_bytes(image[at:at + 2], "little")

    def u32(at):
        return int.from_bytes(image[at:at + 4], "little")

    pe = u32(0x3C)
    if image[:2] != b"MZ" or image[pe:pe + 4] != b"PE\0\0":
        raise ValueError(f"{path} is not a PE file")
    sections, optional_size = u16(pe + 6), u16(pe + 20)
    optional = pe + 24
    directories = optional + (112 if u16(optional) == 0x20B else 96)
    rsrc_rva = u32(directories + 2 * 8)
    table = [(u32(at + 12), max(u32(at + 8), u32(at + 16)), u32(at + 20))
             for at in range(optional + optional_size, optional + optional_size + 40 * sections, 40)]

    def offset(rva):
        for address, size, raw in table:
            if address <= rva < address + size:
                return raw + rva - address
        raise ValueError(f"{path}: RVA {rva:#x} is in no section")

    if not rsrc_rva:
        return {}
    base = offset(rsrc_rva)

    def entries(directory):
        count = u16(base + directory + 12) + u16(base + directory + 14)
        for at in range(base + directory + 16, base + directory + 16 + 8 * count, 8):
            name, target = u32(at), u32(at + 4)
            if name & 0x80000000:
                text = base + (name & 0x7FFFFFFF)
                name = image[text + 2:text + 2 + 2 * u16(text)].decode("utf-16-le")
            yield name, target

    found = {}
    for kind, names in entries(0):
        for name, languages in entries(names & 0x7FFFFFFF):
            _, data = next(entries(languages & 0x7FFFFFFF))
            at = offset(u32(base + data))
            found.setdefault(kind, {})[name] = image[at:at + u32(base + data + 4)]
    return found


def manifest_settings(path):
    """From a PE file's RT_MANIFEST 1: {"supportedOS": [ids], "dependencies":
    [(name, version)], "dpiAware", "dpiAwareness", "longPathAware"}; None
    without one."""
    data = pe_resources(path).get(RT_MANIFEST, {}).get(1)
    if data is None:
        return None
    root = ElementTree.fromstring(data)
    local = {}
    for element in root.iter():
        local.setdefault(element.tag.rsplit("}", 1)[-1], []).append(element)
    settings = {"supportedOS": [e.get("Id").lower() for e in local.get("supportedOS", [])],
                "dependencies": [(e.get("name"), e.get("version")) for d in local.get("dependentAssembly", [])
                                 for e in d if e.tag.endswith("assemblyIdentity")]}
    for name in ("dpiAware", "dpiAwareness", "longPathAware"):
        settings[name] = (local[name][0].text or "").strip() if name in local else None
    return settings


WINDOWS_10 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"


def check_manifests(report, exe, setup):
    """Windows 10 and 11 without shims, themed common controls, the DPI
    awareness Qt itself sets (per monitor, v2) and long paths; an installer
    that is sharp when scaled."""
    program = manifest_settings(exe)
    if not report.check(program is not None, "the program has an application manifest (RT_MANIFEST 1)"):
        return
    report.check(WINDOWS_10 in program["supportedOS"], f"it declares Windows 10 and 11 ({program['supportedOS']})")
    report.check(("Microsoft.Windows.Common-Controls", "6.0.0.0") in program["dependencies"],
                 f"it asks for Common Controls 6 ({program['dependencies']})")
    awareness = (program["dpiAwareness"] or "").replace(" ", "").lower().split(",")
    report.check(awareness[0] == "permonitorv2" and (program["dpiAware"] or "").lower() == "true/pm",
                 f"it is per-monitor (v2) DPI aware, as Qt makes it ({program['dpiAwareness']}, {program['dpiAware']})")
    report.check(program["longPathAware"] == "true", f"it is long-path aware ({program['longPathAware']})")
    installer = manifest_settings(setup)
    report.check(installer is not None and (installer["dpiAware"] or "").lower() == "true"
                 and WINDOWS_10 in installer["supportedOS"],
                 "the installer is DPI aware and declares Windows 10 and 11"
                 + (f" ({installer['dpiAware']}, {installer['supportedOS']})" if installer else ""))


ICON_SIZES = (16, 20, 24, 32, 40, 48, 64, 256)


def check_icon(report, exe):
    """The first icon group (the one Explorer shows) in every size Windows
    picks from, the 256 px one as PNG."""
    resources = pe_resources(exe)
    groups = resources.get(RT_GROUP_ICON, {})
    if not report.check(bool(groups), "the program has an icon"):
        return
    group = groups[sorted(groups, key=lambda n: (isinstance(n, int), n))[0]]
    images = {}
    for at in range(6, 6 + 14 * int.from_bytes(group[4:6], "little"), 14):
        width, height = group[at] or 256, group[at + 1] or 256
        image = resources.get(RT_ICON, {}).get(int.from_bytes(group[at + 12:at + 14], "little"), b"")
        if image[:8] == b"\x89PNG\r\n\x1a\n":
            kind, real = "png", (int.from_bytes(image[16:20], "big"), int.from_bytes(image[20:24], "big"))
        else:
            kind = "bmp"
            real = (int.from_bytes(image[4:8], "little"), int.from_bytes(image[8:12], "little") // 2)
        images[width] = (kind, real == (width, height) and width == height)
    report.check(sorted(images) == list(ICON_SIZES) and all(whole for _, whole in images.values()),
                 f"its icon has {', '.join(map(str, ICON_SIZES))} px ({sorted(images)})")
    report.check(images.get(256, ("",))[0] == "png"
                 and all(kind == "bmp" for size, (kind, _) in images.items() if size < 256),
                 f"the 256 px image is PNG-compressed, the others bitmaps ({images})")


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


def differences(one, two):
    """What diffoscope says differs between two files, or why it cannot."""
    if shutil.which("diffoscope") is None:
        return "(diffoscope is not installed)"
    out = subprocess.run(["diffoscope", "--no-progress", "--max-report-size", "200000", one, two],
                         capture_output=True, text=True, timeout=1800)
    return out.stdout[-20000:] + out.stderr[-2000:]


def sha256sums(folder):
    """SHA256SUMS's entries as {name: hash}, checked against the files beside it."""
    path = os.path.join(folder, "SHA256SUMS")
    if not os.path.isfile(path):
        return None
    out = subprocess.run(["sha256sum", "-c", "--strict", "SHA256SUMS"], cwd=folder, capture_output=True, text=True)
    if out.returncode != 0:
        return None
    with open(path) as f:
        return {name: digest for digest, name in (line.rstrip("\n").split("  ", 1) for line in f)}


def check_reproducible(report, packages, again):
    """The packages of two builds of the same sources, in other folders, at
    other times, with another umask, time zone and locale, are the same bytes."""
    for package in packages:
        name = os.path.basename(package)
        other = os.path.join(again, name)
        same = os.path.isfile(other) and open(package, "rb").read() == open(other, "rb").read()
        if not same and os.path.isfile(other):
            print(differences(package, other), flush=True)
        report.check(same, f"{name} is bit-identical when built again elsewhere"
                     + ("" if os.path.isfile(other) else " (the second build made none)"))
    folder = os.path.dirname(packages[0])
    sums = sha256sums(folder)
    names = sorted(os.path.basename(p) for p in packages)
    report.check(sums is not None and sorted(sums) == names,
                 f"SHA256SUMS beside them lists and matches {', '.join(names)} ({sorted(sums or {})})")
    report.check(sums is not None and sums == sha256sums(again),
                 "and the second build's SHA256SUMS is the same")


def check_no_build_paths(report, zip_path, folders):
    """No program or library in the zip names a folder of the build machine
    (the sources, the build, the cross Qt and its sources)."""
    found = []
    with zipfile.ZipFile(zip_path) as z:
        for name in z.namelist():
            if name.lower().endswith((".exe", ".dll")):
                data = z.read(name)
                found += [f"{name}: {folder}" for folder in folders if folder.encode() in data]
    report.check(not found, "the zip's programs name no folder of the build machine"
                 + (f" ({'; '.join(found[:5])})" if found else ""))


def write_kept(path, minutes, seconds, tenths):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", newline="\r\n") as f:
        f.write("[Auto Cycle Time]\nHours= 0\nMinutes= %d\nSeconds= %d\nTenths= %d\n" % (minutes, seconds, tenths))


def read_kept(path):
    p = configparser.ConfigParser()
    p.read(path)
    s = p["Auto Cycle Time"]
    return tuple(int(s[k]) for k in ("Hours", "Minutes", "Seconds", "Tenths"))


def shortcut(path):
    """A shell link's target (its local path) and arguments."""
    with open(path, "rb") as f:
        link = f.read()

    def u16(at):
        return int.from_bytes(link[at:at + 2], "little")

    def u32(at):
        return int.from_bytes(link[at:at + 4], "little")

    if u32(0) != 0x4C:
        raise ValueError(f"{path} is not a shell link")
    flags, at, target = u32(20), 0x4C, None
    if flags & 0x01:   # HasLinkTargetIDList
        at += 2 + u16(at)
    if flags & 0x02:   # HasLinkInfo
        local = at + u32(at + 16)
        target = link[local:link.index(b"\0", local)].decode("latin-1")   # the ANSI code page's
        at += u32(at)
    strings = {}
    for bit, name in ((0x04, "name"), (0x08, "relative"), (0x10, "folder"), (0x20, "arguments"), (0x40, "icon")):
        if flags & bit:
            size = u16(at) * (2 if flags & 0x80 else 1)
            # Wine counts a closing NUL too.
            text = link[at + 2:at + 2 + size].decode("utf-16-le" if flags & 0x80 else "latin-1")
            strings[name] = text.rstrip("\0")
            at += 2 + size
    return target, strings.get("arguments", "")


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


def batch(prefix, name, line):
    """A batch file in the prefix that runs one command line as written and
    ends with its exit code; its Windows path."""
    folder = os.path.join(prefix.path, "drive_c", "batch")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "w", newline="\r\n") as f:
        f.write(f"@echo off\n{line}\nexit /b %errorlevel%\n")
    return rf"C:\batch\{name}"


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
        return self.prefix.run(["winepath", "-u", windows_path]).stdout.strip()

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


def parse_args(argv):
    p = argparse.ArgumentParser(description="The Windows build under Wine.")
    p.add_argument("--build", required=True, help="the cross build's folder, for CTest")
    p.add_argument("--zip", required=True)
    p.add_argument("--setup", required=True)
    p.add_argument("--bell-listener", required=True)
    p.add_argument("--window-probe", required=True)
    p.add_argument("--layout", required=True, help="print_layout's JSON")
    p.add_argument("--again", help="the packages' folder of a second build, to compare with")
    p.add_argument("--dll-dir", action="append", default=[], help="where the suites find their DLLs")
    return p.parse_args(argv)


def main(argv):
    args = parse_args(argv)
    layout = load_layout(args.layout)
    report = Report()
    tmp = tempfile.mkdtemp(prefix="quorvel-wine-")
    try:
        with XSession() as x:
            if args.again:
                check_reproducible(report, [args.zip, args.setup], args.again)
            # The cross Qt lies in the cache beside its sources.
            cache = os.path.dirname(os.path.dirname(os.path.abspath(args.dll_dir[0]))) if args.dll_dir else None
            check_no_build_paths(report, args.zip, [f for f in (os.path.dirname(os.path.dirname(here)),
                                                               os.path.abspath(args.build), cache) if f])
            run_suites(report, x, tmp, args.build, args.dll_dir)
            parts = [("the zip", lambda: check_zip(report, x, tmp, args.zip, args.setup, args.window_probe, layout))]
            parts.append(("the zip on a read-only medium",
                          lambda: check_read_only_medium(report, x, tmp, args.zip, args.window_probe, layout)))
            parts.append(("the install folders", lambda: check_install_folders(report, x, tmp, args.setup,
                                                                               args.window_probe)))
            parts += [(f"the installed program at {dpi} dpi",
                       lambda dpi=dpi: check_installed(report, x, tmp, args.setup, dpi, layout,
                                                       args.window_probe, args.bell_listener))
                      for dpi in (96, 144)]
            for what, part in parts:
                try:
                    part()
                except (AssertionError, subprocess.TimeoutExpired) as e:   # a wait that timed out ends the part
                    report.check(False, f"{what}: {e}")
    finally:
        shutil.rmtree(tmp, ignore_errors=True)
    return report.close()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
