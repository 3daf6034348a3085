# SPDX-License-Identifier: GPL-3.0-or-later
"""What the zip's program writes to a file or a pipe in English, German and
Russian settings: names the console's code page holds as that page, which
type, find and more show as they are; names it cannot hold whole, in UTF-8."""

import glob
import os
import subprocess
import sys
import zipfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from wine_session import in_console, Prefix  # noqa: E402

# In no console's code page.
WIDE = "Файл計時😀.ini"
# The settings, their console's code page, the user (so the profile folder)
# and a name that page holds. The English user's folder is one the page
# cannot hold, as a Cyrillic one in a German console.
SETTINGS = (("en_US", "cp437", "Иванов", "café.ini"),
            ("de_DE", "cp850", "root", "Übung.ini"),
            ("ru_RU", "cp866", "Петрова", "Файл.ini"))


def check_redirected_text(report, x, tmp, zip_path):
    folder = os.path.join(tmp, "redirected-text")
    with zipfile.ZipFile(zip_path) as z:
        z.extractall(folder)
    exe = glob.glob(os.path.join(folder, "quorvel-timer-*-windows-x64", "quorvel-timer.exe"))[0]
    locales = os.path.join(tmp, "locales")
    os.makedirs(locales, exist_ok=True)
    for lang, page, user, name in SETTINGS:
        subprocess.run(["localedef", "-i", lang, "-f", "UTF-8", os.path.join(locales, f"{lang}.UTF-8")],
                       check=True, capture_output=True)
        # The names reach cmd through the environment: a batch file is read
        # in the console's code page.
        prefix = Prefix(x, os.path.join(tmp, f"prefix-text-{lang}"),
                        {"LANG": f"{lang}.UTF-8", "LC_ALL": f"{lang}.UTF-8", "LOCPATH": locales, "USER": user,
                         "QNAME": name, "QWIDE": WIDE})
        try:
            prefix.env.pop("LANGUAGE", None)
            in_settings(report, prefix, exe, lang, page, user, name)
        finally:
            prefix.close()


def in_settings(report, prefix, exe, lang, page, user, name):
    check = report.check
    program = '"%s"' % prefix.run(["winepath", "-w", exe]).stdout.strip()
    folder = os.path.join(prefix.path, "drive_c", "redirect")
    os.makedirs(folder, exist_ok=True)

    def console(line):
        """What the console shows for a command line run by cmd there."""
        with open(os.path.join(folder, "run.cmd"), "w", newline="\r\n") as f:
            f.write(f"@echo off\ncd /d C:\\redirect\n{line}\nexit /b %errorlevel%\n")
        return in_console(prefix, ["cmd", "/c", r"C:\redirect\run.cmd"])[1]

    def written(file):
        path = os.path.join(folder, file)
        with open(path, "rb") if os.path.isfile(path) else open(os.devnull, "rb") as f:
            return f.read()

    console(f'{program} "%QNAME%" 2> e.txt')
    text = written("e.txt").decode(page, "replace")
    check(name in text, f"{lang}: 2> e.txt names {name} in the console's code page, {page} ({text.strip()[:80]!r})")
    for command, what in (("type e.txt", "type e.txt"),
                          (f'{program} "%QNAME%" 2>&1 | find ".ini"', "through a pipe, find"),
                          (f'{program} "%QNAME%" 2>&1 | more', "through a pipe, more")):
        shown = console(command)
        check(name in shown, f"{lang}: {what} shows it ({shown.strip()[:80]!r})")
    console(f'{program} "%QWIDE%" 2> w.txt')
    text = written("w.txt").decode("utf-8", "replace")
    check(WIDE in text, f"{lang}: a name {page} cannot hold is written whole, in UTF-8 ({text.strip()[:80]!r})")

    console(f"{program} --help > h.txt")
    profile = f"C:\\users\\{user}\\"
    fits = all(c.encode(page, "ignore") for c in user)
    text = written("h.txt").decode(page if fits else "utf-8", "replace")
    check(profile in text, f"{lang}: --help > h.txt names the profile folder {profile} whole, "
          f"{'in ' + page if fits else 'in UTF-8'} ({[line for line in text.splitlines() if 'users' in line][:1]!r})")
    if fits:
        shown = console("type h.txt")
        check(profile in shown, f"{lang}: type h.txt shows it")
    if lang == "de_DE":
        # Every line that names DATEI, wherever the help wraps: some of them
        # hold words with umlauts.
        shown = console(f'{program} --help | find "DATEI"')
        found = [word for word in ("übernehmen", "für", "Persönlichen") if word in shown]
        check(found, f"{lang}: --help | find shows its umlauts ({found}, {shown.strip()[:100]!r})")
