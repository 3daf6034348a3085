#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package twice from the same sources, as the README says,
# in two trees at different paths, at different times, with another umask,
# time zone and locale, and with CMake's two generators (Ninja, as the presets
# use, and Unix Makefiles, its default), and compares the bytes; diffoscope
# shows what differs.
# The first tree is a clone of the checkout's last commit (a copy outside
# git), the second the source package made from the first, without git.
# Usage: reproducible_test.sh
set -uo pipefail
source=$(cd "$(dirname "$0")/../.." && pwd -P)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
check() {   # check DESCRIPTION COMMAND...
  local what=$1; shift
  if "$@" >"$work/out" 2>&1; then echo "ok    $what"; else echo "FAIL  $what"; sed 's/^/      /' "$work/out"; failures=$((failures + 1)); fi
}

other_locale=$(locale -a 2>/dev/null | grep -viE '^c\.utf-?8$' | grep -viE '^(c|posix)$' | head -n 1)
other_zone=America/New_York
[ -e /usr/share/zoneinfo/$other_zone ] || other_zone=EST5EDT,M3.2.0,M11.1.0
build() {   # build SOURCES BUILD_DIR PACKAGE_DIR UMASK TZ LOCALE GENERATOR
  echo "building $1 in $2: umask $4, TZ=$5, LC_ALL=$6, $7"
  if ! (umask "$4"; export TZ=$5 LC_ALL=$6; unset SOURCE_DATE_EPOCH
        cmake -S "$1" -B "$2" -G "$7" -DBUILD_TESTING=OFF -DQUORVEL_BUILD_BENCH=OFF &&
        nice -n 19 cmake --build "$2" -j "$(nproc)" --target quorvel-timer compressed_docs &&
        nice -n 19 cpack --config "$2/CPackConfig.cmake" -B "$3") >"$3.log" 2>&1; then
    cat "$3.log"; echo "FAIL  the build in $2"; exit 1
  fi
}

# Paths of different lengths, so that no recorded path can hide.
one=$work/one
two=$work/second/tree-two
mkdir -p "$one" "$two"
if [ "$(git -C "$source" rev-parse --show-toplevel 2>/dev/null)" = "$source" ]; then
  commit_time=$(git -C "$source" log -1 --format=%ct)
  git -C "$source" diff --quiet HEAD -- || echo "note: uncommitted changes are not compared, only $(git -C "$source" rev-parse --short HEAD)"
  git clone --quiet --no-hardlinks "$source" "$one/src" || exit 1
else
  commit_time=
  mkdir "$one/src"
  # -m: the copy's times are its own, as a fresh unpacking gives.
  tar -C "$source" --exclude='./build*' -cf - . | tar -C "$one/src" -m -xf - || exit 1
fi
# The first as the README's commands run, in the sources.
build "$one/src" "$one/src/build" "$one/package" 022 UTC C.UTF-8 Ninja
check "cpack makes the source package" cpack --config "$one/src/build/CPackSourceConfig.cmake" -B "$two/source-package"
tar -C "$two" -xf "$(ls "$two"/source-package/*.tar.* | head -n 1)" || exit 1
# The second beside its sources, by the other generator.
build "$(ls -d "$two"/*-Source)" "$two/build" "$two/package" 077 "$other_zone" "${other_locale:-C}" "Unix Makefiles"

deb_one=$(ls "$one"/package/*.deb)
deb_two=$(ls "$two"/package/*.deb)
same_bytes() {
  cmp "$1" "$2" && return 0
  if command -v diffoscope >/dev/null; then diffoscope --no-progress "$1" "$2"; else echo "(diffoscope is not installed)"; fi
  return 1
}
check "the two packages are bit-identical" same_bytes "$deb_one" "$deb_two"

# Debug information is where build paths hide: none in the unstripped program.
no_build_paths() { ! strings -a "$@" | grep -F -e "$work" -e "$source"; }
check "the built programs name no build path" no_build_paths "$one/src/build/app/quorvel-timer" "$two/build/app/quorvel-timer"

# Every time in the package is the sources' date.
times_are() {   # times_are DEB EPOCH (ar shows minutes, tar seconds)
  local members files
  members=$(LC_ALL=C TZ=UTC ar tv "$1" | awk '{print $4, $5, $6, $7}' | sort -u)
  files=$( { dpkg-deb --ctrl-tarfile "$1" | TZ=UTC tar -tv --full-time
             dpkg-deb --fsys-tarfile "$1" | TZ=UTC tar -tv --full-time; } | awk '{print $4, $5}' | sort -u)
  [ "$members" = "$(LC_ALL=C TZ=UTC date -d "@$2" '+%b %e %H:%M %Y' | awk '{print $1, $2, $3, $4}')" ] &&
    [ "$files" = "$(TZ=UTC date -d "@$2" '+%Y-%m-%d %H:%M:%S')" ] ||
    { echo "members: $members"; echo "files: $files"; return 1; }
}
if [ -n "$commit_time" ]; then
  check "the package's times are the last commit's" times_are "$deb_one" "$commit_time"
fi
# SOURCE_DATE_EPOCH is honoured when configuring and when packing.
check "configuring takes SOURCE_DATE_EPOCH" env SOURCE_DATE_EPOCH=1700000000 cmake "$two/build"
check "cpack takes it from the configuration" env -u SOURCE_DATE_EPOCH \
  cpack --config "$two/build/CPackConfig.cmake" -B "$work/configured"
check "the package's times are what configuring was told" times_are "$(ls "$work"/configured/*.deb)" 1700000000
check "cpack takes SOURCE_DATE_EPOCH" env SOURCE_DATE_EPOCH=1600000000 \
  cpack --config "$two/build/CPackConfig.cmake" -B "$work/packed"
check "the package's times are what cpack was told" times_are "$(ls "$work"/packed/*.deb)" 1600000000

# What a user checks a download against.
sums_cover() {   # sums_cover DIR: SHA256SUMS lists every package there, and they match
  local listed
  listed=$(awk '{print $2}' "$1/SHA256SUMS" | sort)
  [ "$listed" = "$(cd "$1" && ls ./*.deb | sed 's|^\./||' | sort)" ] || { echo "listed: $listed"; return 1; }
  (cd "$1" && sha256sum -c SHA256SUMS)
}
check "SHA256SUMS beside the package lists and matches it" sums_cover "$one/package"

if [ "$failures" -ne 0 ]; then echo "$failures check(s) failed"; exit 1; fi
