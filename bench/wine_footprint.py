#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up time, CPU while counting, working set and download size of the
Windows build under Wine, side by side with a plain Win32 window.

Usage: python3 bench/wine_footprint.py [--also NAME=ZIP ...]   (after scripts/windows)

Measured as bench/footprint.py does on Linux, under Xvfb with openbox. Every
program runs from its unpacked zip in a Wine prefix of its own that has been
started once, so that the wineserver's CPU is that program's alone. Start-up
is exec until the main window is viewable (median of N runs, taken in turns,
polled every millisecond by map_time; includes starting the Wine process).
Then all count at once for a minute: CPU seconds per minute and the working
set as Windows reports them (GetProcessTimes, GetProcessMemoryInfo), and the
host's count of the Wine process, of the prefix's wineserver and of the
prefix's other Wine processes (explorer, services and the like). --also adds
another build's zip, e.g. one with Qt as DLLs.
"""

import argparse
import glob
import os
import statistics
import subprocess
import sys
import tempfile
import time
import zipfile

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(root, "tests", "windows"))
sys.path.insert(0, os.path.join(root, "tests", "e2e"))
from xsession import XSession  # noqa: E402
from wine_session import WINE, Prefix  # noqa: E402


TICK = os.sysconf("SC_CLK_TCK")
PROGRAM_TITLE = "Quorvel Timer - https://quorvel.example"
PLAIN_TITLE = "Plain Win32 window"


def host_cpu(pid):
    """CPU seconds of a process as the host kernel counts them."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
    except OSError:
        return 0.0
    return (int(fields[11]) + int(fields[12])) / TICK


def host_rss(pid):
    with open(f"/proc/{pid}/status") as f:
        return next(int(line.split()[1]) / 1024 for line in f if line.startswith("VmRSS:"))


def prefix_processes(path):
    """The host processes that run in a Wine prefix."""
    mark = f"WINEPREFIX={path}".encode()
    pids = []
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/environ", "rb") as f:
                    if mark in f.read().split(b"\0"):
                        pids.append(int(entry))
            except OSError:
                pass
    return pids


def command(pid):
    try:
        with open(f"/proc/{pid}/comm") as f:
            return f.read().strip()
    except OSError:
        return ""


def probe(prefix, tool, title):
    out = prefix.run([tool, title], timeout=60).stdout
    return dict(line.split(" ", 1) for line in out.splitlines() if " " in line)


class Subject:
    """One program from its zip, in a prefix of its own."""

    def __init__(self, x, tmp, index, name, zip_path, exe_name, title, start_click):
        self.name, self.title, self.start_click = name, title, start_click
        folder = os.path.join(tmp, f"program-{index}")
        with zipfile.ZipFile(zip_path) as z:
            z.extractall(folder)
            self.unpacked = sum(i.file_size for i in z.infolist())
        self.download = os.path.getsize(zip_path)
        self.files = sum(len(files) for _, _, files in os.walk(folder))
        self.exe = glob.glob(os.path.join(folder, "**", exe_name), recursive=True)[0]
        self.prefix_path = os.path.join(tmp, f"prefix-{index}")
        self.prefix = Prefix(x, self.prefix_path)
        self.times = []

    def cpu(self):
        """Host CPU seconds: the program, the prefix's wineserver, its other
        processes. The wineserver is found by name: the one Prefix starts may
        have lost the race to one that Wine started itself."""
        pids = [p for p in prefix_processes(self.prefix_path) if p != self.app.pid]
        servers = [p for p in pids if command(p).startswith("wineserver")]
        return (host_cpu(self.app.pid), sum(host_cpu(p) for p in servers),
                sum(host_cpu(p) for p in pids if p not in servers))


