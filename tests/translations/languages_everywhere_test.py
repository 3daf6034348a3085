#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every shipped language is in every place the README's "To add a language" names.

Usage: languages_everywhere_test.py SOURCE_DIR

The languages are QUORVEL_LANGUAGES in translations/CMakeLists.txt. Each has
its .ts file, a translation of every translated key of each group of the
desktop entry, of every translated element of the metainfo, its NSIS
language in packaging/windows/languages.nsh with each of that file's
strings, a column in translations/GLOSSARY.md and its name and code in the
README's list; and none of these names a language that is not shipped.
"""

import collections
import os
import re
import sys
import xml.etree.ElementTree as ET

source = os.path.abspath(sys.argv[1])


def read(path):
    with open(os.path.join(source, path), encoding="utf-8") as f:
        return f.read()


failures = []


def check(ok, what):
    print(("ok    " if ok else "FAIL  ") + what)
    if not ok:
        failures.append(what)


def same(found, what):
    """found (a set of codes) is exactly the shipped languages."""
    missing, extra = sorted(languages - set(found)), sorted(set(found) - languages)
    check(not missing and not extra, what + (f": lacks {', '.join(missing)}" if missing else "")
          + (f": names {', '.join(extra)}, not shipped" if extra else ""))


languages = set(re.search(r"^set\(QUORVEL_LANGUAGES ([^)]*)\)", read("translations/CMakeLists.txt"), re.M).group(1).split())
check(len(languages) > 0, f"the shipped languages: {' '.join(sorted(languages))}")
same({m.group(1) for n in os.listdir(os.path.join(source, "translations"))
      if (m := re.fullmatch(r"quorvel-timer_(.+)\.ts", n))}, "translations/: a .ts file each")

# Where a language stands for others as well (menus and AppStream look the
# locale up in their own ways), its texts are repeated under their codes.
ALSO = {"pt": "pt_BR", "zh_SG": "zh_CN"}


def shipped(code):
    return ALSO.get(code, code)


# The desktop entry: in each group, every key translated at all is translated
# into every language.
group, translated = None, collections.defaultdict(set)
for line in read("data/example.quorvel.Timer.desktop.in").splitlines():
    if line.startswith("["):
        group = line.strip("[]")
    elif m := re.match(r"^([A-Za-z0-9-]+)\[([^\]]+)\]=", line):
        translated[(group, m.group(1))].add(m.group(2))
check(bool(translated), "the desktop entry has translated keys")
for (group, key), codes in sorted(translated.items()):
    same({shipped(c) for c in codes}, f"desktop entry: [{group}] {key}")
    for code, of in ALSO.items():
        check((code in codes) == (of in codes), f"desktop entry: [{group}] {key}[{code}] repeats [{of}]")

# The metainfo: as many elements of each kind in each language as in English.
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
root = ET.fromstring(read("data/example.quorvel.Timer.metainfo.xml.in").encode())
counts = collections.defaultdict(collections.Counter)
for element in root.iter():
    counts[element.tag][element.get(XML_LANG)] += 1
for tag, by_language in sorted(counts.items()):
    codes = {c for c in by_language if c is not None}
    if not codes:
        continue
    same({shipped(c) for c in codes}, f"metainfo: <{tag}>")
    for code in sorted(codes):
        check(by_language[code] == by_language[None],
              f"metainfo: <{tag}> {by_language[code]} times in {code}, {by_language[None]} in English")

# The installer: each language's NSIS name, and each string in it.
NSIS = {"ar": "Arabic", "de": "German", "es": "Spanish", "fr": "French", "it": "Italian",
        "ja": "Japanese", "nl": "Dutch", "pl": "Polish", "pt_BR": "PortugueseBR", "ru": "Russian",
        "zh_CN": "SimpChinese"}
nsh = read("packaging/windows/languages.nsh")
unnamed = sorted(languages - set(NSIS))
check(not unnamed, "the NSIS name of each language is known" + (
    f": add {', '.join(unnamed)} to NSIS in {os.path.relpath(__file__, source)}" if unnamed else ""))
by_name = {name: code for code, name in NSIS.items()}
mui = re.findall(r'^!insertmacro MUI_LANGUAGE "([^"]+)"', nsh, re.M)
check(mui[:1] == ["English"], "languages.nsh: English first, the default")
same({by_name.get(n, n) for n in mui[1:]}, "languages.nsh: MUI_LANGUAGE")
strings = collections.defaultdict(set)
for name, language in re.findall(r"^LangString (\w+) \$\{LANG_(\w+)\}", nsh, re.M):
    strings[name].add(language)
check(bool(strings), "languages.nsh has its strings")
code_of = {name.upper(): by_name.get(name, name) for name in mui}   # ${LANG_GERMAN} is de
for name, in_languages in sorted(strings.items()):
    check("ENGLISH" in in_languages, f"languages.nsh: LangString {name} in English")
    same({code_of.get(n, n) for n in in_languages - {"ENGLISH"}}, f"languages.nsh: LangString {name}")

# The glossary: a column each.
header = next(line for line in read("translations/GLOSSARY.md").splitlines() if line.startswith("| English |"))
same([c.strip() for c in header.strip("|").split("|")[1:]], "GLOSSARY.md: a column each")

# The README's list: "Arabic (`ar`), Chinese (Simplified, `zh_CN`), …".
languages_section = re.search(r"^## Languages\n(.*?)^## ", read("README.md"), re.M | re.S).group(1)
listed = languages_section.split("In any other language")[0]
same(re.findall(r"`([a-z]{2}(?:_[A-Z]{2})?)`\)", listed), "README: the Languages section's list")

if failures:
    print(f"{len(failures)} check(s) failed")
    sys.exit(1)
