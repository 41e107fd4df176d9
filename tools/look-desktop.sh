# SPDX-FileCopyrightText: 2026 The Nubo developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the look-* scripts: runs the calling script again on the private
# desktop the end-to-end tests use (tests/e2e/desktop.py: Xvfb with two monitors,
# trayer, its own session bus, everything ended on exit), with Nubo's XDG folders
# in a throwaway $work. Expects $out; leaves $work and DISPLAY set for the caller.
# $look_desktop_options (for example --no-window-manager) go to desktop.py.
if [ -z "${NUBO_DESKTOP_WORK:-}" ]; then
  exec python3 "$(dirname "$0")/../tests/e2e/desktop.py" ${look_desktop_options:-} -- "$0" "$@"
fi
mkdir -p "$out"
work="$NUBO_DESKTOP_WORK"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
mkdir -p "$XDG_CONFIG_HOME/nubo"
pids=()
