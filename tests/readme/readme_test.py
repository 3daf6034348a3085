#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The README, taken at its word.

Usage: readme_test.py SOURCE_DIR BUILD_DIR [README]

Every command line of its shell blocks names a program that exists (a script
of the tree, a program of this build at the same place in its folder, or one
on PATH), presets and targets that exist, and files of the tree that exist;
so do the paths of the tree in its text, and the Layout section names every
top-level folder and every folder of tests/. The Installing section's lines that need no root (install
into ~/.local, the Debian package and its checksums, then the uninstall) are
run with a temporary home and this build in place of the README's build
folders; afterwards nothing may be left in ~/.local.
"""

import glob
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

source, build = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
readme_path = sys.argv[3] if len(sys.argv) > 3 else os.path.join(source, "README.md")
with open(readme_path, encoding="utf-8") as f:
    readme = f.read()

failures = []


def check(ok, what):
    print(("ok    " if ok else "FAIL  ") + what)
    if not ok:
        failures.append(what)


def sections(text):
    """{title: body} of the '## ' sections."""
    parts = re.split(r"^## (.+)$", text, flags=re.M)
    return {parts[i].strip(): parts[i + 1] for i in range(1, len(parts), 2)}


def shell_lines(text):
    """The command lines of the ```sh blocks, each as (words, comment)."""
    for block in re.findall(r"^```sh\n(.*?)^```", text, flags=re.M | re.S):
        for line in block.splitlines():
            if not line.strip():
                continue
            code, _, comment = line.partition("  #")
            yield shlex.split(code, comments=True), comment.strip()


# The README's build folders are this build's layout under another name;
# the Windows build's folder is another build altogether.
BUILD_FOLDER = re.compile(r"^(\./)?build(-(?!windows)[a-z-]+)?(?=/|$)")


def in_this_build(word):
    return BUILD_FOLDER.sub(build.replace("\\", "\\\\"), word, count=1)


with open(os.path.join(source, "CMakePresets.json"), encoding="utf-8") as f:
    presets = json.load(f)
configure_presets = {p["name"] for p in presets["configurePresets"] if not p.get("hidden")}
build_presets = {p["name"] for p in presets["buildPresets"]}
help_text = subprocess.run(["cmake", "--build", build, "--target", "help"],
                           capture_output=True, text=True, check=True).stdout
targets = set(re.findall(r"^(?:\.\.\. )?([\w.-]+)(?::|$)", help_text, flags=re.M))
tracked = subprocess.run(["git", "-C", source, "ls-files"], capture_output=True, text=True)
if tracked.returncode == 0:
    top_folders = sorted({p.split("/")[0] for p in tracked.stdout.split() if "/" in p})
else:   # sources without git: what is there, build folders aside
    top_folders = sorted(n for n in os.listdir(source) if os.path.isdir(os.path.join(source, n))
                         and not n.startswith("build") and n != ".git")


def top_level_dirs(folder):
    return {n for n in os.listdir(folder) if os.path.isdir(os.path.join(folder, n)) and n != "__pycache__"}


def in_tree(path):
    return bool(glob.glob(os.path.join(source, path)))


# 1. Every command line names what exists.
for words, comment in shell_lines(readme):
    line = " ".join(words)
    program = words[0]
    if BUILD_FOLDER.match(program):
        check(os.access(in_this_build(program), os.X_OK), f"{line}: {program} is built here")
    elif "/" in program:
        check(os.access(os.path.join(source, program), os.X_OK), f"{line}: {program} is a program of the tree")
    else:
        check(shutil.which(program) is not None, f"{line}: {program} is installed")
    for option, value in zip(words, words[1:]):
        if option == "--preset":
            names = build_presets if "--build" in words else configure_presets
            check(value in names, f"{line}: the preset {value} exists")
        if option == "--target":
            check(value in targets, f"{line}: the target {value} exists")
    for word in words[1:]:
        if "/" in word and word.split("/")[0].lstrip("./") in top_folders:
            check(in_tree(word), f"{line}: {word} exists")

# 2. Paths of the tree named in the text exist, and the Layout names every
# top-level folder.
for span in sorted(set(re.findall(r"`([^`\s]+)`", readme))):
    first = span.split("/")[0]
    if "/" in span and first in top_folders:
        check(in_tree(span), f"the tree has {span}")
layout = sections(readme).get("Layout", "")
check(bool(layout), "there is a Layout section")
named = set()
for bullet in re.split(r"^- ", layout, flags=re.M)[1:]:
    spans = re.findall(r"`([^`\s]+)`", bullet)
    if not spans:
        continue
    folder = spans[0].rstrip("/")
    named.add(folder)
    if folder == "tests":   # the one bullet that lists a folder's folders
        for sub in sorted(top_level_dirs(os.path.join(source, "tests"))):
            check(f"{sub}/" in spans, f"Layout: the tests/ bullet names tests/{sub}/")
        # "(`x/` and `y/` have none: …)": the folders it says have no tests.
        for clause in re.findall(r"\(([^()]*?)\bha(?:s|ve) none", bullet):
            for span in re.findall(r"`([^`\s]+)/`", clause):
                check(not os.path.isdir(os.path.join(source, "tests", span)),
                      f"Layout: {span}/ has no tests/ folder, as the tests/ bullet says")
    check(os.path.isdir(os.path.join(source, folder)), f"Layout: {folder}/ exists")
    for span in spans[1:]:
        if span.endswith("/"):
            check(os.path.isdir(os.path.join(source, folder, span)) or os.path.isdir(os.path.join(source, span)),
                  f"Layout: {span} (under {folder}/) exists")
        named.add(span.split("/")[0].rstrip("/"))
for folder in top_folders:
    check(folder in named, f"Layout names {folder}/")
# The program's folders in the order the build holds them to.
program = layout.split("Around it:")[0]
listed = [re.findall(r"`([^`\s]+)/`", bullet)[0] for bullet in re.split(r"^- ", program, flags=re.M)[1:]]
with open(os.path.join(source, "CMakeLists.txt")) as f:
    built = re.search(r"^quorvel_layers\(([^)]*)\)", f.read(), re.M)
check(built is not None and listed == built.group(1).split(),
      f"Layout: the program's folders in the order of quorvel_layers() ({listed})")

# 3. The Installing section, run as written where no root is needed.
installing = sections(readme).get("Installing", "")
RUNNABLE = {"cmake", "cpack", "sha256sum"}
home = tempfile.mkdtemp()
record = os.path.join(build, "installed-files.txt")
saved = open(record, "rb").read() if os.path.exists(record) else None
package_dirs = []
try:
    if os.path.exists(record):
        os.remove(record)
    env = dict(os.environ, HOME=home)
    # Uninstalling comes last, after the package has been built too, as it
    # may well come for a user.
    lines = sorted(shell_lines(installing), key=lambda line: "uninstall" in line[1])
    for words, comment in lines:
        words = [home + w[1:] if w.startswith("~/") else w for w in words]
        # Packages go into the temporary folder, not into a package folder
        # the user may have made by these very commands.
        if words[0] == "cpack" and "-B" in words:
            package_dirs.append((words[words.index("-B") + 1], os.path.join(home, "package")))
        mapped = []
        for w in words:
            for readme_dir, here in package_dirs:
                if w.startswith(readme_dir) or w.startswith("./" + readme_dir):
                    w = here + w[w.index(readme_dir) + len(readme_dir):]
            mapped.append(in_this_build(w))
        line = " ".join(w if w in ("<", ">", "|", "&&", ";") else shlex.quote(w) for w in mapped)
        if "root" in comment:
            # Not run; what it names must be there by now.
            for w, m in zip(words[1:], mapped[1:]):
                if m != w:
                    check(os.path.exists(m), f"Installing: {' '.join(words)}: {w} was made above")
            continue
        # Only what cannot reach beyond the temporary home, this build and the
        # tree is run: a line that could is a fault of the README's too.
        outside = [m for m in mapped if os.path.isabs(m) and not any(
            os.path.commonpath([m, root]) == root for root in (home, build, source))]
        if words[0] not in RUNNABLE or outside:
            check(False, f"Installing: {' '.join(words)}: not run, as it "
                  + (f"reaches {outside}" if outside else f"is not one of {', '.join(sorted(RUNNABLE))}"))
            continue
        # "put the package and its SHA256SUMS in one folder and run there"
        cwd = package_dirs[-1][1] if words[0] == "sha256sum" and package_dirs else source
        run = subprocess.run(line, shell=True, cwd=cwd, env=env, capture_output=True, text=True)
        check(run.returncode == 0, f"Installing: {' '.join(words)}" + ("" if run.returncode == 0 else
              f" (exit {run.returncode}): {(run.stdout + run.stderr).strip()[-600:]}"))
    local = os.path.join(home, ".local")
    left = [os.path.join(d, f) for d, _, files in os.walk(local) for f in files]
    check(os.path.isdir(local), "Installing: something was installed into ~/.local")
    check(not left, "Installing: the uninstall leaves nothing in ~/.local" + (f": {left}" if left else ""))
finally:
    shutil.rmtree(home, ignore_errors=True)
    if saved is not None:
        with open(record, "wb") as f:
            f.write(saved)
    elif os.path.exists(record):
        os.remove(record)

if failures:
    print(f"{len(failures)} check(s) failed")
    sys.exit(1)
