#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Nubo developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Looks at the water card on a private X display with a tray host and no window
# manager (tools/look-desktop.sh): nubo_preview raises a water reminder with
# Nubo put away, and the screenshot shows where the card sits; the log says
# whether it took focus.
# Usage: tools/look-water.sh <path to nubo_preview> <output directory> [--dark] [--other <typed>]
set -euo pipefail
preview="$1"
out="$2"
look_desktop_options=--no-window-manager
source "$(dirname "$0")/look-desktop.sh"
shift 2
unset QT_QPA_PLATFORM

xsetroot -solid '#5a6b7d'
before=$(xdotool getwindowfocus 2>/dev/null || echo none)

"$preview" water "$out/card.png" --stay 4000 "$@" >"$out/preview.log" 2>&1 &
pids+=($!)
sleep 3.5
xwd -root -silent | convert xwd:- "$out/screen.png"
after=$(xdotool getwindowfocus 2>/dev/null || echo none)
card=$(xdotool search --name '^Nubo$' 2>/dev/null | tr '\n' ' ')
tray=$(xdotool search --name '^panel$' | head -n1)
eval "$(xdotool getwindowgeometry --shell "$tray")"
echo "tray at $X,$Y ${WIDTH}x$HEIGHT; Nubo's windows: $card; input focus before $before, after $after" >"$out/focus.txt"
wait "${pids[-1]}" || true
cat "$out/focus.txt" "$out/preview.log"
echo "screenshots in $out"
