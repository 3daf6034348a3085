#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the icon's PNG sizes and the Windows .ico from the SVG with
# ImageMagick, into data/icons/ or the folder given.
# Usage: icons.sh [FOLDER]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=$(mkdir -p "${1:-$here/../data/icons}" && cd "${1:-$here/../data/icons}" && pwd)
"$here/deps.sh" icons
name=example.quorvel.Timer
svg=$here/../data/icons/$name.svg
# Without the time of the run in date and time chunks, so that the same
# pixels give the same bytes every time, nor the SVG's comments (its licence
# line among them) in a text chunk.
render() {   # render SIZE FILE
  convert -background none -density $((96 * $1 / 12)) "$svg" -resize "${1}x${1}" \
          +set date:create +set date:modify +set svg:comment -define png:exclude-chunks=date,time "PNG32:$2"
}
for s in 16 32 48; do
  render $s "$out/$name-$s.png"
done
# Every size Windows picks from, at 100 % to 200 % and in Explorer's large
# views. ico.py writes the container, as ImageMagick's ICO coder changes its
# bytes from one version to the next.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
images=()
for s in 16 20 24 32 40 48 64 256; do
  render "$s" "$work/$s.png"
  images+=("$work/$s.png")
done
python3 "$here/ico.py" "$out/$name.ico" "${images[@]}"
