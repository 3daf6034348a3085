#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""How much of the reading a slow disk costs the real program.

Usage: python3 bench/slow_disk.py SHIM PROGRAM... [--delay-ms N] [--seconds S]

SHIM is the slow_sync library of a build with the tests (build/tests/libslow_sync.so
after scripts/test or bench/run).
Each PROGRAM keeps its reading in a fresh file and is started under Xvfb with
openbox, once with an ordinary disk (the baseline) and once with every
fsync()/fdatasync() of that file taking N ms; Start is pressed, and the
reading is compared with a monotonic clock over S seconds, which include the
whole-minute save. Readings are read from the reading label through the
accessibility bus, as bench/accuracy.py does; each run has a D-Bus session of
its own.
"""

import argparse
import os
import subprocess
import sys
import tempfile
import time

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(root, "tests", "e2e"))
sys.path.insert(0, os.path.join(root, "bench"))
from xsession import XSession  # noqa: E402
import a11y  # noqa: E402
from accuracy import next_change  # noqa: E402


def measure(program, shim, delay_ms, seconds):
    with tempfile.TemporaryDirectory() as folder, XSession() as x:
        kept = os.path.join(folder, "Velto.ini")
        a11y.start_accessibility_bus(x)
        env = dict(x.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LD_PRELOAD=os.path.abspath(shim),
                   QUORVEL_SYNC_MATCH=folder + "/*", QUORVEL_SYNC_DELAY_MS=str(delay_ms))
        x.spawn([program, "--keep-reading=" + kept], env=env)
        main_window = x.wait_window("^Quorvel Timer - ", 20)
        label = None
        while label is None:
            label = a11y.find_label("Quorvel Timer", "000000:")
            time.sleep(0.1)
        x.click(main_window, 8 + 24, 8 + 12)   # Start
        r1, t1 = next_change(label)
        time.sleep(seconds)
        r2, t2 = next_change(label)
        return r2 - r1, t2 - t1


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("shim")
    parser.add_argument("programs", nargs="+")
    parser.add_argument("--delay-ms", type=int, default=1000)
    parser.add_argument("--seconds", type=float, default=70)
    parser.add_argument("--one", action="store_true", help=argparse.SUPPRESS)
    args = parser.parse_args()
    if args.one:
        counted, clock = measure(args.programs[0], args.shim, args.delay_ms, args.seconds)
        print(f"{args.programs[0]}: fsync {args.delay_ms} ms: counted {counted:.1f} s of reading in {clock:.3f} s"
              f" of monotonic clock: {(counted - clock) * 1000:+.0f} ms", flush=True)
        return
    for program in args.programs:
        for delay in (0, args.delay_ms):
            subprocess.run(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__), "--one",
                            "--delay-ms", str(delay), "--seconds", str(args.seconds), args.shim, program],
                           check=True, stderr=subprocess.DEVNULL)


if __name__ == "__main__":
    main()
