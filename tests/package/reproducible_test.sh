#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package twice from the same sources, as the README says,
# in two trees at different paths, at different times, with another umask,
# time zone and locale, and compares the bytes; diffoscope shows what differs.
# The sources are two clones of the checkout's last commit, or two copies of
# the tree outside git.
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

# Paths of different lengths, so that no recorded path can hide.
one=$work/one
two=$work/second/tree-two
mkdir -p "$one" "$two"
if [ "$(git -C "$source" rev-parse --show-toplevel 2>/dev/null)" = "$source" ]; then
  commit_time=$(git -C "$source" log -1 --format=%ct)
  git -C "$source" diff --quiet HEAD -- || echo "note: uncommitted changes are not compared, only $(git -C "$source" rev-parse --short HEAD)"
  for tree in "$one" "$two"; do git clone --quiet --no-hardlinks "$source" "$tree/src" || exit 1; done
else
  commit_time=
  for tree in "$one" "$two"; do
    mkdir "$tree/src"
    # -m: the copies' times are their own, as a fresh unpacking gives.
    tar -C "$source" --exclude='./build*' -cf - . | tar -C "$tree/src" -m -xf - || exit 1
  done
fi

other_locale=$(locale -a 2>/dev/null | grep -viE '^c\.utf-?8$' | grep -viE '^(c|posix)$' | head -n 1)
other_zone=America/New_York
[ -e /usr/share/zoneinfo/$other_zone ] || other_zone=EST5EDT,M3.2.0,M11.1.0
build() {   # build TREE BUILD_DIR UMASK TZ LOCALE SOURCE_DATE_EPOCH (empty: unset)
  local tree=$1 dir=$2
  echo "building in $dir: umask $3, TZ=$4, LC_ALL=$5, SOURCE_DATE_EPOCH=${6:-(unset)}"
  if ! (umask "$3"; export TZ=$4 LC_ALL=$5
        if [ -n "$6" ]; then export SOURCE_DATE_EPOCH=$6; else unset SOURCE_DATE_EPOCH; fi
        cmake -S "$tree/src" -B "$dir" -G Ninja -DBUILD_TESTING=OFF -DQUORVEL_BUILD_BENCH=OFF &&
        cmake --build "$dir" -j "$(nproc)" --target quorvel-timer compressed_docs &&
        cpack --config "$dir/CPackConfig.cmake" -B "$tree/package") >"$tree/build.log" 2>&1; then
    cat "$tree/build.log"; echo "FAIL  the build in $dir"; exit 1
  fi
}
# The first as the README's commands run, in the sources; the second beside
# them, told the commit's time.
build "$one" "$one/src/build" 022 UTC C.UTF-8 ""
build "$two" "$two/build" 077 "$other_zone" "${other_locale:-C}" "$commit_time"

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
times_are() {   # times_are DEB EPOCH
  local members files
  members=$(LC_ALL=C TZ=UTC ar tv "$1" | awk '{print $4, $5, $6, $7}' | sort -u)
  files=$( { dpkg-deb --ctrl-tarfile "$1" | TZ=UTC tar -tv; dpkg-deb --fsys-tarfile "$1" | TZ=UTC tar -tv; } |
           awk '{print $4, $5}' | sort -u)
  [ "$members" = "$(LC_ALL=C TZ=UTC date -d "@$2" '+%b %e %H:%M %Y' | awk '{print $1, $2, $3, $4}')" ] &&
    [ "$files" = "$(TZ=UTC date -d "@$2" '+%Y-%m-%d %H:%M')" ] ||
    { echo "members: $members"; echo "files: $files"; return 1; }
}
if [ -n "$commit_time" ]; then
  check "the package's times are the last commit's" times_are "$deb_one" "$commit_time"
fi
# The variable is honoured when the package is made, too.
check "cpack honours SOURCE_DATE_EPOCH" env SOURCE_DATE_EPOCH=1700000000 \
  cpack --config "$two/build/CPackConfig.cmake" -B "$work/later"
check "the package's times are SOURCE_DATE_EPOCH" times_are "$(ls "$work"/later/*.deb)" 1700000000

# What a user checks a download against.
sums_cover() {   # sums_cover DIR: SHA256SUMS lists every package there, and they match
  local listed
  listed=$(awk '{print $2}' "$1/SHA256SUMS" | sort)
  [ "$listed" = "$(cd "$1" && ls ./*.deb | sed 's|^\./||' | sort)" ] || { echo "listed: $listed"; return 1; }
  (cd "$1" && sha256sum -c SHA256SUMS)
}
check "SHA256SUMS beside the package lists and matches it" sums_cover "$one/package"

if [ "$failures" -ne 0 ]; then echo "$failures check(s) failed"; exit 1; fi
