#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Nubo developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Each layer includes only the layers below it (one include root, src/), no
# screen includes another screen's folder, and the core depends on QtCore only.
# Usage: layering.sh <src directory>
set -u
src=$1
fail=0
check() {
  dir=$1; shift
  for above in "$@"; do
    hits=$(grep -rn --include='*.h' --include='*.cpp' "^[[:space:]]*#[[:space:]]*include \"$above/" "$src/$dir" | grep -v "^$src/host/main.cpp:")
    if [ -n "$hits" ]; then
      echo "$dir includes $above, a layer above it:"; echo "$hits"; fail=1
    fi
  done
}
check core boxstore data services platform presentation app host
check boxstore data services platform presentation app host
check data services platform presentation app host
check services platform presentation app host
check platform core boxstore data services presentation app host
check presentation app host
check host boxstore data services presentation app
check app host

# A screen's folder includes no other screen's folder: what two screens share
# lives in presentation/common/ or below.
for feature in "$src"/presentation/features/*/; do
  name=$(basename "$feature")
  hits=$(grep -rn --include='*.h' --include='*.cpp' "^[[:space:]]*#[[:space:]]*include \"presentation/features/" "$feature" \
    | grep -v "#[[:space:]]*include \"presentation/features/$name/")
  if [ -n "$hits" ]; then
    echo "features/$name includes another screen's folder:"; echo "$hits"; fail=1
  fi
done

# The core needs QtCore only: it links nothing else and includes no other Qt module.
links=$(tr '\n' ' ' < "$src/core/CMakeLists.txt" | grep -o 'target_link_libraries([^)]*)' \
  | sed 's/^target_link_libraries(//; s/)$//' | tr ' ' '\n' \
  | grep -v -x -e '' -e nubo_core -e PUBLIC -e PRIVATE -e INTERFACE -e 'Qt6::Core')
if [ -n "$links" ]; then
  echo "core links more than QtCore:"; echo "$links"; fail=1
fi
hits=$(grep -rn --include='*.h' --include='*.cpp' "^[[:space:]]*#[[:space:]]*include <Qt[A-Za-z]*/" "$src/core" \
  | grep -v "#[[:space:]]*include <QtCore/")
if [ -n "$hits" ]; then
  echo "core includes a Qt module other than QtCore:"; echo "$hits"; fail=1
fi

[ $fail -eq 0 ] && echo "PASS: every layer includes only the layers below it, no screen another's folder, and the core only QtCore"
exit $fail
