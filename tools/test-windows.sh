#!/usr/bin/env bash
# The Windows build's tests (the Windows-side test programs and the end-to-end tests,
# `ctest --preset windows`) under the Wine on PATH, each Wine in prefixes and output
# folders of its own (see quillo_wine_place in wine-env.sh), from a build made beforehand.
# tools/test.sh runs it twice: on the host (Debian 12, Wine 8) and in the Debian 13 root
# (Wine 10):
#
#   bash tools/test-windows.sh [CTEST ARGUMENTS...]
#   bash tools/wine10-root.sh run bash tools/test-windows.sh [CTEST ARGUMENTS...]
set -eu
cd "$(dirname "$0")/.."
. tools/wine-env.sh
quillo_under_tini "$0" "$@"

[ -f build/windows/CMakeCache.txt ] ||
  { echo "test-windows: no Windows build; run 'cmake --preset windows && cmake --build --preset windows'" >&2; exit 1; }
version=$(quillo_wine_version)
[ -n "$version" ] || { echo "test-windows: no Wine on PATH" >&2; exit 1; }
where="Debian $(cut -d . -f 1 /etc/debian_version 2>/dev/null || echo '?')"
# The root's stamp (tools/wine10-root.sh) is at its top.
[ ! -f /.quillo-root-ready ] || where+=" root of tools/wine10-root.sh"
echo "windows: the Windows-side and end-to-end tests under $version ($where)"

prefix=$(quillo_build_prefix "$PWD/build/windows")
cleanup() {
  if [ -f "$prefix/.quillo-ready" ]; then
    WINEPREFIX="$prefix" wineserver -k >/dev/null 2>&1 || true
  fi
}
trap cleanup EXIT

status=0
ctest --preset windows "$@" || status=$?
echo "windows: under $version: ctest ended with code $status"
exit "$status"
