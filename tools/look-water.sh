#!/usr/bin/env bash
# Looks at the water card on a private X display with a tray host (Xvfb and
# trayer): nubo_preview raises a water reminder with Nubo put away, and the
# screenshot shows where the card sits; the log says whether it took focus.
# Usage: tools/look-water.sh <path to nubo_preview> <output directory> [--dark] [--other <typed>]
set -euo pipefail
preview="$1"
out="$2"
shift 2
mkdir -p "$out"
work="$(mktemp -d)"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

display=""
for n in $(seq 150 199); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
Xvfb "$display" -screen 0 1280x800x24 -noreset -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 1 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
export DISPLAY="$display"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

xsetroot -solid '#5a6b7d'
trayer --edge top --align right --widthtype request --height 24 --SetDockType true \
  --tint 0x303030 --transparent true --alpha 0 >"$work/trayer.log" 2>&1 &
pids+=($!)
sleep 1
before=$(xdotool getwindowfocus 2>/dev/null || echo none)

dbus-run-session -- "$preview" water "$out/card.png" --stay 4000 "$@" >"$out/preview.log" 2>&1 &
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
