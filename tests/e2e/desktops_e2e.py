# SPDX-License-Identifier: GPL-3.0-or-later
"""The windows that open by themselves (the reminder, the note that a save
failed) under each X11 window manager people run, side by side, each on its
own X server: while the user types into xterm, no key is lost and none
answers them; they are stacked above xterm (as the X server has it), also
after a click on xterm, on the workspace in front of the user and after the
reminder comes back from minimised; over a fullscreen xterm they are seen or
ask for attention; the window manager's own key reaches them and Return then
answers them.

Usage: desktops_e2e.py PROGRAM BELL_LISTENER [WINDOW_MANAGER...]
"""

import os
import re
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import TIMEOUT_SCALE, WINDOW_MANAGERS, Bells, XSession, eventually, wait_for  # noqa: E402
from report import Report  # noqa: E402

APP = "Quorvel Timer"
CHUNK = "keep the team\r"
URGENCY_HINT = 1 << 8
ALL_DESKTOPS = 0xFFFFFFFF

# The key (xdotool's names, pressed while Alt is held) that brings the next
# window forward, and whether repeating it goes on through the windows.
NEXT_WINDOW = {}
# Those that focus each window in turn while Alt is held, reordering their
# list as Alt is let go: the user holds Alt and presses Tab until the window
# has the keyboard (tries of Alt+Tab, Alt+Tab+Tab, ... each reorder the list
# and may never come to it).
FOCUS_WHILE_CYCLING = {"fluxbox"}
# i3 has no such list: its focus keys (Alt+j, k, l and ; in its default
# keys) go from tile to tile, Alt+space between the tiles and the windows
# that float (the notes).
I3_FOCUS = (["alt+semicolon"], ["alt+j"], ["alt+k"], ["alt+l"], ["alt+space"], ["alt+space", "alt+semicolon"],
            ["alt+space", "alt+j"])


class WindowManagerError(Exception):
    """The window manager ended, or another replaced it, during the run."""


def kept_file(path, seconds):
    with open(path, "w") as f:
        f.write(f"[Auto Cycle Time]\nHours= 0\nMinutes= 0\nSeconds= {seconds}\nTenths= 0\n")


def active(x):
    out = x.run(["xdotool", "getactivewindow"]).strip()
    return int(out) if out.isdigit() else None


def cardinal(x, window, name):
    out = x.prop(window, name)
    m = re.search(r"=\s*(\d+)", out)
    return int(m.group(1)) if m else None


def urgent(x, window):
    out = x.run(["xprop", "-id", str(window), "-f", "WM_HINTS", "32x", " $0", "WM_HINTS"])
    value = out.split()[-1] if "0x" in out else "0x0"
    return bool(int(value, 16) & URGENCY_HINT)


def states(x, window):
    return set(re.findall(r"_NET_WM_STATE_(\w+)", x.prop(window, "_NET_WM_STATE")))


def viewable(x, window):
    return "IsViewable" in x.run(["xwininfo", "-id", str(window)])


def parent(x, window):
    m = re.search(r"Parent window id: (0x[0-9a-f]+)", x.run(["xwininfo", "-tree", "-id", str(window)]))
    return int(m.group(1), 16) if m else None


def top_level(x, window):
    """The child of the root that holds the window: its frame, or itself."""
    root = int(re.search(r"Window id: (0x[0-9a-f]+)", x.run(["xwininfo", "-root"])).group(1), 16)
    for _ in range(10):
        up = parent(x, window)
        if up is None or up == root:
            return window
        window = up
    return window


def server_stacking(x):
    """The root's children as the X server stacks them, top first."""
    return [int(w, 16) for w in re.findall(r"^\s+(0x[0-9a-f]+)", x.run(["xwininfo", "-root", "-children"]), re.M)]


