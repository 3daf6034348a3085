#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""How often the program wakes up, stopped, counting and minimised, beside a
bare Qt label that redraws a count ten times a second and a bare Qt form (the
main window's controls, no logic) that redraws its reading as often.

Usage: python3 bench/wakeups.py BUILD_DIR [OTHER_BUILD_DIR ...] [--seconds S]
           [--minimised-seconds M] [--nothing-kept] [--accessibility]
           [--screen-reader] [--wine ZIP ...]

Under Xvfb with openbox, the program of every build named (each keeping its
reading in a file of its own, so that its saver thread runs) and the bare
label and form of the first build run side by side, all at once, through
these states:

  stopped       started, never counting
  counting      after Start, shown
  minimised     counting, minimised (the bare label minimised too)
  paused        shown again, then Pause

A wake-up is a context switch of any of the process's threads, voluntary or
not, as /proc/PID/task/*/status counts them; each state is measured for S
seconds (M while minimised, long enough to hold whole-minute saves) after
two seconds to settle. The figures are per second, with the threads that
woke named below them.

--nothing-kept adds the first build's program once more, keeping nothing.
--accessibility starts an accessibility bus first, as a desktop with a screen
reader has, so that Qt's accessibility bridge is connected; --screen-reader
also registers an AT-SPI client for the events a screen reader listens to (a
name, a text, a state changed), as Orca does, so that Qt sends them; the
events it receives are counted for each program. --wine adds the
Windows build of that zip (scripts/windows makes one in build-windows/; may be
given again for another build) and a plain Win32 window that redraws ten
times a second, each in a Wine prefix of its own; the wineserver of each
prefix is measured beside its program.
"""

import argparse
import collections
import glob
import os
import subprocess
import sys
import tempfile
import time

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(root, "tests", "e2e"))
from xsession import XSession  # noqa: E402

PROGRAM_TITLE = "^Quorvel Timer - "
# Start and Pause, within the main window's client area.
START = (8 + 24, 8 + 12)
PAUSE = (8 + 24, 64 + 12)
STATES = ("stopped", "counting", "minimised", "paused")


def switches(pid):
    """Context switches so far, by thread: {tid: (name, count, voluntary)}."""
    result = {}
    try:
        tids = os.listdir(f"/proc/{pid}/task")
    except OSError:
        return result
    for tid in tids:
        try:
            with open(f"/proc/{pid}/task/{tid}/comm") as f:
                name = f.read().strip()
            count = voluntary = 0
            with open(f"/proc/{pid}/task/{tid}/status") as f:
                for line in f:
                    if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                        count += int(line.split()[1])
                    if line.startswith("voluntary_ctxt_switches"):
                        voluntary = int(line.split()[1])
            result[tid] = (name, count, voluntary)
        except OSError:
            pass
    return result


class Subject:
    """One program measured: its processes, and its window where it has one
    that the states act on."""

    def __init__(self, name, proc, counts_states=True, extra=None):
        self.name = name
        self.proc = proc
        self.counts_states = counts_states   # has Start and Pause
        self.extra = extra or (lambda: [])   # other processes counted with it
        self.window = None

    def pids(self):
        return [self.proc.pid] + self.extra()


def find_window(x, pid, title, timeout=60):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        out = x.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(pid), "--name", title])
        if out.split():
            return int(out.split()[0])
        time.sleep(0.1)
    raise RuntimeError(f"no window {title!r} of process {pid}")


def measure(subjects, seconds):
    """Wake-ups per second of each subject over `seconds`, with its threads'."""
    before = {s.name: {p: switches(p) for p in s.pids()} for s in subjects}
    time.sleep(seconds)
    after = {s.name: {p: switches(p) for p in s.pids()} for s in subjects}
    result = {}
    for s in subjects:
        threads = collections.Counter()
        voluntary = 0
        for pid, now in after[s.name].items():
            then = before[s.name].get(pid, {})
            for tid, (name, count, slept) in now.items():
                _, count_then, slept_then = then.get(tid, (name, 0, 0))
                threads[name] += count - count_then
                voluntary += slept - slept_then
        # Threads that slept throughout are named too.
        result[s.name] = (sum(threads.values()) / seconds,
                          {n: c / seconds for n, c in threads.most_common()}, voluntary / seconds)
    return result


def wine_subjects(x, tmp, zips):
    sys.path.insert(0, os.path.join(root, "tests", "windows"))
    sys.path.insert(0, os.path.join(root, "bench"))
    import zipfile
    from wine_session import Prefix  # noqa: E402
    from wine_footprint import command, plain_window_zip, prefix_processes  # noqa: E402

    subjects, prefixes = [], []
    programs = [(f"Wine, {path if len(zips) > 1 else 'Quorvel Timer'}", path, "quorvel-timer.exe", PROGRAM_TITLE)
                for path in zips]
    programs.append(("Wine, plain Win32 window", plain_window_zip(tmp), "win32_window.exe", "^Plain Win32 window"))
    for index, (name, path, exe, title) in enumerate(programs):
        folder = os.path.join(tmp, f"wine-program-{index}")
        with zipfile.ZipFile(path) as z:
            z.extractall(folder)
        program = glob.glob(os.path.join(folder, "**", exe), recursive=True)[0]
        prefix_path = os.path.join(tmp, f"wine-prefix-{index}")
        prefix = Prefix(x, prefix_path)
        prefixes.append(prefix)
        proc = prefix.spawn([program])
        program_subject = Subject(name, proc, counts_states=exe == "quorvel-timer.exe")
        program_subject.window = find_window(x, proc.pid, title)
        # The prefix's wineserver on a line of its own, found by name: the
        # one Prefix starts may have lost the race to one Wine started itself.
        server_subject = Subject(name + ", its wineserver", proc, counts_states=False)
        server_subject.pids = lambda p=prefix_path: [q for q in prefix_processes(p)
                                                     if command(q).startswith("wineserver")]
        subjects += [program_subject, server_subject]
    return subjects, prefixes


class ScreenReaderEvents:
    """What an AT-SPI client registered as a screen reader receives, by the
    process that sent it; its GLib main loop runs on a thread of its own."""

    KINDS = ("object:property-change:accessible-name", "object:text-changed", "object:state-changed",
             "object:children-changed", "window:activate", "focus:")

    def __init__(self, pyatspi):
        import threading
        from gi.repository import GLib
        self.lock = threading.Lock()
        self.pids = collections.Counter()
        self.pyatspi = pyatspi
        for kind in self.KINDS:
            pyatspi.Registry.registerEventListener(self.received, kind)
        self.loop = GLib.MainLoop()
        threading.Thread(target=self.loop.run, daemon=True).start()

    def received(self, event):
        try:
            pid = event.host_application.get_process_id()
        except Exception:  # noqa: BLE001 (gone meanwhile)
            pid = None
        with self.lock:
            self.pids[pid] += 1

    def clear(self):
        with self.lock:
            self.pids.clear()

    def by_program(self, subjects):
        with self.lock:
            return {s.name: self.pids[s.proc.pid] for s in subjects if s.proc.pid in self.pids}


def listen_as_screen_reader(pyatspi):
    return ScreenReaderEvents(pyatspi)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("builds", nargs="+")
    parser.add_argument("--seconds", type=float, default=20)
    parser.add_argument("--minimised-seconds", type=float, default=130)
    parser.add_argument("--accessibility", action="store_true")
    parser.add_argument("--screen-reader", action="store_true")
    parser.add_argument("--nothing-kept", action="store_true")
    parser.add_argument("--wine", action="append", default=[], metavar="ZIP")
    args = parser.parse_args()
    args.accessibility = args.accessibility or args.screen_reader
    env = dict(os.environ)
    env.pop("DBUS_SESSION_BUS_ADDRESS", None)
    if args.accessibility and "DBUS_SESSION_BUS_ADDRESS" in os.environ:
        env["DBUS_SESSION_BUS_ADDRESS"] = os.environ["DBUS_SESSION_BUS_ADDRESS"]
    elif args.accessibility:
        sys.exit("--accessibility needs a session bus: run under dbus-run-session")
    os.environ.clear()
    os.environ.update(env)

    with tempfile.TemporaryDirectory(prefix="quorvel-wakeups-") as tmp, XSession() as x:
        prefixes = []
        subjects = []
        try:
            program_env = dict(x.env)
            events = None
            if args.accessibility:
                import a11y
                a11y.start_accessibility_bus(x)
                program_env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
                if args.screen_reader:
                    events = listen_as_screen_reader(a11y.pyatspi)
            bare = x.spawn([os.path.join(args.builds[0], "bench", "bare_label")], env=program_env)
            subjects.append(Subject("bare label", bare, counts_states=False))
            subjects[-1].window = find_window(x, bare.pid, "^Bare label")
            form = x.spawn([os.path.join(args.builds[0], "bench", "bare_form")], env=program_env)
            subjects.append(Subject("bare form", form, counts_states=False))
            subjects[-1].window = find_window(x, form.pid, "^Bare form")
            programs = [(build.rstrip("/") if len(args.builds) > 1 else "Quorvel Timer", build, True)
                        for build in args.builds]
            if args.nothing_kept:
                programs.append((programs[0][0] + ", nothing kept", args.builds[0], False))
            for i, (name, build, keeps) in enumerate(programs):
                kept = [f"--keep-reading={os.path.join(tmp, f'kept-{i}.ini')}"] if keeps else []
                proc = x.spawn([os.path.join(build, "app", "quorvel-timer"), *kept], env=program_env)
                subjects.append(Subject(name, proc))
                subjects[-1].window = find_window(x, proc.pid, PROGRAM_TITLE)
            if args.wine:
                more, prefixes = wine_subjects(x, tmp, args.wine)
                subjects += more
            programs = [s for s in subjects if s.counts_states]
            shown = [s for s in subjects if s.window]
            # Side by side, so that a click meant for one lands on it; once
            # the window manager has framed them and the program has centred
            # its window in the frame.
            time.sleep(1)
            for i, s in enumerate(shown):
                x.run(["xdotool", "windowmove", "--sync", str(s.window), str(340 * (i % 3)), str(290 * (i // 3))])

            results = {}
            screen_reader = {}
            for state in STATES:
                if state == "counting":
                    for s in programs:
                        x.click(s.window, *START)
                elif state == "minimised":
                    for s in shown:
                        x.run(["xdotool", "windowminimize", "--sync", str(s.window)])
                elif state == "paused":
                    for s in shown:
                        x.run(["xdotool", "windowactivate", "--sync", str(s.window)])
                    time.sleep(0.5)
                    for s in programs:
                        x.click(s.window, *PAUSE)
                # Where the focus is in a text box, its cursor blinks for the
                # first ten seconds.
                time.sleep(12 if state in ("stopped", "paused") else 2)
                if events is not None:
                    events.clear()
                results[state] = measure(subjects, args.minimised_seconds if state == "minimised" else args.seconds)
                if events is not None:
                    screen_reader[state] = events.by_program(subjects)
                print(f"measured: {state}", file=sys.stderr, flush=True)
        finally:
            for s in subjects:
                if s.proc.poll() is None:
                    s.proc.terminate()
            for p in prefixes:
                p.close()

    names = [s.name for s in subjects]
    width = max(len(n) for n in names)
    print(f"wake-ups per second (every thread's context switches; {args.seconds:.0f} s per state,"
          f" {args.minimised_seconds:.0f} s minimised{', accessibility bus' if args.accessibility else ''}):")
    print(f"  {'':{width}}" + "".join(f" {state:>10}" for state in STATES))
    for n in names:
        print(f"  {n:{width}}" + "".join(f" {results[state][n][0]:10.2f}" for state in STATES))
    print("of which voluntary (the process went to sleep; the rest, taken from it by the"
          " scheduler, grow with the machine's load):")
    for n in names:
        print(f"  {n:{width}}" + "".join(f" {results[state][n][2]:10.2f}" for state in STATES))
    if screen_reader:
        print("events the screen reader's client received, per second:")
        for n in names:
            if any(n in screen_reader[state] for state in STATES):
                print(f"  {n:{width}}" + "".join(f" {screen_reader[state].get(n, 0) / (args.minimised_seconds if state == 'minimised' else args.seconds):10.2f}" for state in STATES))
    print("by thread:")
    for n in names:
        for state in STATES:
            threads = ", ".join(f"{t} {r:.2f}" for t, r in results[state][n][1].items())
            print(f"  {n}, {state}: {threads or 'none'}")


if __name__ == "__main__":
    main()
