# SPDX-License-Identifier: GPL-3.0-or-later
"""A private X server with a window manager, and small helpers around xdotool."""

import os
import re
import select
import signal
import struct
import subprocess
import tempfile
import time

# Every wait allows this many times its normal time: a sanitizer build runs
# several times slower, and the test command runs suites side by side.
TIMEOUT_SCALE = float(os.environ.get("E2E_TIMEOUT_SCALE", "1"))


class Processes:
    """Processes started into `env`, ended together, last first."""

    def __init__(self):
        self.procs = []
        self.env = dict(os.environ)

    def spawn(self, argv, **kw):
        kw.setdefault("stdout", subprocess.DEVNULL)
        kw.setdefault("stderr", subprocess.DEVNULL)
        p = subprocess.Popen(argv, env=kw.pop("env", self.env), **kw)
        self.procs.append(p)
        return p

    def stop(self):
        for p in reversed(self.procs):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()   # gone (and reaped) before whatever waits for it


# The window managers an X session may run: how each is started in a home
# folder of its own, and the key that brings the next window forward
# (xdotool's names) where it is not Alt+Tab.
WINDOW_MANAGERS = ("openbox", "xfwm4", "metacity", "fluxbox", "icewm", "kwin_x11", "mutter", "i3")

# i3's own configuration otherwise starts a wizard; the keys are the default
# configuration's, with Alt as the modifier.
I3_CONFIG = """font pango:monospace 8
focus_follows_mouse no
bindsym Mod1+j focus left
bindsym Mod1+k focus down
bindsym Mod1+l focus up
bindsym Mod1+semicolon focus right
bindsym Mod1+space focus mode_toggle
bindsym Mod1+f fullscreen toggle
"""


