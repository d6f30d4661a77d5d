#!/usr/bin/env bash
# The README's test command: installs what is missing, builds both builds and runs every
# test (host tests against the simulated desktop, Windows-side tests under Wine).
set -eu
cd "$(dirname "$0")/.."

bash tools/setup.sh
. tools/wine-env.sh
quillo_under_tini "$0" "$@"

export QUILLO_WINEPREFIX="$PWD/build/windows/wineprefix"
cleanup() {
  if [ -d "$QUILLO_WINEPREFIX" ]; then
    WINEPREFIX="$QUILLO_WINEPREFIX" wineserver -k >/dev/null 2>&1 || true
  fi
}
trap cleanup EXIT

cmake --preset host >/dev/null
cmake --build --preset host
cmake --preset windows >/dev/null
cmake --build --preset windows
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

log=$(mktemp)
status=0
ctest --preset host -j "$(nproc)" 2>&1 | tee -a "$log" || status=1
ctest --preset windows 2>&1 | tee -a "$log" || status=1

# Each fuzzer for a bounded time, from the seeds kept in fuzz/corpus/NAME; a fault
# leaves its input (crash-*) and its log in build/fuzz/NAME.
for target in command_string_fuzz command_check_fuzz; do
  name=${target%_fuzz}
  work=build/fuzz/$name
  mkdir -p "$work/corpus"
  seeds=$PWD/fuzz/corpus/$name
  [ -d "$seeds" ] || seeds=
  if (cd "$work" && ../fuzz/$target -max_total_time=20 corpus $seeds >run.log 2>&1); then
    echo "fuzz $name: $(grep -o 'Done [0-9]* runs' "$work/run.log" | head -n 1), no fault"
    echo "100% tests passed, 0 tests failed out of 1" >>"$log"
  else
    tail -n 30 "$work/run.log"
    echo "fuzz $name: found a fault ($work/run.log)"
    echo "0% tests passed, 1 tests failed out of 1" >>"$log"
    status=1
  fi
done

# One closing line for both runs.
passed=0
failed=0
while read -r fail total; do
  failed=$((failed + fail))
  passed=$((passed + total - fail))
done < <(sed -n 's/.*tests passed, \([0-9]*\) tests\{0,1\} failed out of \([0-9]*\).*/\1 \2/p' "$log")
rm -f "$log"
echo "all: $passed passed, $failed failed"
[ "$status" -eq 0 ] && [ "$failed" -eq 0 ]
