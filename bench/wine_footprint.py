#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up time, CPU while counting and working set of the Windows build under Wine.

Usage: python3 bench/wine_footprint.py   (after scripts/windows test)

Measured as bench/footprint.py does on Linux, under Xvfb with openbox, in a
Wine prefix of its own that has been started once: exec until the main window
is viewable (median of N runs, polled every millisecond by map_time; includes
starting the Wine process), then CPU seconds per minute of counting and the
working set, both as Windows reports them (GetProcessTimes,
GetProcessMemoryInfo).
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
from wine_tests import WINE, Prefix  # noqa: E402


TICK = os.sysconf("SC_CLK_TCK")


def host_cpu(pid):
    """CPU seconds of the Wine process as the host kernel counts them."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICK


def host_rss(pid):
    with open(f"/proc/{pid}/status") as f:
        return next(int(line.split()[1]) / 1024 for line in f if line.startswith("VmRSS:"))


def probe(prefix, tool):
    out = prefix.run([tool, "Quorvel Timer - https://quorvel.example"], timeout=60).stdout
    return dict(line.split(" ", 1) for line in out.splitlines() if " " in line)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("--seconds", type=float, default=60)
    args = parser.parse_args()
    out = os.path.join(root, "build-windows")
    tool = os.path.join(out, "window_probe.exe")
    map_time = os.path.join(out, "map_time")
    subprocess.run(["g++", "-O2", "-o", map_time, os.path.join(root, "bench", "map_time.cpp"), "-lX11"], check=True)

    with tempfile.TemporaryDirectory(prefix="quorvel-wine-bench-") as tmp, XSession() as x:
        # The program as the zip ships it.
        with zipfile.ZipFile(glob.glob(os.path.join(out, "quorvel-timer-*-windows-x64.zip"))[0]) as z:
            z.extractall(tmp)
        exe = glob.glob(os.path.join(tmp, "quorvel-timer-*-windows-x64", "quorvel-timer.exe"))[0]
        prefix = Prefix(x, os.path.join(tmp, "prefix"))
        try:
            times = []
            for i in range(args.runs + 1):
                res = subprocess.run([map_time, "Quorvel Timer - ", WINE, exe], env=prefix.env, capture_output=True,
                                     text=True, check=True, timeout=120).stdout
                pid, ms = res.split()
                os.kill(int(pid), 15)
                prefix.wait_idle()
                if i:   # the first run warms the caches
                    times.append(float(ms))
            print(f"start-up to a viewable window under Wine, {args.runs} runs: median {statistics.median(times):.0f} ms"
                  f" ({min(times):.0f}-{max(times):.0f})")

            app = prefix.spawn([exe], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            main_window = x.wait_window("^Quorvel Timer - ", 60)
            x.click(main_window, 8 + 24, 8 + 12)   # Start
            time.sleep(2)
            before = int(probe(prefix, tool)["cpu100ns"])
            host_before = host_cpu(app.pid), host_cpu(prefix.server.pid)
            time.sleep(args.seconds)
            host_after = host_cpu(app.pid), host_cpu(prefix.server.pid)
            after = probe(prefix, tool)
            per_minute = (int(after["cpu100ns"]) - before) / 1e7 * 60 / args.seconds
            print(f"counting for {args.seconds:.0f} s: {per_minute:.2f} CPU s per minute, working set "
                  f"{int(after['workingset']) / 2**20:.1f} MB (peak {int(after['peakworkingset']) / 2**20:.1f} MB), as Windows reports them")
            program, server = ((a - b) * 60 / args.seconds for a, b in zip(host_after, host_before))
            print(f"  as the host counts the Wine process: {program:.2f} CPU s per minute (wineserver {server:.2f}),"
                  f" VmRSS {host_rss(app.pid):.1f} MB")
            app.terminate()
        finally:
            prefix.close()


if __name__ == "__main__":
    main()
