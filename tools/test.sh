#!/usr/bin/env bash
# The README's test command: installs what is missing, builds both builds and runs every
# test: host tests against the simulated desktop; the Windows-side and end-to-end tests
# under Wine 8 (this Debian 12 machine's) and again, from the same build, under Wine 10 in
# a Debian 13 root (tools/wine10-root.sh, made on first use and kept); then the fuzzers.
set -eu
cd "$(dirname "$0")/.."

bash tools/setup.sh
. tools/wine-env.sh
quillo_under_tini "$0" "$@"

# The Debian 13 root is made (on a first run only: some five minutes, most of it
# downloading) while the builds take the processors.
root_log=$(mktemp)
bash tools/wine10-root.sh ensure >"$root_log" 2>&1 &
root_job=$!
# A build that fails still lets the root be finished, not left half made.
trap 'wait "$root_job" 2>/dev/null || true; rm -f "$root_log"' EXIT

cmake --preset host >/dev/null
cmake --build --preset host
cmake --preset windows >/dev/null
cmake --build --preset windows
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

log=$(mktemp)
status=0
ctest --preset host -j "$(nproc)" 2>&1 | tee -a "$log" || status=1

# The Windows build's tests under each Wine; tools/test-windows.sh says which one.
bash tools/test-windows.sh 2>&1 | tee -a "$log"
[ "${PIPESTATUS[0]}" -eq 0 ] || status=1
root_status=0
wait "$root_job" || root_status=$?
cat "$root_log"
rm -f "$root_log"
if [ "$root_status" -eq 0 ]; then
  started=$SECONDS
  bash tools/wine10-root.sh run bash tools/test-windows.sh 2>&1 | tee -a "$log"
  [ "${PIPESTATUS[0]}" -eq 0 ] || status=1
  echo "windows: the run under Wine 10 took $((SECONDS - started)) s"
else
  echo "windows: no Debian 13 root, so no tests under Wine 10 (see above)"
  status=1
fi

# Each fuzz target for 15 s (tools/fuzz.sh tells where a fault leaves its input); a run
# that stops before its closing line fails too.
bash tools/fuzz.sh 15 2>&1 | tee -a "$log"
[ "${PIPESTATUS[0]}" -eq 0 ] || status=1

# One closing line for all the runs: ctest's summaries (the Windows build's once per Wine)
# and the fuzz targets'. A test that skipped itself (ctest lists it as "(Skipped)") is
# counted as skipped, not passed.
read -r passed failed skipped < <(awk '
  match($0, /[0-9]+ tests? failed out of [0-9]+/) {
    split(substr($0, RSTART, RLENGTH), words, " ")
    failed += words[1]
    passed += words[6] - words[1]
  }
  /^[ \t]*[0-9]+ - .* \(Skipped\)$/ { skipped++; passed-- }
  /^fuzz: [0-9]+ passed, [0-9]+ failed$/ { passed += $2; failed += $4 }
  END { print passed + 0, failed + 0, skipped + 0 }' "$log")
rm -f "$log"
if [ "$skipped" -gt 0 ]; then
  echo "all: $passed passed, $failed failed, $skipped skipped"
else
  echo "all: $passed passed, $failed failed"
fi
[ "$status" -eq 0 ] && [ "$failed" -eq 0 ]