def over(x, upper, lower):
    """Whether `upper` is drawn: viewable, and its frame stacked above the
    frame of `lower` by the X server (or beside it, not overlapping, as tiles
    are)."""
    if not viewable(x, upper):
        return False
    order = server_stacking(x)
    a, b = top_level(x, upper), top_level(x, lower)
    if a not in order or b not in order:
        return False
    if order.index(a) < order.index(b):
        return True
    ax, ay, aw, ah = x.placement(upper)
    bx, by, bw, bh = x.placement(lower)
    return ax >= bx + bw or bx >= ax + aw or ay >= by + bh or by >= ay + ah


def describe(x, window):
    """What a failed check shows of a window."""
    if window is None:
        return "no window"
    return (f"0x{window:x}: {'viewable' if viewable(x, window) else 'not viewable'}, "
            f"states {sorted(states(x, window))}, desktop {cardinal(x, window, '_NET_WM_DESKTOP')}, "
            f"urgent {urgent(x, window)}, frame at {server_stacking(x).index(top_level(x, window)) if top_level(x, window) in server_stacking(x) else '?'} "
            f"of the root's children (top first)")


def received(path, expected, start=0):
    """What reached the terminal's cat from `start` on, once it has caught
    up (with CR as the terminal turns it into a line end)."""
    want = expected.replace("\r", "\n")
    got = []

    def caught_up():
        with open(path) as f:
            got[:] = [f.read()[start:]]
        return len(got[0]) >= len(want)

    eventually(caught_up, 5)
    return want, got[0]


def difference(want, got):
    if want == got:
        return f"all {len(want)} kept"
    at = next((i for i, (a, b) in enumerate(zip(want, got)) if a != b), min(len(want), len(got)))
    return (f"{len(got)} of {len(want)} kept, first difference at {at}: typed {want[max(0, at - 15):at + 15]!r}, "
            f"received {got[max(0, at - 15):at + 15]!r}")


