#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/icons.sh, run into a folder of its own, makes the committed icon
# files of data/icons/ byte for byte from the SVG, and nothing else.
# Usage: icons_test.sh
set -uo pipefail
source=$(cd "$(dirname "$0")/../.." && pwd -P)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! "$source/scripts/icons.sh" "$work/icons" >"$work/log" 2>&1; then
  cat "$work/log"; echo "FAIL  scripts/icons.sh ran"; exit 1
fi
failures=0
committed=$(cd "$source/data/icons" && ls | grep -v '\.svg$')
made=$(cd "$work/icons" && ls)
if [ "$made" = "$committed" ]; then echo "ok    it makes the committed files: $(echo $made)"
else echo "FAIL  it makes $(echo $made), where data/icons/ holds $(echo $committed)"; failures=$((failures + 1)); fi
for f in $committed; do
  if cmp -s "$work/icons/$f" "$source/data/icons/$f"; then echo "ok    $f: the same bytes"
  else echo "FAIL  $f: $(stat -c %s "$work/icons/$f" 2>/dev/null || echo no) bytes made, $(stat -c %s "$source/data/icons/$f") committed"
       failures=$((failures + 1)); fi
done
[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
