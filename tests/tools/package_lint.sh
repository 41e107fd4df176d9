#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Nubo developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package from a build folder into a throwaway folder and
# checks it as Debian would: lintian must report no error, and the package must
# install under /usr with the D-Bus service file naming /usr/bin/nubo.
# Usage: package_lint.sh <build dir>
set -u
build="$1"
command -v cpack >/dev/null && command -v lintian >/dev/null || { echo "SKIP: cpack or lintian missing"; exit 77; }
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 \
  || { cat "$out/cpack.log"; echo "FAIL: cpack"; exit 1; }
deb="$(ls "$out"/nubo_*.deb 2>/dev/null | head -n 1)"
[ -n "$deb" ] || { cat "$out/cpack.log"; echo "FAIL: no .deb made"; exit 1; }

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
contents="$(dpkg-deb --contents "$deb")"
echo "$contents" | awk '{print $6}' | grep -v '^\./usr/' | grep -v '^\./$' | sed 's/^/  outside \/usr: /' | grep . && fail "files outside /usr"
echo "$contents" | grep -q ' \./usr/bin/nubo$' || fail "no /usr/bin/nubo"
echo "$contents" | grep -q ' \./usr/share/doc/nubo/copyright$' || fail "no copyright file"
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/dbus-1/services/app.nubo.Nubo.service \
  | grep -qx 'Exec=/usr/bin/nubo' || fail "service file does not start /usr/bin/nubo"

# Errors fail; warnings are listed for whoever reads the log.
lintian --fail-on error --tag-display-limit 0 "$deb" || fail "lintian reports errors"
[ "$failures" -eq 0 ] || exit 1
echo "package clean: $(basename "$deb")"