class Desk:
    """One window manager's session, and the programs and xterm in it."""

    def __init__(self, x, folder, program, report):
        self.x = x
        self.folder = folder
        self.program = program
        self.check = report.check
        self.wm = x.wm
        self.keeps_above = "_NET_WM_STATE_ABOVE" in x.run(["xprop", "-root", "_NET_SUPPORTED"])

    def start(self, kept, seconds, interval):
        """The program from a kept reading, with this interval, counting;
        returns it and its main window."""
        if seconds is not None:
            kept_file(kept, seconds)
        before = set(self.x.windows(f"^{APP} - "))
        app = self.x.spawn([self.program, f"--keep-reading={kept}"])
        found = []
        wait_for(lambda: found.extend(set(self.x.windows(f"^{APP} - ")) - before) or found, 30, "the main window")
        main = found[0]
        self.give_keyboard(main, "the main window")
        self.x.key("ctrl+a")
        self.x.type(interval)
        self.x.key("Tab", "Tab", "Return")   # Start
        return app, main

    def xterm(self, name):
        out = os.path.join(self.folder, name)
        open(out, "w").close()
        self.x.spawn(["xterm", "-title", name, "-geometry", "160x50+0+0", "-e", "sh", "-c",
                      f"stty -icanon -echo; exec cat > '{out}'"])
        window = self.x.wait_window(f"^{name}$", 30)
        self.give_keyboard(window)
        return window, out

    def give_keyboard(self, window, what="xterm"):
        gone = self.x.wm_gone()
        if gone:
            raise WindowManagerError(gone)
        self.x.give_keyboard(window, what)

    def type_until(self, events, after=2.0, timeout=60):
        """Types CHUNK into whatever has the keyboard until `after` seconds
        past the last of `events` (functions that tell whether it has
        happened); returns what was typed, and whether all happened."""
        typed = ""
        seen = [None] * len(events)
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.x.wm_process.poll() is not None:
                raise WindowManagerError(self.x.wm_gone())
            self.x.type(CHUNK)
            typed += CHUNK
            for i, happened in enumerate(events):
                if seen[i] is None and happened():
                    seen[i] = time.monotonic()
            if all(seen) and time.monotonic() - max(seen) >= after:
                return typed, True
        print(f"      only these happened: {[s is not None for s in seen]}", flush=True)
        return typed, False

    def title(self, window):
        return repr(self.x.run(["xdotool", "getwindowname", str(window)]).strip()) if window else "nothing"

    def reach(self, window, back_to):
        """Brings `window` forward with the window manager's own keys, from
        `back_to` having the keyboard; returns the keys that did, and what
        each try reached."""
        tries = []
        if self.wm == "i3":
            for keys in I3_FOCUS:
                for key in keys:
                    self.x.key(key)
                if eventually(lambda: self.x.focused() == window, 2):
                    return ", ".join(keys), tries
                tries.append(f"{', '.join(keys)}: {self.title(self.x.focused())}")
                self.give_keyboard(back_to)
            return None, tries
        key = NEXT_WINDOW.get(self.wm, "Tab")
        if self.wm in FOCUS_WHILE_CYCLING:
            self.x.run(["xdotool", "keydown", "alt"])
            try:
                for presses in range(1, 9):
                    self.x.run(["xdotool", "key", key])
                    if eventually(lambda: self.x.focused() == window, 2):
                        return f"Alt+{'+'.join([key] * presses)}", tries
                    tries.append(f"{presses}: {self.title(self.x.focused())}")
            finally:
                self.x.run(["xdotool", "keyup", "alt"])
            return None, tries
        for presses in range(1, 6):
            self.x.run(["xdotool", "keydown", "alt"] + ["key", key] * presses + ["keyup", "alt"])
            if eventually(lambda: self.x.focused() == window, 2):
                return f"Alt+{'+'.join([key] * presses)}", tries
            tries.append(f"{presses}: {self.title(self.x.focused())}")
            self.give_keyboard(back_to)
        return None, tries

    def seen_over(self, window, term, what):
        """Checks that `window` is drawn over xterm, on the workspace in
        front of the user, also after a click on xterm."""
        x, check = self.x, self.check
        current = self.current_desktop()
        desktop = cardinal(x, window, "_NET_WM_DESKTOP")
        check(eventually(lambda: over(x, window, term), 3),
              f"{self.wm}: {what} is drawn over xterm: {describe(x, window)}")
        if self.keeps_above:
            check("ABOVE" in states(x, window), f"{self.wm}: {what} is kept above: {describe(x, window)}")
        check(desktop in (ALL_DESKTOPS, current, None),
              f"{self.wm}: {what} is on the workspace in front ({current}): it is on {desktop}")
        tx, ty, tw, th = x.placement(term)
        # A point of xterm that none of the program's windows covers, frames
        # included.
        ours = [x.placement(w) for w in x.windows(f"^({APP}.*|Reminder)$")]

        def covered(px, py):
            return any(wx - 10 <= px < wx + ww + 10 and wy - 40 <= py < wy + wh + 10 for wx, wy, ww, wh in ours)
        spot = next(((px, py) for px in (10, tw // 4, tw // 2, tw - 10) for py in (10, th // 4, th // 2, th - 10)
                     if not covered(tx + px, ty + py)), (10, 10))
        x.click(term, *spot)
        check(eventually(lambda: x.focused() == term, 5),
              f"{self.wm}: a click on xterm at {spot} gives it the keyboard: {describe(x, x.focused())}")
        time.sleep(0.3)
        check(over(x, window, term), f"{self.wm}: {what} stays over xterm after a click on xterm: "
                                      f"{describe(x, window)}")

    def reminders(self, visible=True):
        """The reminders' windows, not the notes (the note that the
        reminder cannot be kept on top bears its title too)."""
        found = self.x.run(["xdotool", "search"] + (["--onlyvisible"] if visible else []) + ["--name", "^Reminder$"])
        return [int(w) for w in found.split() if "DIALOG" not in self.x.prop(int(w), "_NET_WM_WINDOW_TYPE")]

    def root_cardinal(self, name):
        m = re.search(r"=\s*(\d+)", self.x.run(["xprop", "-root", name]))
        return int(m.group(1)) if m else None

    def current_desktop(self):
        return self.root_cardinal("_NET_CURRENT_DESKTOP")


def fill(folder):
    """Takes every free block of the file system."""
    try:
        with open(os.path.join(folder, "filler"), "wb") as f:
            while True:
                f.write(b"\0" * 4096)
                f.flush()
    except OSError:
        pass


def tiny_tmpfs(folder):
    """A file system of 64 KiB mounted on `folder`, or why there is none."""
    if os.geteuid() != 0:
        return "a tmpfs can be mounted by root only"
    os.makedirs(folder)
    done = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=64k,mode=0700", "tmpfs", folder],
                          capture_output=True, text=True)
    return None if done.returncode == 0 else f"mount failed: {done.stderr.strip()}"


