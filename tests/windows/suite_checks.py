# SPDX-License-Identifier: GPL-3.0-or-later
"""The cross-built test suites, run through CTest under Wine."""

import os
import subprocess
import xml.etree.ElementTree as ElementTree

from wine_session import Prefix


# Everything at 100 % scaling and text size; the main window's layout again
# at 125 % and 150 % scaling (Windows' own setting, LogPixels), and both
# windows at a text size of 150 % (Settings, Accessibility, Text size), the
# box that stands in for a console at 200 % scaling.
TEXT_SIZE_TEST = "^main_window_text_size$"


SUITE_RUNS = ((96, 100, ("-E", TEXT_SIZE_TEST)), (120, 100, ("-R", "^main_window_test$")),
              (144, 100, ("-R", "^main_window_test$")), (96, 150, ("-R", TEXT_SIZE_TEST)),
              (192, 100, ("-R", "^tell_box_test$")))


def junit_counts(path):
    """Passed and failed tests in CTest's JUnit report, counted as CTest's own
    summary counts them: a skipped test passes, a disabled one does not count,
    one that could not be started fails."""
    passed = failed = 0
    for case in ElementTree.parse(path).getroot().iter("testcase"):
        status = case.get("status")
        skipped = case.find("skipped")
        if status == "run" or (status == "notrun" and skipped is not None
                               and skipped.get("message", "").startswith("SKIP_")):
            passed += 1
        elif status != "disabled":
            failed += 1
    return passed, failed


def ctest(build, prefix, dll_dirs, label, select):
    """The cross-built suites under Wine; returns how many passed and failed."""
    env = dict(prefix.env, WINEPATH=";".join("Z:" + d for d in dll_dirs))
    log = os.path.join(build, f"ctest-{label}.log")
    junit = os.path.join(build, f"ctest-{label}.xml")
    if os.path.exists(junit):
        os.remove(junit)
    with open(log, "w") as f:
        code = subprocess.run(["ctest", "--test-dir", build, "--output-on-failure", "-j", "4", "--timeout", "300",
                               "--no-tests=error", "--output-junit", junit, *select],
                              env=env, stdin=subprocess.DEVNULL, stdout=f, stderr=subprocess.STDOUT).returncode
    passed, failed = junit_counts(junit) if os.path.isfile(junit) else (0, 0)
    if code != 0 and failed == 0:
        failed = 1   # CTest itself failed: no report, or no tests to run
    if failed:
        with open(log) as f:
            print(f.read()[-20000:], flush=True)
    print(f"ctest ({label}): {passed} of {passed + failed} passed (log: {log})", flush=True)
    return passed, failed


def run_suites(report, x, tmp, build, dll_dirs):
    if os.environ.get("QUORVEL_WINE_SKIP_SUITES") == "1":
        return
    prefix = Prefix(x, os.path.join(tmp, "prefix-tests"))
    try:
        for dpi, text_size, select in SUITE_RUNS:
            prefix.set_dpi(dpi)
            prefix.set_text_size(text_size)
            label = f"{dpi}dpi" + (f"-text{text_size}" if text_size != 100 else "")
            report.count(*ctest(build, prefix, dll_dirs, label, select))
    finally:
        prefix.close()
