#!/usr/bin/env bash
# Quillo.exe alone in an empty folder starts under Wine, writes its settings file there
# (on a first start the settings file names itself as the contest file), shows its panel
# and, closed with Alt+F4 as a user closes it, ends with code 0.
# Usage: quillo-starts.sh PATH/Quillo.exe
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../tools/wine-env.sh"

exe=$1
run=$(mktemp -d)
log=$(mktemp)
pid=
finish() {
  [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
  quillo_display_stop
  rm -rf "$run" "$log"
}
trap finish EXIT
fail() {
  echo "quillo-starts: $*" >&2
  cat "$log" >&2
  exit 1
}

quillo_wine_prefix "${QUILLO_WINEPREFIX:-$PWD/wineprefix}"
quillo_display_start
cp "$exe" "$run/Quillo.exe"
(cd "$run" && exec wine Quillo.exe) >"$log" 2>&1 &
pid=$!
quillo_wait_for "$pid" '^' 60 || fail "neither ended nor showed a window within 60 s"
if kill -0 "$pid" 2>/dev/null; then
  quillo_close_window "$pid" || fail "could not send Alt+F4 to its window"
  quillo_wait_for "$pid" "" 15 || fail "still running 15 s after Alt+F4"
fi
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || fail "ended with code $status"

[ "$(ls "$run")" = "$(printf 'Quillo.exe\nQuillo.ini')" ] ||
  fail "expected Quillo.exe and Quillo.ini in its folder, found: $(ls "$run" | tr '\n' ' ')"
last=$(tr -d '\r' <"$run/Quillo.ini" | awk '
  /^\[/ { section = tolower($0) == "[contests]"; next }
  section && tolower(substr($0, 1, 5)) == "last=" { print substr($0, 6); exit }')
expected="Z:$(printf '%s' "$run/Quillo.ini" | tr / '\\')"
[ "$last" = "$expected" ] || fail "Contests/Last is '$last', expected '$expected'"
echo "quillo-starts: ended with 0 and wrote $expected"