class XSession(Processes):
    """Xvfb on a free display number (chosen by the server itself) with a
    window manager: openbox unless told. Any other one gets a session bus of
    its own (what it starts through D-Bus must reach this display) and a
    home folder of its own."""

    def __init__(self, size="1024x768x24", wm="openbox"):
        super().__init__()
        self.size = size
        self.wm = wm
        self.display = None
        self.home = None

    def __enter__(self):
        try:
            return self.start()
        except BaseException:
            self.stop()
            raise

    def start(self):
        read_fd, write_fd = os.pipe()
        # -noreset: by default the server resets as its last client leaves,
        # and a client connecting meanwhile is refused ("cannot open
        # display"); before the window manager is up, the polls for it are
        # such clients (seen on a loaded machine).
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", self.size, "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.procs.append(xvfb)
        os.close(write_fd)
        with os.fdopen(read_fd) as f:
            number = f.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        self.display = ":" + number
        self.env = dict(os.environ, DISPLAY=self.display)
        self.env.pop("QT_QPA_PLATFORM", None)
        self.env.pop("WAYLAND_DISPLAY", None)
        if self.wm == "openbox":
            # Without the iconify animation: while it runs, the window is drawn
            # elsewhere and clicks meant for it are lost.
            self.config = tempfile.NamedTemporaryFile("w", suffix=".xml")
            with open("/etc/xdg/openbox/rc.xml") as default:
                self.config.write(default.read().replace("<animateIconify>yes</animateIconify>",
                                                         "<animateIconify>no</animateIconify>"))
            self.config.flush()
            self.wm_process = self.spawn(["openbox", "--sm-disable", "--config-file", self.config.name])
        else:
            self.start_other_wm()
        try:
            wait_for(lambda: "_NET_SUPPORTING_WM_CHECK" in self.run(["xprop", "-root"]), 30, self.wm)
        except AssertionError:
            if self.home:
                self.wm_log.flush()
                with open(self.wm_log.name) as log:
                    print(f"{self.wm} did not start; it wrote:\n{log.read()[-3000:]}", flush=True)
            raise
        self.wm_name = self.supporting_wm()
        return self

    def supporting_wm(self):
        """The name the running window manager gives itself, as clients find it."""
        out = self.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"])
        check = out.split("#")[-1].strip() if "#" in out else ""
        return self.run(["xprop", "-id", check, "_NET_WM_NAME"]).split("=", 1)[-1].strip() if check else ""

    def start_other_wm(self):
        self.home_folder = tempfile.TemporaryDirectory(prefix=f"{self.wm}-home-")
        self.home = self.home_folder.name
        self.env.update(HOME=self.home, XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
                        XDG_CACHE_HOME=os.path.join(self.home, ".cache"),
                        XDG_DATA_HOME=os.path.join(self.home, ".local", "share"),
                        XDG_RUNTIME_DIR=self.home, GSETTINGS_BACKEND="memory")
        for folder in (".config", ".cache", ".local/share"):
            os.makedirs(os.path.join(self.home, folder), exist_ok=True)
        # The bus, with this display in its environment for what it starts
        # (xfwm4's settings, KWin's global shortcuts).
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1", "--nopidfile"],
                               env=self.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.procs.insert(1, bus)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
        if self.wm == "xfwm4":
            argv = ["xfwm4", "--compositor=off", "--sm-client-disable"]
        elif self.wm == "metacity":
            argv = ["metacity", "--sm-disable", "--no-composite"]
        elif self.wm == "fluxbox":
            # Without a wallpaper: fluxbox would run fbsetbg, which finds no
            # program to set one and says so in an xmessage window, at a
            # moment of its own, that takes the keyboard and joins Alt+Tab.
            os.makedirs(os.path.join(self.home, ".fluxbox"))
            with open(os.path.join(self.home, ".fluxbox", "overlay"), "w") as f:
                f.write("background: unset\n")
            argv = ["fluxbox"]
        elif self.wm == "icewm":
            argv = ["icewm"]
        elif self.wm == "kwin_x11":
            argv = ["kwin_x11", "--replace"]
            self.env["QT_QPA_PLATFORM"] = "xcb"
        elif self.wm == "mutter":
            argv = ["mutter", "--x11", "--sm-disable", "--replace"]
        elif self.wm == "i3":
            config = os.path.join(self.home, "i3.config")
            with open(config, "w") as f:
                f.write(I3_CONFIG)
            argv = ["i3", "-c", config]
        else:
            raise ValueError(f"unknown window manager {self.wm}")
        self.wm_log = open(os.path.join(self.home, "wm.log"), "w")
        # Without GTK's accessibility bridge (xfwm4, metacity, mutter): it
        # would start the accessibility bus on this session bus and wait for
        # it, up to D-Bus's 25 s on a loaded machine, before managing a window.
        self.wm_process = self.spawn(argv, stdout=self.wm_log, stderr=subprocess.STDOUT,
                                     env=dict(self.env, NO_AT_BRIDGE="1"))
        self.env.pop("QT_QPA_PLATFORM", None)

    def __exit__(self, *exc):
        self.stop()
        if self.home:
            self.home_folder.cleanup()
        return False

    def wm_gone(self):
        """None while the window manager runs; else how it ended and the end
        of what it wrote."""
        code = self.wm_process.poll()
        if code is None:
            now = self.supporting_wm()
            return None if now == self.wm_name else f"{self.wm} runs, but clients find {now or 'none'}"
        said = ""
        if self.home:
            self.wm_log.flush()
            with open(self.wm_log.name, errors="replace") as log:
                said = log.read()[-2000:]
        # A crash shows as the signal (a window manager's fault of its own,
        # e.g. icewm's SIGSEGV), the kernel's log having the rest.
        how = f"was killed by {signal.Signals(-code).name}" if code < 0 else f"ended with {code}"
        return f"{self.wm} {how}" + (f"; it wrote:\n{said}" if said else "")

    def run(self, argv):
        return subprocess.run(argv, env=self.env, capture_output=True, text=True, check=False).stdout

    def windows(self, name):
        """Visible windows whose title matches `name` (a regular expression)."""
        out = self.run(["xdotool", "search", "--onlyvisible", "--name", name])
        return [int(w) for w in out.split()]

    def wait_window(self, name, timeout):
        found = []
        wait_for(lambda: found.extend(self.windows(name)) or found, timeout, f"window {name!r}")
        return found[0]

    def focused(self):
        """The window that has the X server's keyboard focus (its client window
        for a frame), as xdotool finds it."""
        out = self.run(["xdotool", "getwindowfocus", "-f"]).strip()
        return int(out) if out.isdigit() else None

    def give_keyboard(self, window, what):
        # A window manager busy on a loaded machine may pass over the
        # activation; the user would click again.
        self.run(["xdotool", "windowactivate", "--sync", str(window)])
        if not eventually(lambda: self.focused() == window, 5):
            self.run(["xdotool", "windowactivate", "--sync", str(window)])
            self.run(["xdotool", "windowfocus", "--sync", str(window)])
        wait_for(lambda: self.focused() == window, 10, f"{what} to have the keyboard")

    def prop(self, window, name):
        return self.run(["xprop", "-id", str(window), name])

    def stacking(self):
        out = self.run(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"])
        return [int(w, 16) for w in out.split("#", 1)[1].replace(",", " ").split()] if "#" in out else []

    def above(self, upper, lower):
        """Whether both windows are managed and `upper` is stacked above `lower`."""
        order = self.stacking()
        return upper in order and lower in order and order.index(upper) > order.index(lower)

    def click(self, window, x, y):
        self.run(["xdotool", "mousemove", "--window", str(window), str(x), str(y), "click", "1"])

    def key(self, *keys):
        self.run(["xdotool", "key", "--clearmodifiers", *keys])

    def type(self, text):
        self.run(["xdotool", "type", "--delay", "20", text])

    def frame_allows(self, window):
        """The window manager's _NET_WM_ALLOWED_ACTIONS for the window, without the prefix."""
        out = self.prop(window, "_NET_WM_ALLOWED_ACTIONS")
        return {a.strip().removeprefix("_NET_WM_ACTION_") for a in out.split("=", 1)[-1].split(",")} if "=" in out else set()

    def placement(self, window):
        """Where the window's client area is on the screen and how large: (x, y, width, height)."""
        out = self.run(["xwininfo", "-id", str(window)])
        fields = dict(re.findall(r"^\s*(Absolute upper-left [XY]|Width|Height):\s*(-?\d+)", out, re.M))
        return tuple(int(fields.get(k, -1)) for k in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))

    def double_click_title(self, window):
        """A double click in the middle of the title bar that the window manager draws above the window."""
        out = self.prop(window, "_NET_FRAME_EXTENTS")
        extents = [int(v) for v in re.findall(r"\d+", out.split("=", 1)[-1])] if "=" in out else []
        top = extents[2] if len(extents) == 4 else 0
        left, upper, width, _ = self.placement(window)
        self.run(["xdotool", "mousemove", str(left + width // 2), str(upper - max(top // 2, 1)),
                  "click", "--repeat", "2", "--delay", "80", "1"])

    def screenshot(self, path, window="root"):
        self.run(["import", "-silent", "-window", str(window), path])

    def capture(self, window):
        """The window's pixels as rows of grey levels, through xwd."""
        data = subprocess.run(["xwd", "-silent", "-id", str(window)], env=self.env, capture_output=True,
                              check=True).stdout
        header = struct.unpack(">25I", data[:100])
        header_size, width, height = header[0], header[4], header[5]
        byte_order, bits_per_pixel, bytes_per_line, ncolors = header[7], header[11], header[12], header[19]
        assert bits_per_pixel == 32, f"{bits_per_pixel} bits per pixel"
        pixels = data[header_size + 12 * ncolors:]
        rows = []
        for y in range(height):
            row = pixels[y * bytes_per_line:y * bytes_per_line + 4 * width]
            values = struct.unpack(("<" if byte_order == 0 else ">") + f"{width}I", row)
            rows.append([((v >> 16 & 255) + (v >> 8 & 255) + (v & 255)) // 3 for v in values])
        return rows


class Bells:
    """The X bells that bell_listener reports, counted once for each time."""

    def __init__(self, x, listener):
        self.proc = x.spawn([listener], stdout=subprocess.PIPE)
        wait_for(lambda: select.select([self.proc.stdout], [], [], 0)[0], 10, "the bell listener")
        if os.read(self.proc.stdout.fileno(), 6) != b"ready\n":
            raise AssertionError("the bell listener did not start")
        self.times = set()
        self.pending = b""

    def count(self):
        while select.select([self.proc.stdout], [], [], 0)[0]:
            chunk = os.read(self.proc.stdout.fileno(), 4096)
            if not chunk:
                break
            *lines, self.pending = (self.pending + chunk).split(b"\n")
            self.times.update(line.split()[1] for line in lines if line.startswith(b"bell "))
        return len(self.times)

    def close(self):
        self.proc.terminate()


def fixed_frame(x, window):
    """Whether the window manager lets the window be maximised or resized,
    and whether a double click on its title bar changes it: (what the window
    manager allows it, whether it stayed as it was, what was seen)."""
    wait_for(lambda: x.frame_allows(window) and "=" in x.prop(window, "_NET_FRAME_EXTENTS"), 10,
             "the window manager to frame the window")
    allowed = x.frame_allows(window)
    before = x.placement(window)
    x.double_click_title(window)
    changed = eventually(lambda: x.placement(window) != before
                         or "_NET_WM_STATE_MAXIMIZED" in x.prop(window, "_NET_WM_STATE"), 2)
    after = x.placement(window)
    return allowed, not changed, f"{before} -> {after}, {x.prop(window, '_NET_WM_STATE').strip()}"


def eventually(condition, timeout, poll=0.02):
    """Whether `condition` comes to hold within `timeout` seconds (scaled)."""
    deadline = time.monotonic() + timeout * TIMEOUT_SCALE
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(poll)
    return False


def wait_for(condition, timeout, what, poll=0.02):
    """Polls `condition` until it holds, for `timeout` seconds (scaled);
    raises AssertionError if it does not."""
    if not eventually(condition, timeout, poll):
        raise AssertionError(f"timed out waiting for {what}")
