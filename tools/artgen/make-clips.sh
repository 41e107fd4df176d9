#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Nubo developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Encodes the exercise clips from the frames nubo_artgen draws: VP9 in MP4,
# 12 frames a second, small enough to ship (each well under 500 KB). VP9 because
# the decoders scripts/setup installs (GStreamer's base and good plug-ins: qtdemux
# and vp9dec) always play it; H.264 needs libav or openh264, which many systems lack.
#   tools/artgen/make-clips.sh <nubo_artgen> <assets directory>
set -euo pipefail
artgen=$1
assets=$2
frames=$(mktemp -d)
trap 'rm -rf "$frames"' EXIT
QT_QPA_PLATFORM=offscreen "$artgen" --clip-frames "$frames"
mkdir -p "$assets/exercises"
for dir in "$frames"/*/; do
  id=$(basename "$dir")
  ffmpeg -loglevel error -y -framerate 12 -i "$dir/%03d.png" -c:v libvpx-vp9 -pix_fmt yuv420p \
    -b:v 0 -crf 36 -deadline good -cpu-used 1 -row-mt 1 -movflags +faststart -an "$assets/exercises/$id.mp4"
done
ls -l "$assets"/exercises/*.mp4
