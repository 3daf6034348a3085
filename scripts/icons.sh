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
for s in 16 32 48; do
  convert -background none -density $((96 * s / 12)) "$name.svg" -resize "${s}x${s}" \
          +set date:create +set date:modify -define png:exclude-chunks=date,time "PNG32:$name-$s.png"
done
convert "$name-16.png" "$name-32.png" "$name-48.png" "$name.ico"
