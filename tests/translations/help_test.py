#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""--help-all and the command line's messages come through the translator:
under the pseudo-translation each of the program's texts shows in its
pseudo form (its pieces between the placeholders), and none in English.
Qt's own texts (Usage, Options, --help) are Qt's translations' to give.

Usage: help_test.py PROGRAM TEMPLATE.ts PSEUDO.py"""
import importlib.util
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

program, template, pseudo_py = sys.argv[1:4]
spec = importlib.util.spec_from_file_location("pseudo", pseudo_py)
pseudo = importlib.util.module_from_spec(spec)
spec.loader.exec_module(pseudo)

env = dict(os.environ, LANGUAGE="en_XA", LANG="en_US.UTF-8")
for name in ("LC_ALL", "LC_MESSAGES"):
    env.pop(name, None)


def told(*args, cwd=None):
    out = subprocess.run([os.fsencode(os.path.abspath(program)), *args], env=env, capture_output=True,
                         timeout=60, cwd=cwd)
    # Compared without blanks: --help breaks lines wherever it likes.
    return "".join((out.stdout + out.stderr).decode("utf-8").split())


sources = [m.findtext("source") for c in ET.parse(template).getroot().iter("context")
           if c.findtext("name") == "CommandLine" for m in c.iter("message")]
# What each run shows; a text is looked for in all of them.
with tempfile.TemporaryDirectory() as folder:
    unnamed = os.path.join(os.fsencode(folder), b"st\xe4nde")
    os.mkdir(unnamed)
    shown = " ".join([told(b"--help-all"), told(b"--bogus"), told(b"extra"),
                      told(b"--keep-reading=a", b"--keep-reading=b"), told(b"--keep-reading=/tmp/\xff.ini"),
                      told(b"--keep-reading=r.ini", cwd=unnamed),
                      told(b"--keep-reading=~no-such-user-here/r.ini"),
                      told(b"--keep-reading=" + os.path.join(os.fsencode(folder), b"missing", b"r.ini"))])
# Only shown without a home folder, which this machine's user database gives.
untested = {s for s in sources if "home folder" in s and "~/" not in s}
failures = []
for source in sources:
    if source in untested:
        continue
    pieces = ["".join(p.split()) for p in re.split(r"%L?(?:\d+|n)", pseudo.pseudo(source))]
    missing = [p for p in pieces if p and p not in shown]
    if missing:
        failures.append(f"{source!r}: {missing[0]!r} is not shown")
    english = "".join(source.split())
    if len(english) > 12 and english in shown:
        failures.append(f"{source!r} is shown in English")
# A terminal shows the marks that isolate a path in a sentence of the other
# direction; an English --help has no such sentence, so none.
english = dict(env, LANGUAGE="", LANG="en_US.UTF-8")
helped = subprocess.run([os.path.abspath(program), "--help"], env=english, capture_output=True, timeout=60)
marks = sorted({f"U+{ord(c):04X}" for c in helped.stdout.decode("utf-8") if 0x2066 <= ord(c) <= 0x2069})
if marks:
    failures.append(f"the English --help holds the marks {', '.join(marks)}")
for f in failures:
    print("FAIL ", f)
print(f"{len(sources) - len(untested)} texts looked for, {len(failures)} not translated")
sys.exit(1 if failures else 0)
