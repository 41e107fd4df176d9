#!/usr/bin/env bash
# The real nubo on the test display, without and then with a tray host: without
# one it says so and its window keeps a task-bar entry; with one the window is a
# tool window (no task-bar entry) and the tray holds Nubo's icon. The popover on
# the timer page is a main page, so it is not kept above other windows.
# Usage: nubo_tray.sh <path to nubo>
set -u
nubo="$1"
[ -n "${DISPLAY:-}" ] && command -v xdotool >/dev/null && command -v xprop >/dev/null && command -v trayer >/dev/null \
  || { echo "needs an X display, xdotool, xprop and trayer"; exit 77; }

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
stop
echo "without and with a tray host; 2 passed, 0 failed"
