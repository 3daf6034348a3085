#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# -DQUORVEL_MAKER_URL sets the homepage wherever it is named: configured with
# another address, the caption's identity, the metainfo, the Debian package's
# Homepage and its copyright file's Source give it, and no file that the
# install rules name keeps the default one.
# Usage: maker_url_test.sh
set -uo pipefail
source=$(cd "$(dirname "$0")/../.." && pwd -P)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
url=https://timer.other.example
if ! cmake -S "$source" -B "$work/build" -G Ninja -DBUILD_TESTING=OFF -DQUORVEL_BUILD_BENCH=OFF \
       -DQUORVEL_MAKER_URL=$url >"$work/log" 2>&1; then
  cat "$work/log"; echo "FAIL  configuring with -DQUORVEL_MAKER_URL=$url"; exit 1
fi
b=$work/build
failures=0
check() {   # check DESCRIPTION COMMAND...
  local what=$1; shift
  if "$@" >"$work/out" 2>&1; then echo "ok    $what"; else echo "FAIL  $what"; sed 's/^/      /' "$work/out"; failures=$((failures + 1)); fi
}
check "the caption's address" grep -F "\"$url\"" "$b/generated/identity.h"
check "the metainfo's homepage" grep -Fx "  <url type=\"homepage\">$url</url>" "$b/example.quorvel.Timer.metainfo.xml"
check "the Debian package's Homepage" grep -Fx "set(CPACK_PACKAGE_HOMEPAGE_URL \"$url\")" "$b/CPackConfig.cmake"
check "the copyright file's Source" grep -Fx "Source: $url" "$b/doc/copyright"
# Every file an install puts in place, as configured (the compressed ones
# before compressing; the program is not built here).
installed=$(sed -n '/file(INSTALL/,/)/p' "$b/cmake_install.cmake" | sed 's/^.* FILES //' | grep -o '"/[^"]*"' |
           tr -d '"' | sed 's/\.gz$//')
[ -n "$installed" ] || { echo "FAIL  no files found in the install rules"; exit 1; }
for f in $installed; do
  [ -f "$f" ] || continue
  check "${f#"$b/"} names no other homepage" bash -c "! grep -aHn 'https\?://quorvel\.example' '$f'"
done
[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
