# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows build under Wine, on a private Xvfb with openbox.

Usage: wine_tests.py --build DIR --zip ZIP --setup SETUP --bell-listener PROGRAM
                     --window-probe PROGRAM --layout JSON [--again DIR] --dll-dir DIR [--dll-dir DIR...]

Runs the cross-built test suites through CTest, then checks the portable zip
and an installed copy of the program in fresh Wine prefixes, clicking the
controls where the layout (print_layout's JSON) puts them; with --again, the
packages of a second build (scripts/windows) are compared with these. Prints one line per
check and a closing "N passed, N failed". QUORVEL_WINE_SKIP_SUITES=1 leaves
the suites out, for work on the rest.

The checks are grouped by what they look at: suite_checks (the suites),
package_checks (the packages' files), portable_checks (the zip's program),
installed_checks and install_folder_checks (the installer's work),
redirected_text_checks (what the program writes to files and pipes),
kept_name_checks (--keep-reading names that cannot be a file),
reminder_checks (a reminder the window manager or Windows put out of
sight), forward_checks (the kept reminder's settings through a restart, and
a second start on the kept file); wine_session drives Wine and the
programs, pe_file and shell_link read the files Windows reads.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "e2e"))
from report import Report  # noqa: E402
from xsession import XSession  # noqa: E402
from forward_checks import check_come_forward  # noqa: E402
from install_folder_checks import check_folder_spellings  # noqa: E402
from installed_checks import check_install_folders, check_installed  # noqa: E402
from kept_name_checks import check_kept_names  # noqa: E402
from package_checks import check_no_build_paths, check_reproducible  # noqa: E402
from portable_checks import check_read_only_medium, check_written_meanwhile, check_zip  # noqa: E402
from redirected_text_checks import check_redirected_text  # noqa: E402
from reminder_checks import check_reminder_out_of_sight  # noqa: E402
from suite_checks import run_suites  # noqa: E402
from wine_session import load_layout  # noqa: E402


def parse_args(argv):
    p = argparse.ArgumentParser(description="The Windows build under Wine.")
    p.add_argument("--build", required=True, help="the cross build's folder, for CTest")
    p.add_argument("--zip", required=True)
    p.add_argument("--setup", required=True)
    p.add_argument("--bell-listener", required=True)
    p.add_argument("--window-probe", required=True)
    p.add_argument("--layout", required=True, help="print_layout's JSON")
    p.add_argument("--again", help="the packages' folder of a second build, to compare with")
    p.add_argument("--dll-dir", action="append", default=[], help="where the suites find their DLLs")
    return p.parse_args(argv)


def main(argv):
    args = parse_args(argv)
    layout = load_layout(args.layout)
    report = Report()
    tmp = tempfile.mkdtemp(prefix="quorvel-wine-")
    try:
        with XSession() as x:
            if args.again:
                check_reproducible(report, [args.zip, args.setup], args.again)
            # The cross Qt lies in the cache beside its sources.
            cache = os.path.dirname(os.path.dirname(os.path.abspath(args.dll_dir[0]))) if args.dll_dir else None
            check_no_build_paths(report, args.zip, [f for f in (os.path.dirname(os.path.dirname(here)),
                                                               os.path.abspath(args.build), cache) if f])
            run_suites(report, x, tmp, args.build, args.dll_dir)
            parts = [("the zip", lambda: check_zip(report, x, tmp, args.zip, args.setup, args.window_probe, layout))]
            parts.append(("the zip on a read-only medium",
                          lambda: check_read_only_medium(report, x, tmp, args.zip, args.window_probe, layout)))
            parts.append(("the kept file written meanwhile",
                          lambda: check_written_meanwhile(report, x, tmp, args.zip, args.window_probe, layout)))
            parts.append(("the install folders", lambda: check_install_folders(report, x, tmp, args.setup,
                                                                               args.window_probe)))
            parts.append(("kept names", lambda: check_kept_names(report, x, tmp, args.zip, args.window_probe,
                                                                 layout)))
            parts.append(("redirected text", lambda: check_redirected_text(report, x, tmp, args.zip)))
            parts.append(("a reminder out of sight",
                          lambda: check_reminder_out_of_sight(report, x, tmp, args.zip, args.window_probe, layout,
                                                              args.bell_listener)))
            parts.append(("a second start on a kept file",
                          lambda: check_come_forward(report, x, tmp, args.zip, args.window_probe, layout)))
            parts.append(("install folder spellings",
                          lambda: check_folder_spellings(report, x, tmp, args.setup, args.window_probe)))
            parts += [(f"the installed program at {dpi} dpi",
                       lambda dpi=dpi: check_installed(report, x, tmp, args.setup, dpi, layout,
                                                       args.window_probe, args.bell_listener))
                      for dpi in (96, 144)]
            for what, part in parts:
                try:
                    part()
                except (AssertionError, RuntimeError, subprocess.TimeoutExpired) as e:   # a wait that timed out ends the part
                    report.check(False, f"{what}: {e}")
    finally:
        shutil.rmtree(tmp, ignore_errors=True)
    return report.close()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
