#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two scripts/windows runs at once on one cache: the second must wait for the
# first to fetch Qt's source and build the cross Qt, not remove its work half
# done. apt-get, dpkg-query, cmake and the cross compiler are stand-ins that
# take their time, so nothing is downloaded or built and nothing need be
# installed; each run stops at the program's build.
set -uo pipefail
source=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tree" "$work/bin"
cp -r "$source/scripts" "$source/cmake" "$work/tree/"

cat >"$work/bin/dpkg-query" <<'STUB'
#!/bin/sh
case "$*" in
  *Status*) echo "install ok installed" ;;
  *) echo "6.4.2+dfsg-1" ;;
esac
STUB
# The first run's fetch announces itself, then takes a while.
cat >"$work/bin/apt-get" <<STUB
#!/bin/sh
case " \$* " in
  *" source "*) touch "$work/fetching"; sleep 3
                mkdir -p qt6-base-6.4.2+dfsg/debian/patches && echo fix.diff >qt6-base-6.4.2+dfsg/debian/patches/series ;;
esac
STUB
cat >"$work/bin/cmake" <<'STUB'
#!/bin/sh
case " $* " in
  *" --preset "*) exit 3 ;;
  *" --build "*) sleep 1 ;;
esac
STUB
# Only asked for its version, which goes into the cache's key.
cat >"$work/bin/x86_64-w64-mingw32-g++-posix" <<'STUB'
#!/bin/sh
echo "x86_64-w64-mingw32-g++-posix (GCC) 12-posix"
STUB
chmod +x "$work"/bin/*

run() { PATH="$work/bin:$PATH" XDG_CACHE_HOME="$work/cache" QUORVEL_JOBS=1 "$work/tree/scripts/windows" >"$work/run$1.log" 2>&1; }
run 1 &
first=$!
for _ in $(seq 100); do [ -e "$work/fetching" ] && break; sleep 0.1; done
run 2 &
second=$!
wait "$first" "$second"

failures=0
for i in 1 2; do
  if grep -qE '^(Cross Qt built|Using the cross Qt)' "$work/run$i.log" && grep -q 'failed: cmake --preset windows-host' "$work/run$i.log"; then
    echo "ok    run $i got the cross Qt"
  else
    echo "FAIL  run $i did not get the cross Qt:"; sed 's/^/      /' "$work/run$i.log"; failures=$((failures + 1))
  fi
done
if grep -q '^Waiting for another scripts/windows run' "$work/run2.log"; then echo "ok    run 2 waited"; else echo "FAIL  run 2 did not wait"; failures=$((failures + 1)); fi
[ "$failures" -eq 0 ]
