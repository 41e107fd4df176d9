#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Nubo developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into a throwaway prefix and checks that a desktop finds
# Nubo there: the entry named for the bus name it activates, the bus's service
# file, the icon in every hicolor size and the AppStream metadata.
# Usage: install_tree.sh <build dir>
set -u
build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: cmake --install"; exit 1; }
share="$prefix/share"
id=app.nubo.Nubo

[ -x "$prefix/bin/nubo" ] || fail "bin/nubo missing"
entry="$share/applications/$id.desktop"
[ -f "$entry" ] || fail "desktop entry missing"
grep -qx "DBusActivatable=true" "$entry" || fail "entry is not D-Bus activatable"
grep -qx "Icon=$id" "$entry" || fail "entry's icon is not $id"

service="$share/dbus-1/services/$id.service"
[ -f "$service" ] || fail "D-Bus service file missing"
grep -qx "Name=$id" "$service" || fail "service file names another bus name"
grep -qE '^Exec=/.*/bin/nubo$' "$service" || fail "service file's Exec is not an absolute path to nubo"

[ -f "$share/metainfo/$id.metainfo.xml" ] || fail "metainfo missing"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$share/metainfo/$id.metainfo.xml" \
  || fail "metainfo does not launch the desktop entry"

for size in 16 24 32 48 64 128 256 512; do
  icon="$share/icons/hicolor/${size}x${size}/apps/$id.png"
  if [ ! -f "$icon" ]; then fail "icon ${size}x${size} missing"; continue; fi
  if command -v identify >/dev/null; then
    got="$(identify -format '%wx%h' "$icon")"
    [ "$got" = "${size}x${size}" ] || fail "icon ${size}x${size} is $got"
  fi
done
[ -f "$share/icons/hicolor/scalable/apps/$id.svg" ] || fail "scalable icon missing"

[ "$failures" -eq 0 ] || exit 1
echo "install tree complete"
