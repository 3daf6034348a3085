#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up time, memory and CPU of the real program, beside a bare Qt label
and a bare Qt form (the main window's controls, fonts and sizes, no logic).

Usage: python3 bench/footprint.py BUILD_DIR [OTHER_BUILD_DIR ...] [--runs N] [--seconds S]
           [--language LANG] [--beside LANG]

Under Xvfb with openbox and no assistive technology: for the bare label and
the bare form of the first build and the program of every build named, the time from exec
until its window is viewable (median, min and max of N runs taken in turns,
polled every millisecond by map_time), then, with all counting side by side
for S seconds, CPU seconds per minute and VmRSS/VmHWM at the end. --language
starts every program in that language (LANGUAGE and LANG), e.g. de_DE.UTF-8;
--beside adds the first build's program once more, started in that language.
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


def in_language(env, language):
    return dict(env, LANGUAGE=language.split(".")[0], LANG=language, LC_ALL=language) if language else env


def start(x, map_time, program, title, language=None):
    out = subprocess.run([map_time, title, program],
                         env=in_language(x.env, language), capture_output=True, text=True, check=True,
                         timeout=60).stdout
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


def names_first(builds):
    return builds[0].rstrip("/") if len(builds) > 1 else "quorvel-timer"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("builds", nargs="+")
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--seconds", type=float, default=60)
    parser.add_argument("--language")
    parser.add_argument("--beside")
    args = parser.parse_args()
    env = dict(os.environ)
    env.pop("DBUS_SESSION_BUS_ADDRESS", None)
    env = in_language(env, args.language)
    os.environ.clear()
    os.environ.update(env)
    map_time = os.path.join(args.builds[0], "bench", "map_time")
    programs = {"bare label": (os.path.join(args.builds[0], "bench", "bare_label"), "Bare label"),
                "bare form": (os.path.join(args.builds[0], "bench", "bare_form"), "Bare form")}
    for b in args.builds:
        name = b.rstrip("/") if len(args.builds) > 1 else "quorvel-timer"
        programs[name] = (os.path.join(b, "app", "quorvel-timer"), "Quorvel Timer - ")
    if args.beside:
        programs[f"{names_first(args.builds)} {args.beside}"] = (
            os.path.join(args.builds[0], "app", "quorvel-timer"), "Quorvel Timer - ", args.beside)
    names = list(programs)
    width = max(len(n) for n in names)

    with XSession() as x:
        times = {n: [] for n in names}
        for i in range(args.runs + 1):
            for n in names:
                pid, ms = start(x, map_time, *programs[n])
                stop(pid)
                time.sleep(0.3)
                if i:   # the first round warms the caches
                    times[n].append(ms)
        print(f"start-up to a viewable window, {args.runs} runs (median, min-max, ratio to the bare label"
              " and to the bare form):")
        bare = statistics.median(times["bare label"])
        form = statistics.median(times["bare form"])
        for n in names:
            t = times[n]
            print(f"  {n:{width}} {statistics.median(t):6.1f} ms  ({min(t):.1f}-{max(t):.1f})"
                  f"  {statistics.median(t) / bare:.2f}x  {statistics.median(t) / form:.3f}x")

        pids = {}
        for n in names:
            pids[n] = start(x, map_time, *programs[n])[0]
            if n not in ("bare label", "bare form"):
                window = None
                while window is None:
                    out = x.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(pids[n]),
                                 "--name", "^Quorvel Timer - "]).split()
                    window = int(out[0]) if out else time.sleep(0.1)
                # Each where the window manager put it, so the click lands.
                x.run(["xdotool", "windowactivate", "--sync", str(window)])
                x.click(window, 8 + 24, 8 + 12)   # Start
        time.sleep(2)
        before = {n: cpu_seconds(p) for n, p in pids.items()}
        time.sleep(args.seconds)
        after = {n: cpu_seconds(p) for n, p in pids.items()}
        print(f"counting for {args.seconds:.0f} s side by side:")
        per_minute = {}
        bare = memory(pids["bare label"])
        form = memory(pids["bare form"])
        for n, p in pids.items():
            per_minute[n] = (after[n] - before[n]) * 60 / args.seconds
            m = memory(p)
            print(f"  {n:{width}} {per_minute[n]:.2f} CPU s per minute   VmRSS {m['VmRSS']:.1f} MB"
                  f" ({m['VmRSS'] / bare['VmRSS']:.3f}x the label, {m['VmRSS'] / form['VmRSS']:.3f}x the form)"
                  f"   VmHWM {m['VmHWM']:.1f} MB")
            stop(p)


if __name__ == "__main__":
    main()
