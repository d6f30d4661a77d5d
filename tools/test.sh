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

# Each fuzz target for 15 s (tools/fuzz.sh tells where a fault leaves its input); a run
# that stops before its closing line fails too.
bash tools/fuzz.sh 15 2>&1 | tee -a "$log"
[ "${PIPESTATUS[0]}" -eq 0 ] || status=1

# One closing line for all the runs: ctest's summaries and the fuzz targets'.
read -r passed failed < <(awk '
  match($0, /[0-9]+ tests? failed out of [0-9]+/) {
    split(substr($0, RSTART, RLENGTH), words, " ")
    failed += words[1]
    passed += words[6] - words[1]
  }
  /^fuzz: [0-9]+ passed, [0-9]+ failed$/ { passed += $2; failed += $4 }
  END { print passed + 0, failed + 0 }' "$log")
rm -f "$log"
echo "all: $passed passed, $failed failed"
[ "$status" -eq 0 ] && [ "$failed" -eq 0 ]
