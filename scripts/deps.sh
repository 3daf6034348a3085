#!/usr/bin/env bash
# Installs the Debian packages that are not present yet. Usage: deps.sh run|test
set -euo pipefail

build=(cmake ninja-build g++ qt6-base-dev qt6-qpa-plugins fonts-liberation2)
run=("${build[@]}")
# The end-to-end tests: a private X server and window manager, X tools, a
# normal window to stack against, and the accessibility bus to read texts;
# then what checks the install tree, the manual page and the Debian package,
# and clang with its runtimes for the fuzz target.
test=("${build[@]}" libgtest-dev libbenchmark-dev libx11-dev
      xvfb openbox xdotool x11-utils x11-apps
      python3 python3-gi python3-pyatspi gir1.2-atspi-2.0 at-spi2-core dbus-daemon
      desktop-file-utils appstream dpkg-dev file lintian man-db groff-base
      clang libclang-rt-14-dev)

case "${1:-}" in
  run) wanted=("${run[@]}") ;;
  test) wanted=("${test[@]}") ;;
  *) echo "usage: $0 run|test" >&2; exit 2 ;;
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
  echo "These packages are missing and there is no sudo to install them: ${missing[*]}" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
