# SPDX-License-Identifier: GPL-3.0-or-later
"""The menu entry speaks the language the program speaks: for each locale,
GLib's own key-file lookup (what menus use) finds in the desktop entry the
comment and the action's name of the language the program picks there, or
the English ones where it speaks English; and AppStream's own lookup
(what software centres use) finds in the metainfo that language's summary
and description.

Usage: desktop_entry_test.py PROGRAM DESKTOP_ENTRY TRANSLATIONS_FOLDER METAINFO
"""

import os
import subprocess
import sys
import xml.etree.ElementTree as ET

import gi
gi.require_version("GLib", "2.0")
gi.require_version("AppStream", "1.0")
from gi.repository import AppStream, Gio, GLib  # noqa: E402

DESCRIPTION = "A running-time meter with a recurring, always-on-top reminder."
LOCALES = ["de_DE", "de_AT", "fr_CA", "pt_BR", "pt_PT", "pt", "zh_CN", "zh_SG", "zh_TW", "zh_HK",
           "sr@latin", "sr_RS@latin", "it_IT", "ja_JP", "ar_EG", "nl_BE", "pl_PL", "ru_UA", "es_MX", "en_GB", "sv_SE"]


def descriptions(folder):
    found = {"".join(DESCRIPTION.split()): ""}
    for name in os.listdir(folder):
        if name.startswith("quorvel-timer_") and name.endswith(".ts"):
            for message in ET.parse(os.path.join(folder, name)).iter("message"):
                if message.findtext("source") == DESCRIPTION:
                    found["".join(message.findtext("translation").split())] = name[len("quorvel-timer_"):-3]
    return found


def described(helped):
    """The description --help gives below its usage line, wrapped or not,
    without blanks."""
    lines = helped.splitlines()
    end = lines.index("", 1) if "" in lines[1:] else len(lines)
    return "".join("".join(lines[1:end]).split())


def appstream(metainfo, locale):
    """The summary and description a software centre shows in the locale."""
    metadata = AppStream.Metadata()
    metadata.set_locale(locale)
    metadata.parse_file(Gio.File.new_for_path(metainfo), AppStream.FormatKind.XML)
    component = metadata.get_component()
    return component.get_summary(), component.get_description()


def main(program, entry, folder, metainfo):
    spoken_by = descriptions(folder)
    keys = GLib.KeyFile()
    keys.load_from_file(entry, GLib.KeyFileFlags.KEEP_TRANSLATIONS)
    groups = [g for g in keys.get_groups()[0] if g.startswith("Desktop Action")]
    failures = 0
    for locale in LOCALES:
        env = {k: v for k, v in os.environ.items() if k not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES")}
        env.update(LANG=locale + ".UTF-8" if "@" not in locale else locale.replace("@", ".UTF-8@"),
                   QT_QPA_PLATFORM="offscreen")
        helped = described(subprocess.run([program, "--help"], env=env, capture_output=True, text=True).stdout)
        language = [spoken_by[helped]] if helped in spoken_by else []
        if len(language) != 1:
            print(f"FAIL: {locale}: no language found in --help")
            failures += 1
            continue
        language = language[0]
        for group, key in [("Desktop Entry", "Comment"), ("Desktop Entry", "GenericName")] + \
                          [(g, "Name") for g in groups]:
            wanted = keys.get_locale_string(group, key, language or "C")
            shown = keys.get_locale_string(group, key, locale)
            if shown != wanted:
                print(f"FAIL: {locale}: {group} {key} is \"{shown}\"; the program speaks "
                      f"{language or 'English'}: \"{wanted}\"")
                failures += 1
        wanted = appstream(metainfo, language or "C")
        shown = appstream(metainfo, locale)
        if shown != wanted:
            print(f"FAIL: {locale}: the metainfo's summary is \"{shown[0]}\"; the program speaks "
                  f"{language or 'English'}: \"{wanted[0]}\"")
            failures += 1
    print(f"{len(LOCALES)} locales, {failures} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
