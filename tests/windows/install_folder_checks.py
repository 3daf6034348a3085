# SPDX-License-Identifier: GPL-3.0-or-later
"""The folder /D= names, in the forms Windows reads: installed into, and
named in Add/Remove Programs and the shortcuts, in its canonical form, so
that the entry's own uninstall command removes everything; and folders
refused before anything is made, saying why."""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from xsession import eventually  # noqa: E402
from installed_checks import InstallFolders, UNINSTALL_KEY  # noqa: E402
from wine_session import batch, exit_code, exited, Prefix, until  # noqa: E402

# /D= as written, and the folder that names.
SPELLINGS = ((r"C:\tmp\trail5.", r"C:\tmp\trail5"), (r"C:\tmp\\double", r"C:\tmp\double"),
             (r"C:\tmp\.\dotdir", r"C:\tmp\dotdir"), (r"C:/tmp/fwd", r"C:\tmp\fwd"),
             (r"C:\tmp\trail2..", r"C:\tmp\trail2"), (r"C:\tmp\sub\..\up", r"C:\tmp\up"))
# Refused before anything is made, and what the installer says why.
REFUSED = ((r"tmp\relative", "cannot be used: it is not a full path"),
           ("C:\\", "cannot be used: it is the top folder of a drive"),
           (r"C:\tmp\afile\sub", "cannot be made: "))


def check_folder_spellings(report, x, tmp, setup, probe):
    prefix = Prefix(x, os.path.join(tmp, "prefix-spellings"))
    try:
        folders = InstallFolders(report, x, prefix, setup, probe)
        scratch = folders.host("C:\\tmp")
        os.makedirs(scratch, exist_ok=True)
        # A file where a folder would have to be made.
        open(os.path.join(scratch, "afile"), "w").close()
        for asked, canonical in SPELLINGS:
            installed_as(report, prefix, folders, asked, canonical)
        for asked, why in REFUSED:
            refused(report, x, prefix, folders, scratch, asked, why)
        by_hand_with_slashes(report, x, prefix, folders, scratch)
    finally:
        prefix.close()


def installed_as(report, prefix, folders, asked, canonical):
    out = prefix.run(["cmd", "/c", batch(prefix, "odd.cmd", f'"{folders.setup}" /S /D={asked}')], timeout=300)
    prefix.wait_idle()
    host = folders.host(canonical)
    want = canonical + r"\quorvel-timer.exe"
    entry = folders.registered()
    report.check(out.returncode == 0 and os.path.isfile(os.path.join(host, "quorvel-timer.exe"))
                 and entry == canonical and folders.targets() == [want, want],
                 f"/S /D={asked} installs into {canonical} and names it so "
                 f"(code {out.returncode}, {entry}, {folders.targets()})")
    found = re.search(r"QuietUninstallString\s+REG_SZ\s+(.*)", prefix.reg_query(UNINSTALL_KEY).stdout)
    quiet = found.group(1).strip() if found else ""
    prefix.run(["cmd", "/c", batch(prefix, "quiet.cmd", quiet)], timeout=300)
    prefix.wait_idle()
    left = {k: v for k, v in folders.anything_installed().items() if v}
    report.check(quiet.startswith(f'"{canonical}\\uninstall.exe"') and not os.path.exists(host) and not left,
                 f"and the entry's own {quiet} removes it all ({left}, folder left: {os.path.exists(host)})")


def refused(report, x, prefix, folders, scratch, asked, why):
    before = sorted(os.listdir(scratch))
    out = prefix.run(["cmd", "/c", batch(prefix, "bad.cmd", f'"{folders.setup}" /S /D={asked}')], timeout=300)
    prefix.wait_idle()
    left = {k: v for k, v in folders.anything_installed().items() if v}
    report.check(out.returncode == 2 and not left and sorted(os.listdir(scratch)) == before,
                 f"/S /D={asked} is refused (exit code {out.returncode}), making nothing "
                 f"({left}, {sorted(os.listdir(scratch))})")
    asking = prefix.spawn(["cmd", "/c", batch(prefix, "bad.cmd", f'"{folders.setup}" /D={asked}')])
    box = x.wait_window("^Quorvel Timer Setup$", 60)
    texts = []

    def says():
        out = prefix.run([folders.probe, "Quorvel Timer Setup"], timeout=60).stdout
        texts[:] = [out.split("\ntext ", 1)[-1].strip()] if "\ntext " in out else []
        return bool(texts) and f'The folder "{asked}" {why}' in texts[0]

    report.check(eventually(says, 30), f"by hand, the installer says why ({texts[0][:160] if texts else ''!r})")
    until(lambda: (x.run(["xdotool", "windowactivate", "--sync", str(box)]), x.key("Return")), exited(asking))
    code = exit_code(asking)
    prefix.wait_idle()
    report.check(code == 2 and sorted(os.listdir(scratch)) == before,
                 f"and its OK ends it (exit code {code}), having made nothing")


def by_hand_with_slashes(report, x, prefix, folders, scratch):
    """Started by hand with forward slashes, the installer shows its pages
    and makes nothing before it installs."""
    asking = prefix.spawn(["cmd", "/c", batch(prefix, "slashes.cmd", f'"{folders.setup}" /D=C:/tmp/fwd2')])
    # The pages' caption ends in a blank.
    window = x.wait_window("^Quorvel Timer Setup", 60)
    title = x.run(["xdotool", "getwindowname", str(window)]).rstrip("\n")
    texts = []

    def pages():
        out = prefix.run([folders.probe, title], timeout=60).stdout
        texts[:] = [line[5:] for line in out.splitlines() if line.startswith("text ")]
        return any("I Agree" in t or "Agree" in t for t in texts)

    shown = eventually(pages, 30)
    report.check(shown and not any("cannot" in t for t in texts) and not os.path.exists(os.path.join(scratch, "fwd2")),
                 f"by hand, /D=C:/tmp/fwd2 is taken: the installer shows its pages, having made nothing ({texts[:3]})")
    # Cancel on its first page ends it.
    until(lambda: (x.run(["xdotool", "windowactivate", "--sync", str(window)]), x.key("Escape")), exited(asking))
    exit_code(asking)
    prefix.wait_idle()
