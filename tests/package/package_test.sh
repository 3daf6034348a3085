#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs into a temporary prefix and builds the Debian package, then checks
# what they hold and that the installed program answers on its command line.
# Usage: package_test.sh BUILD_DIR VERSION
set -uo pipefail
build=$1
version=$2
source=$(cd "$(dirname "$0")/../.." && pwd)
id=example.quorvel.Timer
work=$(mktemp -d)
# The build folder's record of installs, which its uninstall target removes:
# the test's own installs must not be added to a user's.
record=$build/installed-files.txt
[ -f "$record" ] && cp -p "$record" "$work/record.saved"
restore_record() { if [ -f "$work/record.saved" ]; then cp -p "$work/record.saved" "$record"; else rm -f "$record"; fi; }
trap 'restore_record; rm -rf "$work"' EXIT
rm -f "$record"
failures=0
check() {   # check DESCRIPTION COMMAND...
  local what=$1; shift
  if "$@" >"$work/out" 2>&1; then echo "ok    $what"; else echo "FAIL  $what"; sed 's/^/      /' "$work/out"; failures=$((failures + 1)); fi
}
is_stripped() { file -b "$1" | grep -q ', stripped'; }
# Runs the program where no window can open: any attempt would abort.
headless() { env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$@"; }
cli_checks() {   # cli_checks BINARY WHERE
  local bin=$1 where=$2
  check "$where: --version prints the version" bash -c "[ \"\$(env -u DISPLAY QT_QPA_PLATFORM=xcb '$bin' --version)\" = 'Quorvel Timer $version' ]"
  check "$where: --help describes the options" bash -c "env -u DISPLAY QT_QPA_PLATFORM=xcb '$bin' --help | grep -q -- '--version'"
  check "$where: --help shows the file as optional" bash -c "env -u DISPLAY QT_QPA_PLATFORM=xcb '$bin' --help | grep -qF -- '--keep-reading[=FILE]'"
  # Joined over the help's wrapped lines.
  check "$where: --help names each way of giving the file, and the empty one" bash -c "env -u DISPLAY QT_QPA_PLATFORM=xcb '$bin' --help | tr -s ' \n' '  ' | grep -F -- '(--keep-reading=FILE)' | grep -F -- '(--keep-reading FILE)' | grep -qF -- '(--keep-reading=)'"
  check "$where: --help-all adds Qt's options" bash -c "env -u DISPLAY QT_QPA_PLATFORM=xcb '$bin' --help-all | grep -q -- '--platform <name' && ! env -u DISPLAY QT_QPA_PLATFORM=xcb '$bin' --help | grep -q -- '--platform'"
  local out rc
  out=$(headless "$bin" stray 2>&1); rc=$?
  check "$where: a stray argument is refused ($rc: $out)" test "$rc" -eq 1 -a -n "$(grep "Unexpected argument 'stray'" <<<"$out")"
  out=$(headless "$bin" --frobnicate 2>&1); rc=$?
  check "$where: an unknown option is refused ($rc: $out)" test "$rc" -eq 1 -a -n "$(grep -F "Unknown option 'frobnicate'. See --help." <<<"$out")"
  out=$(headless "$bin" -- --keep-reading 2>&1); rc=$?
  check "$where: an option after -- is an argument, named as typed ($rc: $out)" \
    test "$rc" -eq 1 -a -n "$(grep -F "Unexpected argument '--keep-reading'. See --help." <<<"$out")"
  out=$(headless "$bin" --keep-reading=a.ini --keep-reading=b.ini 2>&1); rc=$?
  check "$where: two files to keep are refused ($rc: $out)" \
    test "$rc" -eq 1 -a -n "$(grep -F -- "--keep-reading is given 2 times" <<<"$out")"
}

prefix=$work/prefix
check "cmake --install into a prefix" cmake --install "$build" --prefix "$prefix"
docs="share/man/man1/quorvel-timer.1.gz share/doc/quorvel-timer/copyright share/doc/quorvel-timer/changelog.gz"
for f in bin/quorvel-timer share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/16x16/apps/$id.png \
         share/icons/hicolor/32x32/apps/$id.png share/icons/hicolor/48x48/apps/$id.png $docs; do
  check "installed $f" test -s "$prefix/$f"
done
check "icon sizes match their folders" bash -c "for s in 16 32 48; do [ \"\$(file -b '$prefix/share/icons/hicolor/'\$s'x'\$s'/apps/$id.png' | grep -o '[0-9]* x [0-9]*')\" = \"\$s x \$s\" ] || exit 1; done"
check "desktop entry is valid" desktop-file-validate "$prefix/share/applications/$id.desktop"
check "metainfo is valid" appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml"
check "Debian's AppStream reads the developer" bash -c "appstreamcli convert --format=yaml '$prefix/share/metainfo/$id.metainfo.xml' '$work/metainfo.yml' >/dev/null && grep -A1 '^DeveloperName:' '$work/metainfo.yml' | grep -q 'C: .'"
cli_checks "$prefix/bin/quorvel-timer" "install tree"

# The launcher's "keep the reading" action, run as a launcher runs it: the
# program it starts keeps the reading in the default file (written at the end).
action_keeps_reading() {   # action_keeps_reading DESKTOP_FILE
  local exec data pid i
  grep -qx 'Actions=keep-reading;' "$1" || { echo "no Actions=keep-reading;"; return 1; }
  exec=$(sed -n '/^\[Desktop Action keep-reading\]$/,/^\[/s/^Exec=//p' "$1")
  [ -n "$exec" ] || { echo "no Exec in [Desktop Action keep-reading]"; return 1; }
  data=$work/action-data
  read -ra argv <<<"$exec"
  env PATH="$prefix/bin:$PATH" XDG_DATA_HOME="$data" QT_QPA_PLATFORM=offscreen "${argv[@]}" &
  pid=$!
  for i in $(seq 100); do [ -e "$data/Quorvel Timer/Velto.ini.lock" ] && break; sleep 0.2; done
  kill -TERM "$pid"
  wait "$pid" || { echo "exit code $?"; return 1; }
  grep -qx '\[Auto Cycle Time\]' "$data/Quorvel Timer/Velto.ini"
}
check "the desktop entry's keep-reading action starts a meter that keeps its reading" \
  action_keeps_reading "$prefix/share/applications/$id.desktop"

# One licence throughout: the full text at the top, the metainfo and the
# machine-readable copyright file.
licence_is_gpl3() { head -n 2 "$source/LICENSE" | tr -s ' ' | grep -qx ' Version 3, 29 June 2007'; }
check "LICENSE is the GNU GPL version 3" licence_is_gpl3
check "metainfo names the licence" grep -qx '  <project_license>GPL-3.0-or-later</project_license>' "$prefix/share/metainfo/$id.metainfo.xml"
all_files_gpl() { grep -A2 -x 'Files: \*' "$1" | grep -qx 'License: GPL-3.0-or-later'; }
check "copyright puts every file under the licence" all_files_gpl "$prefix/share/doc/quorvel-timer/copyright"
changelog_version() { zcat "$1" | dpkg-parsechangelog -l - -S Version; }
check "changelog's latest entry is version $version" test "$(changelog_version "$prefix/share/doc/quorvel-timer/changelog.gz")" = "$version"
# No file name and a zero time in a gzip header: the same bytes from every build.
gzip_header_plain() { test "$(od -An -tx1 -j3 -N5 "$1" | tr -d ' ')" = 0000000000; }
for f in share/man/man1/quorvel-timer.1.gz share/doc/quorvel-timer/changelog.gz; do
  check "$f is compressed reproducibly" gzip_header_plain "$prefix/$f"
done
man_page=$prefix/share/man/man1/quorvel-timer.1.gz
no_output() { local out; out=$("$@" 2>&1 >/dev/null); echo "$out"; [ -z "$out" ]; }
check "manual page renders without warnings" no_output env MANWIDTH=80 man --warnings -l "$man_page"
check "manual page passes groff's checks" no_output bash -c "zcat '$man_page' | groff -man -ww -z -t"
man_documents() {   # man_documents TEXT...: each appears in the rendered page
  local text missing=0
  text=$(MANWIDTH=200 man -l "$man_page" 2>/dev/null)
  for t in "$@"; do grep -qF -- "$t" <<<"$text" || { echo "missing: $t"; missing=1; }; done
  return $missing
}
check "manual page documents the options, the kept file, exit codes and environment" man_documents \
  --keep-reading[=FILE] --help --help-all --version -platform '[Auto Cycle Time]' Hours Minutes Seconds Tenths \
  Velto.ini 'EXIT STATUS' QT_QPA_PLATFORM
check "manual page tells the keys, the refused 59.5, the growing reminder and the cursor's return" man_documents \
  'keypad Enter' 'fresh press' '59.5' 'every line' 'cursor'

check "cpack builds the Debian package" cpack --config "$build/CPackConfig.cmake" -B "$work/pkg"
deb=$(ls "$work"/pkg/*.deb 2>/dev/null | head -n 1)
if [ -n "$deb" ]; then
  dpkg-deb -c "$deb" | awk '{print $6}' >"$work/contents"
  for f in ./usr/bin/quorvel-timer ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
           ./usr/share/icons/hicolor/48x48/apps/$id.png ./usr/share/icons/hicolor/scalable/apps/$id.svg \
           $(printf ' ./usr/%s' $docs); do
    check "package holds $f" grep -qx -- "$f" "$work/contents"
  done
  # Debian's own checker: any error or warning fails.
  lintian_clean() { lintian "$1" 2>&1 | grep -v 'running with root privileges' | tee "$work/lintian"; ! grep -qE '^[EW]: ' "$work/lintian"; }
  check "lintian finds no errors or warnings" lintian_clean "$deb"
  depends=$(dpkg-deb -f "$deb" Depends)
  for p in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 qt6-qpa-plugins fonts-liberation2; do
    check "package depends on $p" grep -q "\b$p\b" <<<"$depends"
  done
  check "package version is $version" test "$(dpkg-deb -f "$deb" Version)" = "$version"
  dpkg-deb -x "$deb" "$work/extracted"
  check "the packaged program is stripped" is_stripped "$work/extracted/usr/bin/quorvel-timer"
  cli_checks "$work/extracted/usr/bin/quorvel-timer" "package"
fi

# CPack installs too, and rewrites install_manifest.txt with the package's
# paths; the uninstall target must still remove the prefix's files, and only
# them.
check "after cpack, the install record names only the prefix's files" bash -c "! grep -v '^$prefix/' '$record'"
check "the uninstall target runs" cmake --build "$build" --target uninstall
check "the uninstall target leaves no file in the prefix" bash -c "[ -z \"\$(find '$prefix' ! -type d)\" ]"
check "the uninstall target removes the program's own empty folder" test ! -e "$prefix/share/doc/quorvel-timer"
stripped=$work/stripped
check "cmake --install --strip" cmake --install "$build" --prefix "$stripped" --strip
check "--strip installs a stripped program" is_stripped "$stripped/bin/quorvel-timer"
check "the stripped program starts" bash -c "[ \"\$(env -u DISPLAY QT_QPA_PLATFORM=xcb '$stripped/bin/quorvel-timer' --version)\" = 'Quorvel Timer $version' ]"

if [ "$failures" -ne 0 ]; then echo "$failures check(s) failed"; exit 1; fi