def one(wm, program, bell_listener):
    report = Report()
    check = report.check
    figures = {}
    with XSession(wm=wm) as x, tempfile.TemporaryDirectory() as folder:
        desk = Desk(x, folder, program, report)
        bells = Bells(x, bell_listener)
        # Two workspaces at least, for the reminder that comes back while
        # the user is on the second. Asked for only where there are fewer:
        # icewm, its workspaces cut from four to two as it starts, was seen
        # to end on a null read in its own workspace buttons.
        if desk.root_cardinal("_NET_NUMBER_OF_DESKTOPS") in (None, 0, 1):
            x.run(["wmctrl", "-n", "2"])

        # The reminder from 0:50, due 10 s after Start; a meter whose
        # kept file's disk fills, its save failing at 1:00, 13 s after its
        # Start.
        reminding, main = desk.start(os.path.join(folder, "Velto.ini"), 50, "1")
        started = time.monotonic()
        disk = os.path.join(folder, "disk")
        no_disk = tiny_tmpfs(disk)
        saving = None
        try:
            if no_disk:
                print(f"skip  {wm}: the save-failure note: {no_disk}", flush=True)
            else:
                saving, _ = desk.start(os.path.join(disk, "Velto.ini"), 47, "30")
                fill(disk)
            term, out = desk.xterm("editor")
            notes = []
            typed, happened = desk.type_until(
                [lambda: bells.count() >= 1] +
                ([] if saving is None else [lambda: notes.extend(x.windows(f"^{APP}$")) or notes]))
            check(happened, f"{wm}: the reminder{'' if saving is None else ' and the note'} opened while typing")
            want, got = received(out, typed)
            figures["new"] = f"{len(got)}/{len(want)}"
            check(want == got, f"{wm}: keys typed into xterm while they opened: {difference(want, got)}")
            check(x.focused() == term, f"{wm}: xterm keeps the keyboard; it is with "
                                      f"{describe(x, x.focused())}")
            # The bell may come before the window is mapped on a loaded machine.
            reminders = []
            eventually(lambda: reminders.extend(desk.reminders()) or reminders, 5)
            reminder = reminders[0] if reminders else None
            if check(reminder is not None, f"{wm}: the reminder is open"):
                desk.seen_over(reminder, term, "the reminder")
            note = notes[0] if notes else None
            answered = False
            if saving is not None and check(note is not None, f"{wm}: the save-failure note is open"):
                desk.seen_over(note, term, "the note")
                keys, tries = desk.reach(note, term)
                figures["note reached"] = keys
                if check(keys, f"{wm}: the window manager's key reaches the note: it reached {tries}"):
                    x.key("Return")
                    answered = check(eventually(lambda: not x.windows(f"^{APP}$"), 5), f"{wm}: Return then answers it")
                desk.give_keyboard(term)

            # Over a fullscreen xterm: a third meter's reminder, due 6 s
            # after its Start (its bell counted from before its Start, in
            # case xterm became fullscreen only later).
            rung = bells.count()
            over_full, _ = desk.start(os.path.join(folder, "Full.ini"), 54, "1")
            desk.give_keyboard(term)
            x.run(["wmctrl", "-i", "-r", str(term), "-b", "add,fullscreen"])
            check(eventually(lambda: "FULLSCREEN" in states(x, term), 5), f"{wm}: xterm is fullscreen")
            start = os.path.getsize(out)
            typed, happened = desk.type_until([lambda: bells.count() > rung])
            check(happened, f"{wm}: the reminder over fullscreen xterm rang")
            want, got = received(out, typed, start)
            figures["fullscreen"] = f"{len(got)}/{len(want)}"
            check(want == got, f"{wm}: keys typed into fullscreen xterm: {difference(want, got)}")
            check(x.focused() == term, f"{wm}: fullscreen xterm keeps the keyboard; it is with "
                                      f"{describe(x, x.focused())}")
            full = [w for w in desk.reminders(visible=False) if w != reminder]
            if check(full, f"{wm}: the reminder over fullscreen xterm is open"):
                w = full[0]
                drawn = over(x, w, term)
                asks = urgent(x, w) or "DEMANDS_ATTENTION" in states(x, w)
                figures["fullscreen reminder"] = "drawn over it" if drawn else "asks for attention" if asks else "hidden"
                check(drawn or asks, f"{wm}: over fullscreen xterm the reminder is drawn or asks for attention: "
                                     f"{describe(x, w)}")
            over_full.terminate()
            over_full.wait(10)
            x.run(["wmctrl", "-i", "-r", str(term), "-b", "remove,fullscreen"])
            eventually(lambda: "FULLSCREEN" not in states(x, term), 5)

            # Minimised, then the user goes to the second workspace; the next
            # reminder is due 70 s after Start (its bell counted from now).
            rung = bells.count()
            if reminder is not None:
                x.run(["xdotool", "windowminimize", "--sync", str(reminder)])
                minimised = eventually(lambda: "HIDDEN" in states(x, reminder) or not viewable(x, reminder), 3)
                figures["minimised"] = minimised
                if not minimised:
                    print(f"note  {wm}: does not minimise the reminder: {describe(x, reminder)}", flush=True)
                x.run(["xdotool", "set_desktop_for_window", str(term), "1"])
                x.run(["xdotool", "set_desktop", "1"])
                eventually(lambda: desk.current_desktop() in (1, None), 3)
                desk.give_keyboard(term)
                time.sleep(max(0, started + 66 - time.monotonic()))
                start = os.path.getsize(out)
                typed, happened = desk.type_until([lambda: bells.count() > rung])
                check(happened, f"{wm}: the next reminder rang while typing")
                want, got = received(out, typed, start)
                figures["restored"] = f"{len(got)}/{len(want)}"
                check(want == got, f"{wm}: keys typed while the reminder came back: {difference(want, got)}")
                check(x.focused() == term, f"{wm}: xterm keeps the keyboard; it is with "
                                          f"{describe(x, x.focused())}")
                back = []
                eventually(lambda: back.extend(desk.reminders()) or back, 5)
                if check(back, f"{wm}: the reminder is back"):
                    desk.seen_over(back[0], term, "the reminder come back")
                    keys, tries = desk.reach(back[0], term)
                    figures["reminder reached"] = keys
                    if check(keys, f"{wm}: the window manager's key reaches the reminder: it reached {tries}"):
                        x.key("Return")
                        check(eventually(lambda: not desk.reminders(), 5), f"{wm}: Return then presses OK")
                if answered:
                    check(not x.windows(f"^{APP}$"), f"{wm}: a failure told is not told again")
            check(reminding.poll() is None, f"{wm}: the program runs on")
            # Without it every check after its end fails for no fault of the
            # program's; this names the cause.
            gone = x.wm_gone()
            check(gone is None, f"{wm}: the window manager runs on: {gone or 'it does'}")
        finally:
            for p in (reminding, saving):
                if p is not None and p.poll() is None:
                    p.terminate()
                    p.wait(10)
            if not no_disk:
                subprocess.run(["umount", "-l", disk], check=False)
            gone = x.wm_gone()
            if gone:
                print(f"gone  {wm}: {gone}", flush=True)
    print(f"figures {wm}: {figures}", flush=True)
    return report.close()


