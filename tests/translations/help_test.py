#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""--help-all and the command line's messages come through the translator,
in every shipped language and in the pseudo-language: each of the
program's texts shows in its translation (its pieces between the
placeholders), none in English, Qt's own -h/--help, --help-all and
--version lines included. And --help-all is in columns a terminal shows
lined up: East Asian wide characters count two columns, every line but the
usage line fits 79 columns, and a number stays with the word after it.

Usage: help_test.py PROGRAM TEMPLATE.ts PSEUDO.py LANGUAGE.ts..."""
import importlib.util
import os
import re
import subprocess
import sys
import tempfile
import unicodedata
import xml.etree.ElementTree as ET

program, template, pseudo_py, *ts_files = sys.argv[1:]
spec = importlib.util.spec_from_file_location("pseudo", pseudo_py)
pseudo = importlib.util.module_from_spec(spec)
spec.loader.exec_module(pseudo)

PLACEHOLDER = re.compile(r"%L?(?:\d+|n)")


def environment(language):
    env = dict(os.environ, LANGUAGE=language, LANG="en_US.UTF-8")
    for name in ("LC_ALL", "LC_MESSAGES"):
        env.pop(name, None)
    return env


def run(env, *args, cwd=None):
    out = subprocess.run([os.fsencode(os.path.abspath(program)), *args], env=env, capture_output=True,
                         timeout=60, cwd=cwd)
    return (out.stdout + out.stderr).decode("utf-8")


def blankless(text):
    # Compared without blanks: --help breaks lines where it likes.
    return "".join(text.split())


def columns(text):
    """As a terminal counts them (wcwidth)."""
    width = 0
    for c in text:
        if unicodedata.category(c) in ("Mn", "Me", "Cf"):
            continue
        width += 2 if unicodedata.east_asian_width(c) in ("W", "F") else 1
    return width


def wide(c):
    return unicodedata.east_asian_width(c) in ("W", "F")


def layout_faults(text):
    """What a terminal would show out of line in --help-all."""
    lines = text.splitlines()
    faults = []
    try:
        heading = lines.index("", 1) + 1
    except ValueError:
        return ["no blank line before the options"]
    rows = lines[heading + 1:]
    continued = {len(line) - len(line.lstrip(" ")) for line in rows if not line.startswith("  -")}
    if len(continued) != 1:
        return [f"the descriptions' continuation lines start at {sorted(continued)} characters"]
    column = continued.pop()
    for line in rows:
        if line.startswith("  -"):
            # Where the description starts on an option's own line.
            at, width = 0, 0
            while at < len(line) and width < column:
                width += columns(line[at])
                at += 1
            if width != column or line[at - 1] != " " or at >= len(line) or line[at] == " ":
                faults.append(f"{line!r}: its description does not start at column {column}")
    for line in lines[1:]:
        if columns(line) > 79:
            faults.append(f"{line!r} is {columns(line)} columns wide")
    for line, following in zip(rows, rows[1:]):
        if line and line[-1].isdigit() and not following.startswith("  -") and wide(following.lstrip()[0]):
            faults.append(f"a number split from its word: {line.strip()!r} / {following.strip()!r}")
    return faults


root = ET.parse(template).getroot()
sources = [m.findtext("source") for c in root.iter("context")
           if c.findtext("name") == "CommandLine" for m in c.iter("message")]
# Only shown without a home folder, which this machine's user database gives.
untested = {s for s in sources if "home folder" in s and "~/" not in s}
# Qt's own lines, which Qt's translations lack in some languages.
qt_lines = ["Displays help on commandline options.", "Displays help including Qt specific options.",
            "Displays version information."]


def translations(ts):
    """Each text's forms, as the language writes them."""
    found = {}
    for c in ET.parse(ts).getroot().iter("context"):
        if c.findtext("name") != "CommandLine":
            continue
        for m in c.iter("message"):
            t = m.find("translation")
            forms = [f.text or "" for f in t.iter("numerusform")] or [t.text or ""]
            found[m.findtext("source")] = forms
    return found


languages = [("en_XA", {s: [pseudo.pseudo(s)] for s in sources})]
for ts in ts_files:
    languages.append((re.fullmatch(r".*_([a-z]{2}(?:_[A-Z]{2})?)\.ts", ts).group(1), translations(ts)))

failures = []
looked_for = 0
with tempfile.TemporaryDirectory() as folder:
    unnamed = os.path.join(os.fsencode(folder), b"st\xe4nde")
    os.mkdir(unnamed)
    for language, translated in languages:
        env = environment(language)
        helped = run(env, b"--help-all")
        shown = blankless(" ".join([helped, run(env, b"--bogus"), run(env, b"extra"),
                                    run(env, b"--keep-reading=a", b"--keep-reading=b"),
                                    run(env, b"--keep-reading=/tmp/\xff.ini"),
                                    run(env, b"--keep-reading=r.ini", cwd=unnamed),
                                    run(env, b"--keep-reading=~no-such-user-here/r.ini"),
                                    run(env, b"--keep-reading=" + os.path.join(os.fsencode(folder), b"missing", b"r.ini"))]))
        for source in sources:
            if source in untested:
                continue
            looked_for += 1
            forms = translated.get(source, [""])
            # A text with plurals shows one of its forms.
            missing = [[p for p in map(blankless, PLACEHOLDER.split(form)) if p and p not in shown] for form in forms]
            if all(missing):
                failures.append(f"{language}: {source!r}: {missing[0][0]!r} is not shown")
            english = blankless(source)
            if len(english) > 12 and english in shown and english not in map(blankless, forms):
                failures.append(f"{language}: {source!r} is shown in English")
        for line in qt_lines:
            if blankless(line) in shown:
                failures.append(f"{language}: Qt's {line!r} is shown in English")
        failures += [f"{language}: {fault}" for fault in layout_faults(helped)]

# A terminal shows the marks that isolate a path in a sentence of the other
# direction; an English --help has no such sentence, so none.
english = environment("")
helped = subprocess.run([os.path.abspath(program), "--help"], env=english, capture_output=True, timeout=60)
marks = sorted({f"U+{ord(c):04X}" for c in helped.stdout.decode("utf-8") if 0x2066 <= ord(c) <= 0x2069})
if marks:
    failures.append(f"the English --help holds the marks {', '.join(marks)}")
failures += [f"en: {fault}" for fault in layout_faults(helped.stdout.decode("utf-8"))]
for f in failures:
    print("FAIL ", f)
print(f"{looked_for} texts looked for in {len(languages)} languages, {len(failures)} faults")
sys.exit(1 if failures else 0)
