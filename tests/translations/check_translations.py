#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the shipped translations against every text the sources hold now
(TEMPLATE.ts, which lupdate made from them): each text is in every .ts file,
translated in full (every plural form), with the same placeholders, and no
.ts file holds a text that the sources no longer have.
Usage: check_translations.py TEMPLATE.ts LANGUAGE.ts..."""
import os
import re
import sys
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%L?(\d+|n)")


def messages(path):
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            key = (name, message.findtext("source"), message.findtext("comment") or "")
            found[key] = message
    return found


def placeholders(text):
    return {p for p in PLACEHOLDER.findall(text or "") if p != "n"}


def problems_of(template, path):
    language = ET.parse(path).getroot().get("language", "")
    problems = []
    named = os.path.basename(path)[:-3].split("_", 1)[-1]
    # lupdate names a new file's language with a country ("sv" as "sv_SE").
    if language != named and not ("_" not in named and language.startswith(named + "_")):
        problems.append(f"the file says its language is {language!r}")
    shipped = messages(path)
    for key in template:
        context, source, comment = key
        where = f"{context}: {source!r}" + (f" ({comment})" if comment else "")
        message = shipped.get(key)
        if message is None:
            problems.append(f"missing: {where}")
            continue
        translation = message.find("translation")
        kind = translation.get("type", "") if translation is not None else "unfinished"
        if kind in ("unfinished", "vanished", "obsolete"):
            problems.append(f"{kind}: {where}")
            continue
        forms = [f.text or "" for f in translation.findall("numerusform")]
        if message.get("numerus") == "yes":
            texts = forms
            if not forms or any(not f.strip() for f in forms):
                problems.append(f"a plural form is empty: {where}")
                continue
            if "%n" in source and not any("%n" in f or "%Ln" in f for f in forms):
                problems.append(f"no form shows the number (%n): {where}")
        else:
            texts = [translation.text or ""]
            if not texts[0].strip():
                problems.append(f"empty: {where}")
                continue
        if source == "QT_LAYOUT_DIRECTION":
            if texts[0] not in ("LTR", "RTL"):
                problems.append(f"QT_LAYOUT_DIRECTION is {texts[0]!r}, not LTR or RTL")
            continue
        for text in texts:
            if placeholders(text) != placeholders(source):
                problems.append(f"placeholders {sorted(placeholders(text))} instead of "
                                f"{sorted(placeholders(source))}: {where} -> {text!r}")
            if source.endswith("\n") != text.endswith("\n"):
                problems.append(f"the line end at the end differs: {where}")
    for key in shipped.keys() - template.keys():
        problems.append(f"no longer in the sources (run the update_translations target): {key[0]}: {key[1]!r}")
    return problems


def main(template_path, *paths):
    template = messages(template_path)
    if not template:
        sys.exit(f"{template_path} holds no texts")
    failed = False
    for path in paths:
        for problem in problems_of(template, path):
            print(f"{os.path.basename(path)}: {problem}")
            failed = True
    print(f"{len(template)} texts, {len(paths)} languages")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