def not_ok(wm, out):
    """A run's failed checks (they name the window manager), and the error
    that ended it if one did."""
    lines = [line.removeprefix("FAIL").strip() for line in out.splitlines() if line.startswith("FAIL")]
    ended = [f"{wm}: {line}" for line in out.splitlines() if re.match(r"\w+(Error|Exception|Expired)\b", line)]
    return lines + ended[-1:]


def runs_of(wms, program, bell_listener, deadline):
    """Each window manager's run in a process of its own, side by side:
    {wm: (exit code, output)}, ended at `deadline` (time.monotonic())."""
    runs = {wm: subprocess.Popen([sys.executable, __file__, program, bell_listener, wm], stdout=subprocess.PIPE,
                                 stderr=subprocess.STDOUT, text=True) for wm in wms}
    outs = {}
    for wm, run in runs.items():
        try:
            out, _ = run.communicate(timeout=max(1, deadline - time.monotonic()))
        except subprocess.TimeoutExpired:
            run.terminate()   # it ends its X session on the way
            try:
                out, _ = run.communicate(timeout=20)
            except subprocess.TimeoutExpired:
                run.kill()
                out, _ = run.communicate()
            out += f"\nTimeoutExpired: {wm}'s run did not end in time\n"
        outs[wm] = (run.returncode, out)
    return outs


