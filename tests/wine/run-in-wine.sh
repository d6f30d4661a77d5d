#!/usr/bin/env bash
# CTest's emulator for the Windows build: runs one Windows program under the Wine on PATH,
# in the build folder's private prefix for that Wine, and passes the program's exit code
# back. Console programs need no display. Usage: run-in-wine.sh PROGRAM [ARGUMENTS...]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../tools/wine-env.sh"

if [ $# -lt 1 ]; then
  echo "usage: run-in-wine.sh PROGRAM [ARGUMENTS...]" >&2
  exit 2
fi

# The build folder is the nearest folder above the program (else above the working folder)
# that holds a CMakeCache.txt: all tests of one build share one prefix, whatever folder
# ctest runs each of them in.
build_folder() {
  local dir
  for dir in "$(cd "$(dirname "$1")" 2>/dev/null && pwd || true)" "$PWD"; do
    while [ -n "$dir" ] && [ "$dir" != / ]; do
      if [ -f "$dir/CMakeCache.txt" ]; then
        echo "$dir"
        return 0
      fi
      dir=$(dirname "$dir")
    done
  done
  echo "$PWD"
}

# quillo_wine_prefix makes the prefix on first use, under a lock, so tests that start
# together wait for the one that makes it instead of racing it. Each Wine has its own
# (build/windows/wineprefix for Wine 8, build/windows/wine10/wineprefix for Wine 10).
quillo_wine_prefix "${QUILLO_WINEPREFIX:-$(quillo_build_prefix "$(build_folder "$1")")}"
unset DISPLAY
exec wine "$@"