def plain_window_zip(tmp):
    exe = os.path.join(tmp, "win32_window.exe")
    subprocess.run(["x86_64-w64-mingw32-gcc-posix", "-municode", "-mwindows", "-O2", "-static", "-s", "-o", exe,
                    os.path.join(root, "bench", "win32_window.c")], check=True)
    path = os.path.join(tmp, "win32_window.zip")
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
        z.write(exe, "win32_window.exe")
    return path


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("--seconds", type=float, default=60)
    parser.add_argument("--also", action="append", default=[], metavar="NAME=ZIP",
                        help="another build of the program to measure beside")
    args = parser.parse_args()
    out = os.path.join(root, "build-windows")
    tool = os.path.join(out, "window_probe.exe")
    map_time = os.path.join(out, "map_time")
    subprocess.run(["g++", "-O2", "-o", map_time, os.path.join(root, "bench", "map_time.cpp"), "-lX11"], check=True)
    subprocess.run(["x86_64-w64-mingw32-gcc-posix", "-municode", "-O2", "-o", tool,
                    os.path.join(root, "tests", "windows", "window_probe.c"), "-lpsapi"], check=True)
    # Start's place in the main window.
    start = (8 + 24, 8 + 12)
    builds = [("Quorvel Timer", glob.glob(os.path.join(out, "quorvel-timer-*-windows-x64.zip"))[0])]
    builds += [tuple(a.split("=", 1)) for a in args.also]

    with tempfile.TemporaryDirectory(prefix="quorvel-wine-bench-") as tmp, XSession() as x:
        subjects = []
        try:
            for name, path in builds:
                subjects.append(Subject(x, tmp, len(subjects), name, path, "quorvel-timer.exe", PROGRAM_TITLE, start))
            subjects.append(Subject(x, tmp, len(subjects), "plain Win32 window", plain_window_zip(tmp),
                                    "win32_window.exe", PLAIN_TITLE, None))
            for i in range(args.runs + 1):
                for s in subjects:
                    res = subprocess.run([map_time, s.title, WINE, s.exe], env=s.prefix.env, capture_output=True,
                                         text=True, check=True, timeout=120).stdout
                    pid, ms = res.split()
                    os.kill(int(pid), 15)
                    s.prefix.wait_idle()
                    if i:   # the first run warms the caches
                        s.times.append(float(ms))

            for s in subjects:
                s.app = s.prefix.spawn([s.exe], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                window = x.wait_window("^" + s.title, 60)
                if s.start_click:
                    x.click(window, *s.start_click)
            time.sleep(2)
            before = [(int(probe(s.prefix, tool, s.title)["cpu100ns"]), s.cpu()) for s in subjects]
            time.sleep(args.seconds)
            after = [(probe(s.prefix, tool, s.title), s.cpu()) for s in subjects]

            scale = 60 / args.seconds
            print(f"Under Wine, {args.runs} start-ups each in turns, then all counting for {args.seconds:.0f} s at once")
            for s, (cpu_before, host_before), (probed, host_after) in zip(subjects, before, after):
                windows_cpu = (int(probed["cpu100ns"]) - cpu_before) / 1e7 * scale
                program, server, others = ((a - b) * scale for a, b in zip(host_after, host_before))
                print(f"{s.name}:\n"
                      f"  start-up to a viewable window: median {statistics.median(s.times):.0f} ms"
                      f" ({min(s.times):.0f}-{max(s.times):.0f})\n"
                      f"  CPU s per minute: {windows_cpu:.2f} as Windows reports it; as the host counts:"
                      f" the Wine process {program:.2f}, its wineserver {server:.2f},"
                      f" the prefix's other processes {others:.2f}\n"
                      f"  working set {int(probed['workingset']) / 2**20:.1f} MB"
                      f" (peak {int(probed['peakworkingset']) / 2**20:.1f} MB), VmRSS {host_rss(s.app.pid):.1f} MB\n"
                      f"  download {s.download / 2**20:.2f} MB zipped, {s.unpacked / 2**20:.2f} MB"
                      f" in {s.files} files unpacked", flush=True)
        finally:
            for s in subjects:
                if getattr(s, "app", None):
                    s.app.terminate()
                s.prefix.close()


if __name__ == "__main__":
    main()
