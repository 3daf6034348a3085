# SPDX-License-Identifier: GPL-3.0-or-later
"""The packages themselves: what the zip holds, the program's manifest and
icon, and that two builds give the same bytes."""

import glob
import os
import re
import shutil
import subprocess
import zipfile

from pe_file import manifest_settings, pe_resources, RT_GROUP_ICON, RT_ICON


# What every Windows 10 or 11 has; anything else must ship in the folder.
SYSTEM_DLLS = {"kernel32.dll", "user32.dll", "gdi32.dll", "shell32.dll", "ole32.dll", "oleaut32.dll",
               "advapi32.dll", "comdlg32.dll", "imm32.dll", "winmm.dll", "ws2_32.dll", "version.dll",
               "uxtheme.dll", "dwmapi.dll", "shlwapi.dll", "msvcrt.dll", "netapi32.dll", "userenv.dll",
               "mpr.dll", "setupapi.dll", "wtsapi32.dll", "dwrite.dll", "d3d9.dll", "d3d11.dll",
               "dxgi.dll", "authz.dll", "comctl32.dll", "uiautomationcore.dll", "winspool.drv",
               "shcore.dll", "ntdll.dll", "crypt32.dll", "bcrypt.dll", "secur32.dll", "iphlpapi.dll"}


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
