#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Nubo developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The artwork check tolerates a stray pixel of rendering noise but fails on a
# changed drawing. Usage: artwork_change.sh <nubo_artgen> <assets directory>
set -u
artgen=$1 assets=$2
command -v convert >/dev/null || { echo "convert (ImageMagick) is missing"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sheet=sprites/typing_4f.png

cp -r "$assets" "$work/noise"
convert "$work/noise/$sheet" -fill '#ff00ff' -draw 'point 5,5' "$work/noise/$sheet"
if ! QT_QPA_PLATFORM=offscreen "$artgen" --check "$work/noise"; then
  echo "FAIL: one stray pixel was refused"; exit 1
fi

cp -r "$assets" "$work/changed"
# A 4 × 4 patch of one frame (one sheet pixel is one art pixel), repainted.
convert "$work/changed/$sheet" -fill '#ff00ff' -draw 'rectangle 10,10 13,13' "$work/changed/$sheet"
out=$(QT_QPA_PLATFORM=offscreen "$artgen" --check "$work/changed" 2>&1)
code=$?
echo "$out"
if [ $code -eq 0 ] || ! echo "$out" | grep -q "typing_4f.png differs"; then
  echo "FAIL: a changed sprite frame passed the check"; exit 1
fi
echo "PASS"
