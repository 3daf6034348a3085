# SPDX-License-Identifier: GPL-3.0-or-later
"""The language the program picks, beside the one a real gettext program
picks in the same environment: GNU gettext(1) with a catalogue of one text
for each shipped language (the program's own translations of its --help
description), and locales made by localedef. The program prints that same
text in --help (wrapped there), so both print the same text exactly when both chose the same
language. The rows where the program differs on purpose say what each picks;
the README lists them.

Usage: gettext_test.py PROGRAM TRANSLATIONS_FOLDER
"""

import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

DESCRIPTION = "A running-time meter with a recurring, always-on-top reminder."
DOMAIN = "quorvel-gettext-test"
# The locales made for the rows (pt_PT and zh_SG too: gettext would ignore an
# uninstalled one and speak English for that reason alone).
LOCALES = {"de_DE.UTF-8": "de_DE", "de_AT.UTF-8": "de_AT", "fr_FR.UTF-8": "fr_FR",
           "pt_PT.UTF-8": "pt_PT", "zh_SG.UTF-8": "zh_SG"}

# environment, then None where both pick the same, or (gettext's, the program's).
SAME = None
ROWS = [
    ({"LANG": "de_DE.UTF-8"}, SAME),
    ({"LANG": "de_AT.UTF-8"}, SAME),
    ({"LANGUAGE": "tlh", "LANG": "de_DE.UTF-8"}, SAME),
    ({"LANGUAGE": "C", "LANG": "de_DE.UTF-8"}, SAME),
    ({"LANGUAGE": "C:de", "LANG": "de_DE.UTF-8"}, SAME),
    ({"LANGUAGE": "fr:de", "LANG": "de_DE.UTF-8"}, SAME),
    ({"LANGUAGE": "ja:fr_CA:de", "LANG": "de_DE.UTF-8"}, SAME),
    ({"LANG": "C.UTF-8", "LANGUAGE": "de"}, SAME),
    ({"LC_ALL": "C.UTF-8", "LANG": "fr_FR.UTF-8", "LANGUAGE": "de"}, SAME),
    ({"LANG": "C", "LANGUAGE": "de"}, SAME),
    ({"LANGUAGE": "de"}, SAME),
    ({"LC_ALL": "POSIX", "LANG": "de_DE.UTF-8"}, SAME),
    ({"LC_MESSAGES": "fr_FR.UTF-8", "LANG": "de_DE.UTF-8"}, SAME),
    ({"LC_ALL": "de_DE.UTF-8", "LC_MESSAGES": "fr_FR.UTF-8"}, SAME),
    ({"LANGUAGE": "ar:de", "LANG": "de_DE.UTF-8"}, SAME),
    # The one country shipped stands for the language's others.
    ({"LANG": "pt_PT.UTF-8"}, ("en", "pt_BR")),
    ({"LANG": "zh_SG.UTF-8"}, ("en", "zh_CN")),
    ({"LANGUAGE": "zh", "LANG": "C.UTF-8"}, ("en", "zh_CN")),
    # English is a language the program has: the search ends there.
    ({"LANGUAGE": "en:de", "LANG": "de_DE.UTF-8"}, ("de", "en")),
    # A locale counts whether or not it is installed.
    ({"LANG": "it_IT.UTF-8"}, ("en", "it")),
    ({"LANGUAGE": "ja", "LANG": "ja_JP.UTF-8"}, ("en", "ja")),
]


def translations(folder):
    """Each shipped language's translation of the description."""
    found = {"en": DESCRIPTION}
    for name in sorted(os.listdir(folder)):
        if not (name.startswith("quorvel-timer_") and name.endswith(".ts")):
            continue
        language = name[len("quorvel-timer_"):-3]
        for message in ET.parse(os.path.join(folder, name)).iter("message"):
            if message.findtext("source") == DESCRIPTION:
                found[language] = message.findtext("translation")
    return found


def described(helped):
    """The description --help gives below its usage line, wrapped or not,
    without blanks."""
    lines = helped.splitlines()
    end = lines.index("", 1) if "" in lines[1:] else len(lines)
    return "".join("".join(lines[1:end]).split())


def main(program, folder):
    texts = translations(folder)
    failures = 0
    with tempfile.TemporaryDirectory() as work:
        catalogues = os.path.join(work, "catalogues")
        for language, text in texts.items():
            if language == "en":
                continue
            po = os.path.join(work, language + ".po")
            with open(po, "w", encoding="utf-8") as f:
                f.write('msgid ""\nmsgstr "Content-Type: text/plain; charset=UTF-8\\n"\n\n')
                f.write(f'msgid "{DESCRIPTION}"\nmsgstr "{text}"\n')
            target = os.path.join(catalogues, language, "LC_MESSAGES")
            os.makedirs(target)
            subprocess.run(["msgfmt", "-o", os.path.join(target, DOMAIN + ".mo"), po], check=True)
        locales = os.path.join(work, "locales")
        os.makedirs(locales)
        for name, source in LOCALES.items():
            # localedef warns about some sources' details; the locale is made all the same.
            subprocess.run(["localedef", "-i", source, "-f", "UTF-8", os.path.join(locales, name)],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            if not os.path.isdir(os.path.join(locales, name)):
                print(f"FAIL: localedef made no {name}")
                return 1

        which = {text: language for language, text in texts.items()}
        base = {k: v for k, v in os.environ.items()
                if k not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG") and not k.startswith("LC_")}
        base.update(LOCPATH=locales, TEXTDOMAINDIR=catalogues, QT_QPA_PLATFORM="offscreen")
        print("| environment | gettext | the program |")
        for environment, expected in ROWS:
            env = dict(base, **environment)
            said = subprocess.run(["gettext", "-d", DOMAIN, DESCRIPTION], env=env, capture_output=True,
                                  text=True, check=True).stdout.strip()
            helped = subprocess.run([program, "--help"], env=env, capture_output=True, text=True).stdout
            spoken = [language for text, language in which.items() if "".join(text.split()) == described(helped)]
            picked = (which.get(said, "?"), spoken[0] if len(spoken) == 1 else "?")
            wanted = (picked[0], picked[0]) if expected is SAME else expected
            shown = " ".join(f"{k}={v}" for k, v in environment.items())
            print(f"| `{shown}` | {picked[0]} | {picked[1]} |")
            if picked != wanted:
                print(f"FAIL: {shown}: gettext {picked[0]}, the program {picked[1]}; expected {wanted[0]}, {wanted[1]}")
                failures += 1
    print(f"{len(ROWS) - failures} of {len(ROWS)} rows as expected")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
