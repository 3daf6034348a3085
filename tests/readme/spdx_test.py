#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""CONTRIBUTING's licence line, taken at its word.

Usage: spdx_test.py SOURCE_DIR

Every file of the tree starts with an SPDX-License-Identifier line in its own
comment syntax (after a #! line or an XML declaration), GPL-3.0-or-later, the
metainfo CC0-1.0; only the files CONTRIBUTING names as unable to carry one,
which data/copyright.in covers, go without.
"""

import fnmatch
import os
import re
import subprocess
import sys

source = os.path.abspath(sys.argv[1])
# What CONTRIBUTING lists: documents shown as they are, JSON (no comments),
# the Qt Linguist files (lupdate rewrites them), images and the fuzz corpus.
WITHOUT = ["README.md", "CONTRIBUTING.md", "LICENSE", "data/changelog", "data/copyright.in",
           "packaging/windows/README.txt.in", "CMakePresets.json", "translations/*.ts",
           "*.png", "*.ico", "fuzz/corpus/*"]
LICENCE = {"data/example.quorvel.Timer.metainfo.xml.in": "CC0-1.0"}
LINE = re.compile(r"^(?://|#|;|\.\\\"|<!--) SPDX-License-Identifier: (\S+)(?: -->)?$")

tracked = subprocess.run(["git", "-C", source, "ls-files"], capture_output=True, text=True)
if tracked.returncode == 0:
    files = tracked.stdout.splitlines()
else:   # sources without git: what is there, build folders aside
    files = [os.path.relpath(os.path.join(d, f), source) for d, dirs, names in os.walk(source)
             for f in names if not os.path.relpath(d, source).startswith(("build", ".git"))]

failures = []
for pattern in WITHOUT:
    if not any(fnmatch.fnmatch(f, pattern) for f in files):
        failures.append(f"{pattern}: listed as going without, but no file of the tree is")
for name in sorted(files):
    if any(fnmatch.fnmatch(name, pattern) for pattern in WITHOUT):
        continue
    with open(os.path.join(source, name), "rb") as f:
        lines = f.read(4096).decode("utf-8", "replace").splitlines()[:2]
    first = lines[1] if lines and lines[0].startswith(("#!", "<?xml")) and len(lines) > 1 else (lines or [""])[0]
    match = LINE.match(first)
    wanted = LICENCE.get(name, "GPL-3.0-or-later")
    if not match or match.group(1) != wanted:
        failures.append(f"{name}: starts with {first[:70]!r}, not its SPDX-License-Identifier: {wanted} line")
for failure in failures:
    print("FAIL  " + failure)
print(f"{len(files)} files, {len(failures)} without their licence line")
sys.exit(1 if failures else 0)
