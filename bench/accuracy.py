#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""How far the real program's reading drifts from a monotonic clock.

Usage: dbus-run-session -- python3 bench/accuracy.py PROGRAM [--minutes N] [--load]

Starts the program under Xvfb with openbox, presses Start, and times two
changes of the reading, one soon after Start and one after N minutes, by
polling the reading label through the accessibility bus. The drift is the
difference between the readings' difference and the clock's. With --load,
every core is kept busy (one spinning process per core) for the whole run.
"""

import argparse
import multiprocessing
import os
import sys
import time

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(root, "tests", "e2e"))
from xsession import XSession  # noqa: E402
import a11y  # noqa: E402


def seconds(text):
    hours, minutes, rest = text.split(":")
    return int(hours) * 3600 + int(minutes) * 60 + float(rest)


def next_change(label):
    """Polls until the reading changes; returns (its new value, the time it was seen)."""
    first = label.name
    while True:
        now = label.name
        if now != first:
            return seconds(now), time.monotonic()


def spin():
    while True:
        pass


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--minutes", type=float, default=5)
    parser.add_argument("--load", action="store_true")
    args = parser.parse_args()

    spinners = []
    with XSession() as x:
        a11y.start_accessibility_bus(x)
        x.spawn([args.program], env=dict(x.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
        main_window = x.wait_window("^Quorvel Timer - ", 20)
        label = None
        while label is None:
            label = a11y.find_label("Quorvel Timer", "000000:")
            time.sleep(0.1)
        if args.load:
            spinners = [multiprocessing.Process(target=spin, daemon=True) for _ in range(os.cpu_count())]
            for s in spinners:
                s.start()
        x.click(main_window, 8 + 24, 8 + 12)   # Start
        time.sleep(2)
        r1, t1 = next_change(label)
        time.sleep(args.minutes * 60)
        r2, t2 = next_change(label)
        for s in spinners:
            s.terminate()
        drift = (r2 - r1) - (t2 - t1)
        print(f"counted {r2 - r1:.1f} s of reading in {t2 - t1:.3f} s of monotonic clock"
              f"{' with every core busy' if args.load else ''}: drift {drift * 1000:+.0f} ms")


if __name__ == "__main__":
    main()
