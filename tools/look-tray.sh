#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Nubo developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Looks at the tray item and the popover on a private X display with a tray host
# and no window manager (tools/look-desktop.sh): runs nubo, then takes
# screenshots of the start, the window hidden and opened again by left presses on
# the icon, and the menu opened by a right press.
# Usage: tools/look-tray.sh <path to nubo> <output directory>
set -euo pipefail
nubo="$1"
out="$2"
look_desktop_options=--no-window-manager
source "$(dirname "$0")/look-desktop.sh"
# Past onboarding, so the popover opens on the timer page.
echo '{"onboarding_done": true}' >"$XDG_CONFIG_HOME/nubo/preferences.json"
unset QT_QPA_PLATFORM

xsetroot -solid '#5a6b7d'
"$nubo" >"$out/nubo.log" 2>&1 &
pids+=($!)
sleep 3
shot() { xwd -root -silent | convert xwd:- "$out/$1.png"; }
shot 1-start

# The icon sits in trayer's panel window; press on its middle.
tray=$(xdotool search --name '^panel$' | head -n1)
eval "$(xdotool getwindowgeometry --shell "$tray")"
cx=$((X + WIDTH / 2)); cy=$((Y + HEIGHT / 2))
echo "tray at $X,$Y ${WIDTH}x$HEIGHT" >"$out/tray.txt"

# The popover has focus: a press on the icon hides it, the next one opens it again.
xdotool mousemove "$cx" "$cy" click 1
sleep 1
shot 2-hidden
xdotool mousemove "$cx" "$cy" click 1
sleep 1.5
shot 3-popover
xdotool mousemove "$cx" "$cy" click 3
sleep 1.5
shot 4-menu
# "Start" is the first entry: the icon starts typing and the tooltip counts down.
xdotool key Down Return
sleep 2
xdotool mousemove "$((cx - 1))" "$cy"
sleep 2.5
shot 5-working
# "Settings" from the menu: the window becomes the settings page.
xdotool mousemove "$cx" "$cy" click 3
sleep 1
for _ in 1 2 3 4 5 6; do xdotool key Down; done
xdotool key Return
sleep 1.5
shot 6-settings
echo "screenshots in $out"
