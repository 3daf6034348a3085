#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the icon's PNG sizes and the Windows .ico from the SVG with ImageMagick.
set -euo pipefail
cd "$(dirname "$0")"
./deps.sh icons
cd ../data/icons
name=example.quorvel.Timer
# Without the time of the run in date and time chunks, so that the same
# pixels give the same bytes every time.
render() {   # render SIZE FILE
  convert -background none -density $((96 * $1 / 12)) "$name.svg" -resize "${1}x${1}" \
          +set date:create +set date:modify -define png:exclude-chunks=date,time "PNG32:$2"
}
for s in 16 32 48; do
  render $s "$name-$s.png"
done
# Every size Windows picks from, at 100 % to 200 % and in Explorer's large
# views; ImageMagick stores the 256 px image PNG-compressed, the rest as bitmaps.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
images=()
for s in 16 20 24 32 40 48 64 256; do
  render "$s" "$work/$s.png"
  images+=("$work/$s.png")
done
convert "${images[@]}" -define png:exclude-chunks=date,time "$name.ico"
