#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up time, memory and CPU of the real program, beside a bare Qt label,
in English and with a translation loaded (German, with Qt's own).

Usage: python3 bench/footprint.py BUILD_DIR [--runs N] [--seconds S]

Under Xvfb with openbox and no assistive technology: for each program, the
time from exec until its window is viewable (median, min and max of N runs,
polled every millisecond by map_time), then, with both programs counting side
by side for S seconds, CPU seconds per minute and VmRSS/VmHWM at the end.
"""

import argparse
import os
import statistics
import subprocess
import sys
import time

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(root, "tests", "e2e"))
from xsession import XSession  # noqa: E402

TICK = os.sysconf("SC_CLK_TCK")


def start(x, build, which):
    program, title, lang = {
        "quorvel-timer": (os.path.join(build, "app", "quorvel-timer"), "Quorvel Timer - ", "C"),
        "quorvel-timer de": (os.path.join(build, "app", "quorvel-timer"), "Quorvel Timer - ", "de_DE.UTF-8"),
        "bare label": (os.path.join(build, "bench", "bare_label"), "Bare label", "C"),
    }[which]
    env = dict(x.env, LANG=lang)
    for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
        env.pop(name, None)
    out = subprocess.run([os.path.join(build, "bench", "map_time"), title, program],
                         env=env, capture_output=True, text=True, check=True, timeout=60).stdout
    pid, ms = out.split()
    return int(pid), float(ms)


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICK


def memory(pid):
    values = {}
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            key, _, rest = line.partition(":")
            if key in ("VmRSS", "VmHWM"):
                values[key] = int(rest.split()[0]) / 1024
    return values


def stop(pid):
    try:
        os.kill(pid, 15)
    except ProcessLookupError:
        pass


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--seconds", type=float, default=60)
    args = parser.parse_args()
    names = ("bare label", "quorvel-timer", "quorvel-timer de")
    env = dict(os.environ)
    env.pop("DBUS_SESSION_BUS_ADDRESS", None)
    os.environ.clear()
    os.environ.update(env)

    with XSession() as x:
        times = {n: [] for n in names}
        for i in range(args.runs + 1):
            for n in names:
                pid, ms = start(x, args.build, n)
                stop(pid)
                time.sleep(0.3)
                if i:   # the first round warms the caches
                    times[n].append(ms)
        print(f"start-up to a viewable window, {args.runs} runs (median, min-max):")
        for n in names:
            t = times[n]
            print(f"  {n:16} {statistics.median(t):6.1f} ms  ({min(t):.1f}-{max(t):.1f})")
        ratio = statistics.median(times["quorvel-timer"]) / statistics.median(times["bare label"])
        print(f"  ratio to the bare label: {ratio:.2f}")

        pids = {n: start(x, args.build, n)[0] for n in names}
        for main_window in x.run(["xdotool", "search", "--name", "^Quorvel Timer - "]).split():
            x.click(int(main_window), 8 + 24, 8 + 12)   # Start
        time.sleep(2)
        before = {n: cpu_seconds(p) for n, p in pids.items()}
        time.sleep(args.seconds)
        after = {n: cpu_seconds(p) for n, p in pids.items()}
        print(f"counting for {args.seconds:.0f} s side by side:")
        per_minute = {}
        for n, p in pids.items():
            per_minute[n] = (after[n] - before[n]) * 60 / args.seconds
            m = memory(p)
            print(f"  {n:16} {per_minute[n]:.2f} CPU s per minute   VmRSS {m['VmRSS']:.1f} MB   VmHWM {m['VmHWM']:.1f} MB")
            stop(p)


if __name__ == "__main__":
    main()
