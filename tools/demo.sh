#!/usr/bin/env bash
# The README's demo: installs what is missing, builds Quillo.exe and the stand-in logger,
# runs both under Wine on this machine's display (or a virtual one when there is none) in
# a fresh folder, the logger first so that the panel's title shows its focused radio, and
# leaves what they wrote, their output and a screenshot in build/demo/.
set -eu
cd "$(dirname "$0")/.."

bash tools/setup.sh
. tools/wine-env.sh
quillo_under_tini "$0" "$@"

demo=$PWD/build/demo
run=$demo/run
programs=(Quillo standin-logger)

cmake --preset windows >/dev/null
cmake --build --preset windows --target "${programs[@]}"

pids=()
finish() {
  local pid
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  quillo_wine_stop
}
trap finish EXIT

# start NAME PROGRAM [ARGS...]: runs a program of the run folder under Wine with its
# output in build/demo/NAME.log, with the word the stand-in logger runs by; the demo ends
# it by its process id.
start() {
  local name=$1
  shift
  (cd "$run" && exec env "$QUILLO_STANDIN_ENV" wine "$@") >"$demo/$name.log" 2>&1 &
  pids+=("$!")
}

quillo_display_start
quillo_wine_prefix "$demo/wineprefix"
quillo_wine_server_keep

rm -rf "$run"
mkdir -p "$run"
cp build/windows/app/Quillo.exe build/windows/tools/standin-logger/standin-logger.exe \
  "$run/"

# Below the panel's first-start place (40, 40): an always-on-top panel over a corner of
# an entry window would hide which radio has the focus.
start logger standin-logger.exe --main-pos=0,200
logger=${pids[-1]}
journal=$run/standin-journal.txt
for _ in $(seq 300); do
  grep -qs '^logger READY ' "$journal" && break
  kill -0 "$logger" 2>/dev/null || break
  sleep 0.05
done
if ! grep -qs '^logger READY ' "$journal"; then
  echo "demo: the stand-in logger did not get ready; see $demo/logger.log" >&2
  exit 1
fi

start quillo Quillo.exe
quillo=${pids[-1]}
if ! quillo_wait_for "$quillo" '^' 30; then
  echo "demo: Quillo.exe neither ended nor showed its panel within 30 s" >&2
  exit 1
fi
if kill -0 "$quillo" 2>/dev/null; then
  # The discovery pass at start reads the logger's focused radio into the title.
  quillo_wait_for "$quillo" '^14025 CW$' 15 ||
    echo "demo: the panel's title does not show the logger's radio 0" >&2
  quillo_wait_painted "$quillo" '^' 10 || echo "demo: the panel is still unpainted" >&2
  timeout 10 import -window root "$demo/screenshot.png"
  echo "demo: the panel is up beside the stand-in logger; screenshot $demo/screenshot.png"
  # Closed as a user closes it, so it ends through its own shutdown.
  quillo_close_window "$quillo" && quillo_wait_for "$quillo" "" 15 || true
fi
if kill -0 "$quillo" 2>/dev/null; then
  echo "demo: Quillo.exe did not end after Alt+F4" >&2
else
  status=0
  wait "$quillo" || status=$?
  echo "demo: Quillo.exe ended with code $status"
fi

echo "demo: the settings file it wrote, $run/Quillo.ini:"
if [ -f "$run/Quillo.ini" ]; then
  tr -d '\r' <"$run/Quillo.ini"
else
  echo "  (none)"
fi
echo "demo: the stand-in logger's journal, $journal:"
cat "$journal"
echo "demo: program output in $demo/quillo.log and $demo/logger.log"