def main(program, bell_listener, wms):
    if len(wms) == 1:
        # Ended from outside, it still ends what it started.
        signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
        return one(wms[0], program, bell_listener)
    # Side by side, each in a process of its own; the passed ones in a line
    # each, the failed ones whole, then every failed check again, so that a
    # log cut short at either end still shows them.
    began = time.monotonic()
    outs = runs_of(wms, program, bell_listener, began + 240 * TIMEOUT_SCALE)   # within ctest's 300 s
    # A run whose window manager ended (or was replaced) on the way tells
    # nothing of the program after that: it is run again, once, if there is
    # time, and said so. A window manager that the program's windows make
    # end would end again.
    again = [wm for wm, (rc, out) in outs.items() if rc != 0 and re.search(r"^gone  ", out, re.M)]
    repeated = []
    if again and time.monotonic() - began < 120 * TIMEOUT_SCALE:
        for wm in again:
            said = re.findall(r"^gone  .*$", outs[wm][1], re.M)[-1]
            repeated.append(f"note  {said.removeprefix('gone  ')}; its run was repeated")
        outs.update(runs_of(again, program, bell_listener, began + 280 * TIMEOUT_SCALE))
    failed = [wm for wm, (rc, _) in outs.items() if rc != 0]
    print(f"desktops_e2e: failed under {', '.join(failed)} (each failed check is listed at the end)" if failed
          else "desktops_e2e: passed under all", flush=True)
    for line in repeated:
        print(line, flush=True)
    for wm, (rc, out) in outs.items():
        if rc == 0:
            kept = [line for line in out.splitlines() if re.match(r"(skip|note|figures) ", line)]
            total = re.findall(r"^\d+ passed, \d+ failed$", out, re.M)
            print(f"===== {wm}: {total[-1] if total else 'passed'}\n" + "\n".join(kept), flush=True)
    for wm in failed:
        print(f"===== {wm}: FAILED\n{outs[wm][1]}", flush=True)
    if failed:
        print("===== not ok:")
        for wm in failed:
            for line in not_ok(wm, outs[wm][1]) or [f"{wm}: exit code {outs[wm][0]}"]:
                print(f"not ok {line}")
    print(f"failed under: {', '.join(failed) or 'none'}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3:] or list(WINDOW_MANAGERS)))
