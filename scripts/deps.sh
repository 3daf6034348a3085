#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that are not present yet for one of the
# scripts. Usage: deps.sh MODE
#   run    scripts/run: build and start the program
#   test   scripts/test (and CI): every build and every test
#   bench  bench/run: the benchmarks
#   shots  scripts/screenshots.py: the README's screenshots
#   icons  scripts/icons.sh: the icon's PNGs and .ico from the SVG
#   windows       scripts/windows: the cross build and its packages
#   windows-test  scripts/windows test: the same, and the tests under Wine
set -euo pipefail

# Qt Linguist's tools build the translations (Python makes the pseudo one);
# Qt's own translations are loaded at run time.
build=(cmake ninja-build g++ qt6-base-dev qt6-qpa-plugins libxcb1-dev fonts-liberation2 qt6-tools-dev qt6-l10n-tools
       qt6-translations-l10n python3)
# A private X server with a window manager, and the X tools that drive it.
session=(xvfb openbox xdotool x11-utils)
# The accessibility bus, through which the scripts read the windows' texts.
a11y=(python3 python3-gi python3-pyatspi gir1.2-atspi-2.0 at-spi2-core dbus-daemon)
# The test and benchmark programs (Google Test and Benchmark, raw X, the
# session manager's libSM and libICE).
suites=(libgtest-dev libbenchmark-dev libx11-dev libsm-dev libice-dev)
# ImageMagick, with the coder that reads SVG.
imagemagick=(imagemagick libmagickcore-6.q16-6-extra)

run=("${build[@]}")
# Besides the suites: a font with Chinese and Japanese for their
# translations, the locales' sources that the tests compile with localedef, a
# normal window to stack against (xlogo), a terminal to type into (xterm),
# weston with XWayland and Qt's Wayland platform, the screen reader Orca, a
# platform theme with dark colour schemes (qt6ct), what checks the install
# tree, the manual page and the Debian package (and shows how two builds of it
# differ), GNU gettext to pick a language beside, AppStream's reader for Python
# (to look the metainfo up as software centres do), clang with its runtimes for
# the fuzz target, the X11 window managers the windows that open by
# themselves are tried under (with wmctrl, which asks them for workspaces and
# fullscreen), and the file systems the kept file's tests make: FAT in an
# image (mkfs.vfat, mounted with fusefat) and a folder seen twice (bindfs).
test=("${build[@]}" "${suites[@]}" "${session[@]}" "${a11y[@]}" fonts-wqy-microhei locales x11-apps xterm weston
      xwayland qt6-wayland orca qt6ct desktop-file-utils appstream gir1.2-appstream-1.0 dpkg-dev file lintian man-db groff-base gettext
      diffoscope-minimal "${imagemagick[@]}" make
      clang libclang-rt-14-dev
      xfwm4 metacity fluxbox icewm kwin-x11 mutter i3-wm wmctrl
      dosfstools fusefat bindfs)
bench=("${build[@]}" "${suites[@]}" "${session[@]}" "${a11y[@]}" valgrind)
shots=("${build[@]}" "${session[@]}" python3 imagemagick)
icons=("${imagemagick[@]}" python3)
# The host's Qt tools (the cross Qt must match them) and Qt Linguist's, Qt's
# own translations to ship, what unpacks Debian's Qt source, mingw-w64 and
# NSIS; for the tests also GoogleTest's source, Wine, the bell listener's
# raw X and the locales' sources for a German Wine.
windows=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
         python3 dpkg-dev xz-utils g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 nsis)
windows_test=("${windows[@]}" googletest wine64 "${session[@]}" x11-apps python3 libx11-dev diffoscope-minimal
              locales)

case "${1:-}" in
  run) wanted=("${run[@]}") ;;
  test) wanted=("${test[@]}") ;;
  bench) wanted=("${bench[@]}") ;;
  shots) wanted=("${shots[@]}") ;;
  icons) wanted=("${icons[@]}") ;;
  windows) wanted=("${windows[@]}") ;;
  windows-test) wanted=("${windows_test[@]}") ;;
  *) echo "usage: $0 run|test|bench|shots|icons|windows|windows-test" >&2; exit 2 ;;
esac

missing=()
for p in "${wanted[@]}"; do
  if [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" != "install ok installed" ]; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "These Debian packages are missing and there is no sudo to install them: ${missing[*]}" >&2
  echo "As root: apt-get install --no-install-recommends ${missing[*]}" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
