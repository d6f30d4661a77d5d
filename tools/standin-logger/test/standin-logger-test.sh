#!/usr/bin/env bash
# The stand-in logger under Wine. For each way of starting it, standin-check finds its
# windows as the panel does, acts on them, reads writelog.ini and the journal, and closes
# it; the logger must then end with code 0. The last two ways run on a display of 144 dpi,
# one with the logger DPI aware. Bad options must end it at once with code 2
# and a message that names the problem.
# Usage: standin-logger-test.sh PATH/standin-logger.exe PATH/standin-check.exe
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../wine-env.sh"

if [ $# -ne 2 ]; then
  echo "usage: standin-logger-test.sh PATH/standin-logger.exe PATH/standin-check.exe" >&2
  exit 2
fi
# Each program runs in a folder of its own: the paths must hold from anywhere.
logger=$(realpath "$1")
checker=$(realpath "$2")
run=$(mktemp -d)
pid=
failures=0
finish() {
  [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
  quillo_wine_stop
  rm -rf "$run"
}
trap finish EXIT

fail() {
  echo "standin-logger-test: FAIL $*" >&2
  failures=$((failures + 1))
}

# scenario NAME [OPTIONS...]: the logger and the checker with the same options, each in
# the scenario's own folder (where the journal goes unless an option moves it).
scenario() {
  local name=$1 dir status=0
  shift
  dir=$(mktemp -d "$run/scenario.XXXX")
  (cd "$dir" && exec env "$QUILLO_STANDIN_ENV" wine "$logger" "$@") >"$dir/logger.log" 2>&1 &
  pid=$!
  if ! (cd "$dir" && exec timeout 300 wine "$checker" "$@") >"$dir/check.log" 2>&1; then
    fail "$name:"
    sed 's/^/    /' "$dir/check.log" "$dir/logger.log" >&2
  fi
  # The checker's last act is WM_CLOSE to the main window.
  if ! quillo_wait_for "$pid" "" 15; then
    fail "$name: still running 15 s after WM_CLOSE"
    kill "$pid" 2>/dev/null || true
  fi
  wait "$pid" || status=$?
  pid=
  [ "$status" -eq 0 ] || fail "$name: ended with code $status"
  echo "standin-logger-test: $name: done"
}

# refused CODE TEXT [OPTIONS...]: the logger ends at once with CODE and says TEXT.
refused() {
  local code=$1 text=$2 status=0
  shift 2
  # Output to a file, not a pipe: Wine's helper processes may hold a pipe open.
  (cd "$run" && exec timeout 60 env "$QUILLO_STANDIN_ENV" wine "$logger" "$@") \
    >"$run/refused.log" 2>&1 || status=$?
  if [ "$status" -ne "$code" ] || ! grep -qF -- "$text" "$run/refused.log"; then
    fail "'$*' ended with $status (expected $code) saying: $(head -n 1 "$run/refused.log")"
  fi
}

# Always a display of our own, of the size the default window positions are made for.
unset DISPLAY
quillo_display_start
quillo_wine_prefix "${QUILLO_WINEPREFIX:-$(quillo_build_prefix "$PWD")}"
# One server for the run (each start then costs a tenth of a second): one left by an
# earlier test of this prefix must go first, or the new one cannot start.
wineserver -k >/dev/null 2>&1 || true
wineserver -w >/dev/null 2>&1 || true
quillo_wine_server_keep

scenario "defaults: two radios docked in the main window"
scenario "bottom dock bar, four radios, the last focused, a phone radio, CW shown" \
  --entry-bar=bottom --radios=4 --focus=3 '--status2=14200 USB' --cw=shown
scenario "top dock bar, one radio, no RTTY, no CW, own title and place" \
  --entry-bar=top --radios=1 --rtty=0 --cw=none --main-pos=40,30 '--title=Contest 2024 - WriteLog'
scenario "right dock bar, RTTY sets in reverse Z order, tuning windows" \
  --entry-bar=right --radios=3 --rtty-reverse --tuning '--status0=7080 FSK'
scenario "left dock bar, no focus, no positions in writelog.ini, a deeper log folder" \
  --entry-bar=left --focus=none --no-ini-positions '--log=C:\logs\2024\cq ww\cq.wl'
scenario "floating 'Qso Entry' frame, the WAE window open, the journal elsewhere" \
  --entry-bar=float '--float-title=Qso Entry' --wae '--journal=C:\windows\temp\standin.txt'
scenario "DPI aware, defaults otherwise" --dpi-aware
# Windows that overlap may be restacked by Wine: these stand apart.
scenario "dock bar of a floating frame, keyboard windows pushed back onto the screen" \
  --entry-bar=float-dock --radios=3 '--status2=21080 FSK' \
  --rttyrite-pos=0,1060,10 --rttyrite-pos=1,620,900 --rttyrite-pos=2,620,-100 \
  --receiver-pos=0,620,300 --receiver-pos=1,860,300 --receiver-pos=2,620,450

refused 0 "usage:" --help
refused 2 "--radios=0: the number of radios is 1 to 4" --radios=0
refused 2 "--radios=5:" --radios=5
refused 2 "--radios=two:" --radios=two
refused 2 "--focus: radio 2 is not one of the 2 radios" --focus=2
refused 2 "--focus=-1:" --focus=-1
refused 2 "--entry-bar=middle: one of main" --entry-bar=middle
refused 2 "--cw=maybe:" --cw=maybe
refused 2 "--rtty=5:" --rtty=5
refused 2 "--rttyrite-pos=4,0,0: expected K,X,Y" --rttyrite-pos=4,0,0
refused 2 "--receiver-pos=0,1:" --receiver-pos=0,1
refused 2 "--main-pos=1,2,3:" --main-pos=1,2,3
refused 2 "--main-pos=99999,0:" --main-pos=99999,0
refused 2 "at most 127 characters" "--status1=$(printf 'x%.0s' {1..200})"
refused 2 "unknown option '--bogus'" --bogus
refused 2 "'radios=2' is not an option" radios=2
refused 2 "--radios needs a value" --radios
refused 2 "--tuning takes no value" --tuning=yes
refused 2 "--log=: the log path is empty" --log=
refused 3 "cannot write the journal" '--journal=C:\no-such-folder\journal.txt'

# On a display of 144 dpi, in a prefix of its own: writelog.ini holds the positions that
# the logger itself reads for its windows, and the journal its awareness, whether it is DPI
# aware or not (under Wine 10 one that is not is scaled, and reads its windows in 96-dpi
# coordinates; an aware one reads the display's pixels). The checker declares the same
# awareness, so it reads them as the logger does.
wineserver -k >/dev/null 2>&1 || true
wineserver -w >/dev/null 2>&1 || true
quillo_wine_prefix "$(quillo_build_prefix "$PWD" 144)" 144
quillo_wine_server_keep
scenario "144 dpi, not DPI aware" --radios=1 --rttyrite-pos=0,300,300 --receiver-pos=0,560,300
scenario "144 dpi, DPI aware" --radios=1 --rttyrite-pos=0,300,300 --receiver-pos=0,560,300 --dpi-aware

if [ "$failures" -ne 0 ]; then
  echo "standin-logger-test: $failures failed" >&2
  exit 1
fi
echo "standin-logger-test: every scenario and every refusal as expected"
