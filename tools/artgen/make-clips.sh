#!/usr/bin/env bash
# Encodes the exercise clips from the frames nubo_artgen draws: H.264 in MP4,
# 12 frames a second, small enough to ship (each well under 500 KB).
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
  ffmpeg -loglevel error -y -framerate 12 -i "$dir/%03d.png" -c:v libx264 -pix_fmt yuv420p \
    -crf 28 -preset slow -movflags +faststart -an "$assets/exercises/$id.mp4"
done
ls -l "$assets"/exercises/*.mp4
