#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a pseudo-translation of a Qt Linguist template: every text
accented and about 40 % longer, between [ and ], so that a text that does not
come through the translator, or that is cut, shows at a glance.
Usage: pseudo.py TEMPLATE.ts OUT.ts LANGUAGE"""
import re
import sys
import xml.etree.ElementTree as ET

ACCENTED = str.maketrans(
    "acdeghijklnorstuwyzACDEGHIJKLNORSTUWYZ",
    "áçďéĝĥíĵķľñöŕšťüŵýžÅÇĎÉĜĤÍĴĶĽÑÖŔŠŤÜŴÝŽ")
# Left as they are: placeholders, markup, entities and mnemonics.
KEPT = re.compile(r"%L?(?:\d+|n)|<[^>]*>|&[A-Za-z#0-9]+;|&.")


def pseudo(text):
    if text == "QT_LAYOUT_DIRECTION":
        return "LTR"
    out, visible, at = [], 0, 0
    for kept in KEPT.finditer(text):
        piece = text[at:kept.start()]
        out.append(piece.translate(ACCENTED))
        visible += len(piece)
        out.append(kept.group())
        at = kept.end()
    piece = text[at:]
    out.append(piece.translate(ACCENTED))
    visible += len(piece)
    # The brackets count towards the 40 %.
    padding = max(0, round(visible * 0.4) - 2)
    return "[" + "".join(out) + "·" * padding + "]"


def main(template, output, language):
    tree = ET.parse(template)
    root = tree.getroot()
    root.set("language", language)
    root.set("sourcelanguage", "en")
    for message in root.iter("message"):
        source = message.findtext("source") or ""
        translation = message.find("translation")
        if translation is None:
            translation = ET.SubElement(message, "translation")
        translation.attrib.pop("type", None)
        forms = translation.findall("numerusform")
        if message.get("numerus") == "yes":
            if not forms:
                forms = [ET.SubElement(translation, "numerusform") for _ in range(2)]
            for form in forms:
                form.text = pseudo(source)
        else:
            translation.text = pseudo(source)
    tree.write(output, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
