#!/bin/sh
# Each layer includes only the layers below it (one include root, src/).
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
[ $fail -eq 0 ] && echo "PASS: every layer includes only the layers below it"
exit $fail
