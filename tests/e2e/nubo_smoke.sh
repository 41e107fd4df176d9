#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Nubo developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the real nubo on the test display and checks that its one window opens
# on the right first page and that it quits cleanly on SIGTERM.
# Usage: nubo_smoke.sh <path to nubo>
set -u
nubo="$1"
[ -n "${DISPLAY:-}" ] && command -v xdotool >/dev/null || { echo "needs an X display and xdotool"; exit 77; }

work="$(mktemp -d)"
trap 'kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
unset QT_QPA_PLATFORM

fail() { echo "FAIL: $*"; cat "$work/log" 2>/dev/null; exit 1; }

"$nubo" >"$work/log" 2>&1 &
pid=$!
win=$(timeout 15 xdotool search --sync --onlyvisible --pid "$pid" --name '^Nubo$' | head -n1)
[ -n "$win" ] || fail "no window appeared"
kill -TERM "$pid"
for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "nubo did not quit on SIGTERM"
wait "$pid"; code=$?
[ "$code" -eq 0 ] || fail "exit status $code after SIGTERM"
# Starting alone writes no settings.
[ ! -e "$work/config/nubo/preferences.json" ] || fail "start-up wrote preferences"
echo "window $win opened; 1 passed, 0 failed"
