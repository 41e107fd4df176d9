#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Nubo developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The real nubo on the test display, without and then with a tray host: without
# one it says so and its window keeps a task-bar entry; with one the window is a
# tool window (no task-bar entry) and the tray holds Nubo's icon. The popover on
# the timer page is a main page, so it is not kept above other windows. With the
# timer started from the tray menu, the icon animates and each frame shows Nubo
# over the panel's own colour (no black or stale box around it).
# Usage: nubo_tray.sh <path to nubo>
set -u
nubo="$1"
[ -n "${DISPLAY:-}" ] && command -v xdotool >/dev/null && command -v xprop >/dev/null && command -v trayer >/dev/null \
  && command -v import >/dev/null && command -v python3 >/dev/null \
  || { echo "needs an X display, xdotool, xprop, trayer, imagemagick and python3"; exit 77; }

work="$(mktemp -d)"
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
mkdir -p "$XDG_CONFIG_HOME/nubo"
echo '{"onboarding_done": true}' >"$XDG_CONFIG_HOME/nubo/preferences.json"
unset QT_QPA_PLATFORM

fail() { echo "FAIL: $*"; cat "$work/log" 2>/dev/null; exit 1; }

run() {
  "$nubo" >"$work/log" 2>&1 &
  pid=$!
  pids+=("$pid")
  win=$(timeout 15 xdotool search --sync --onlyvisible --pid "$pid" --name '^Nubo$' | head -n1)
  [ -n "$win" ] || fail "no window appeared"
  types=$(xprop -id "$win" _NET_WM_WINDOW_TYPE)
  states=$(xprop -id "$win" _NET_WM_STATE)
}

stop() {
  kill -TERM "$pid"
  for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
}

run
grep -q "TrayService: no system tray; the window keeps a taskbar entry" "$work/log" || fail "no-tray line missing"
echo "$types" | grep -q UTILITY && fail "without a tray the window must keep its task-bar entry: $types"
echo "$states" | grep -q ABOVE && fail "the popover must not stay above: $states"
stop

trayer --edge top --align right --widthtype request --height 24 --SetDockType true >"$work/trayer.log" 2>&1 &
pids+=($!)
sleep 1
run
grep -q "no system tray" "$work/log" && fail "the tray host was not found"
echo "$types" | grep -q UTILITY || fail "with a tray the window has no task-bar entry: $types"
echo "$states" | grep -q ABOVE && fail "the popover must not stay above: $states"
panel=$(xdotool search --name '^panel$' | head -n1)
width=$(xdotool getwindowgeometry --shell "$panel" | sed -n 's/^WIDTH=//p')
[ "${width:-0}" -ge 16 ] || fail "no icon in the tray (panel width ${width:-none})"

# "Start" is the menu's first entry.
eval "$(xdotool getwindowgeometry --shell "$panel")"
xdotool mousemove "$((X + WIDTH / 2))" "$((Y + HEIGHT / 2))" click 3
sleep 1
xdotool key Down Return
xdotool mousemove 600 600
sleep 1.5
for i in $(seq 1 8); do
  import -window "$panel" -depth 8 rgb:"$work/tray-$i.rgb" 2>/dev/null
  sleep 0.25
done
verdict=$(python3 - "$work" "$WIDTH" "$HEIGHT" 2>&1 <<'PY'
import glob, sys
work, w, h = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
shots = [open(f, "rb").read() for f in sorted(glob.glob(work + "/tray-*.rgb"))]
shots = [s for s in shots if len(s) == w * h * 3]
if len(shots) < 4:
    sys.exit(f"only {len(shots)} tray captures")
for s in shots:
    px = [s[i:i + 3] for i in range(0, len(s), 3)]
    panel = px[0]  # the panel's corner, outside the icon
    share = sum(p == panel for p in px) / len(px)
    # Nubo's white face, with the panel showing through the icon's transparent edges.
    if not any(min(p) >= 230 for p in px):
        sys.exit("a frame without Nubo's face")
    if share < 0.3:
        sys.exit(f"only {share:.0%} of the panel shows its own colour: a box around the icon")
kinds = []
for s in shots:
    if not any(sum(abs(a - b) > 16 for a, b in zip(s, k)) <= 8 for k in kinds):
        kinds.append(s)
if len(kinds) < 2:
    sys.exit("the icon does not animate")
print("ok")
PY
)
[ "$verdict" = ok ] || fail "tray icon: $verdict"
stop
echo "without and with a tray host, the icon animating; 3 passed, 0 failed"
