#!/usr/bin/env bash
# CTest's emulator for the Windows build: runs one Windows test program under Wine in
# the build's private prefix. Console programs need no display.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../tools/wine-env.sh"
prefix="${QUILLO_WINEPREFIX:-$PWD/wineprefix}"
quillo_wine_prefix "$prefix"
unset DISPLAY
exec wine "$@"
