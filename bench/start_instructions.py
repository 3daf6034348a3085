#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Instructions from exec to a viewable window and to the first drawn frame.

Usage: python3 bench/start_instructions.py BUILD_DIR [OTHER_BUILD_DIR ...]

The bare Qt label and the bare Qt form of the first build and the program of
every build named,
under Xvfb with openbox, each run under callgrind: its instruction count
(every thread) up to the moment map_time sees the window viewable, and in
another run up to the end of its first backing-store flush. Counts hardly
depend on the machine's load, where wall-clock times do; the median of
--runs runs is shown.
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(root, "tests", "e2e"))
from xsession import XSession  # noqa: E402


def total(path):
    with open(path) as f:
        for line in f:
            if line.startswith("summary:") or line.startswith("totals:"):
                return int(line.split()[1])
    raise RuntimeError(f"no total in {path}")


def count(x, map_time, title, program, until):
    """Instructions until the window is viewable ("map") or first drawn ("frame")."""
    with tempfile.TemporaryDirectory() as out:
        callgrind = ["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}/cg.%p"]
        if until == "frame":
            callgrind.append("--dump-after=QBackingStore::flush*")
        run = subprocess.run([map_time, title] + callgrind + [program], env=x.env,
                             capture_output=True, text=True, check=True, timeout=120)
        pid = int(run.stdout.split()[0])
        if until == "map":
            subprocess.run(["callgrind_control", "--dump", str(pid)], env=x.env,
                           capture_output=True, check=True, timeout=60)
        else:
            time.sleep(2)   # the first frame, drawn slowly under valgrind
        os.kill(pid, 15)
        # The program is not our child: map_time started it.
        deadline = time.monotonic() + 60
        while os.path.exists(f"/proc/{pid}") and time.monotonic() < deadline:
            time.sleep(0.1)
        return total(f"{out}/cg.{pid}.1")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("builds", nargs="+")
    parser.add_argument("--runs", type=int, default=3)
    args = parser.parse_args()
    env = dict(os.environ)
    env.pop("DBUS_SESSION_BUS_ADDRESS", None)
    os.environ.clear()
    os.environ.update(env)
    map_time = os.path.join(args.builds[0], "bench", "map_time")
    programs = [("bare label", "Bare label", os.path.join(args.builds[0], "bench", "bare_label")),
                ("bare form", "Bare form", os.path.join(args.builds[0], "bench", "bare_form"))]
    programs += [(b, "Quorvel Timer - ", os.path.join(b, "app", "quorvel-timer")) for b in args.builds]

    with XSession() as x:
        counts = {(n, u): [] for n, _, _ in programs for u in ("map", "frame")}
        for _ in range(args.runs):
            for n, title, program in programs:
                for until in ("map", "frame"):
                    counts[n, until].append(count(x, map_time, title, program, until))
    bare = {u: statistics.median(counts["bare label", u]) for u in ("map", "frame")}
    form = {u: statistics.median(counts["bare form", u]) for u in ("map", "frame")}
    print(f"instructions (millions, median of {args.runs}) to a viewable window / to the first frame"
          " (ratio to the bare label, to the bare form):")
    for n, _, _ in programs:
        m = {u: statistics.median(counts[n, u]) for u in ("map", "frame")}
        print(f"  {n:30} {m['map'] / 1e6:6.1f} ({m['map'] / bare['map']:.2f}x, {m['map'] / form['map']:.2f}x)"
              f"   {m['frame'] / 1e6:6.1f} ({m['frame'] / bare['frame']:.2f}x, {m['frame'] / form['frame']:.2f}x)")


if __name__ == "__main__":
    main()
