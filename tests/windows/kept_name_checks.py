# SPDX-License-Identifier: GPL-3.0-or-later
"""The zip's program given --keep-reading names that cannot be a file on
Windows: each is refused at the start in a sentence of the program's own,
and nothing is made for it; a folder where the lock file goes is named as
what is in the way."""

import glob
import os
import sys
import zipfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from xsession import eventually  # noqa: E402
from wine_session import copied_text, exit_code, exited, Prefix, press, until  # noqa: E402

# The name given, and what the box at the start says of it.
REFUSED = ((r"C:\tmp\NUL:", 'Windows takes "NUL:" for the device NUL, not a file.'),
           (r"C:\tmp\x.ini:stream", 'it names the stream "stream" inside the file "x.ini", not a file of its own.'),
           ("C:\\tmp\\there\\", 'it ends in "\\", so it names a folder, not a file.'),
           (r"C:\tmp\a?b.ini", 'its path holds "?", which Windows does not allow in the name of a file'))
# Qt's or the system's words, which the user was told before.
NOT_OURS = ("QSaveFile", "Access denied", "Remove what is in its place")


def listing(folder):
    return sorted(os.path.relpath(os.path.join(top, n), folder)
                  for top, dirs, files in os.walk(folder) for n in dirs + files)


def check_kept_names(report, x, tmp, zip_path, probe, layout):
    folder = os.path.join(tmp, "kept-names")
    with zipfile.ZipFile(zip_path) as z:
        z.extractall(folder)
    exe = glob.glob(os.path.join(folder, "quorvel-timer-*-windows-x64", "quorvel-timer.exe"))[0]
    prefix = Prefix(x, os.path.join(tmp, "prefix-kept-names"))
    try:
        place = os.path.join(prefix.path, "drive_c", "tmp")
        # A missing folder is refused by the command line already.
        os.makedirs(os.path.join(place, "there"), exist_ok=True)
        for name, says in REFUSED:
            before = listing(place)
            told, code = start(x, prefix, probe, layout, exe, name, counts=True)
            report.check(says in told and not any(w in told for w in NOT_OURS),
                         f"--keep-reading={name} is refused at the start in the program's words ({told.strip()[:200]!r})")
            report.check(code == 0 and listing(place) == before,
                         f"and the meter ends (exit code {code}), nothing made ({sorted(set(listing(place)) - set(before))})")
        os.makedirs(os.path.join(place, "held.ini.lock"))
        told, code = start(x, prefix, probe, layout, exe, r"C:\tmp\held.ini", counts=False)
        report.check('The lock file "C:\\tmp\\held.ini.lock"' in told and "it is a folder, not a lock file" in told
                     and "Access denied" not in told and code == 1,
                     f"a folder where the lock file goes is named as such, and the meter does not start "
                     f"(exit code {code}, {told.strip()[:200]!r})")
    finally:
        prefix.close()


def start(x, prefix, probe, layout, exe, name, counts):
    """What the box at the start says, and the exit code once it is closed
    (and, where the meter starts, Exit pressed)."""
    def box():
        found = x.windows("^Quorvel Timer$")
        return found[0] if found else None

    app = prefix.spawn([exe, f"--keep-reading={name}"])
    try:
        told = copied_text(x, prefix, probe, box(), lambda t: "cannot be used" in t) if eventually(box, 60) else ""
        # Without the marks that isolate the paths.
        told = "".join(c for c in told if c not in "\u2066\u2067\u2068\u2069")

        def dismiss():
            if box():
                x.run(["xdotool", "windowactivate", "--sync", str(box())])
                x.key("Return")
        until(dismiss, lambda: not box() and (not counts or x.windows("^Quorvel Timer - ")) or app.poll() is not None)
        if counts and app.poll() is None:
            main = x.windows("^Quorvel Timer - ")[0]
            until(lambda: press(x, main, layout, "frmVelto", "Command4"), exited(app))   # Exit
        eventually(exited(app), 30)
        return told, exit_code(app)
    finally:
        if app.poll() is None:
            app.kill()
