#!/usr/bin/env bash
# Runs the fuzz targets for SECONDS each (60 unless given), every target the fuzz build
# makes or only those named ("civ_frame" or "civ_frame_fuzz"), from the seeds kept in
# fuzz/corpus/NAME and what earlier runs added in build/fuzz/NAME/corpus. A fault leaves
# its input (crash-*, timeout-*, leak-*, oom-*) and the run's log in build/fuzz/NAME/.
# Prints one line per target with its run count, then one closing line.
# Usage: tools/fuzz.sh [SECONDS] [TARGET...]
set -eu
cd "$(dirname "$0")/.."

seconds=60
if [ $# -gt 0 ]; then
  seconds=$1
  shift
fi

bash tools/setup.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz >/dev/null

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for exe in build/fuzz/fuzz/*_fuzz; do
    [ -x "$exe" ] && targets+=("$(basename "$exe")")
  done
fi

passed=0
failed=0
for target in "${targets[@]}"; do
  name=${target%_fuzz}
  exe=$PWD/build/fuzz/fuzz/${name}_fuzz
  work=build/fuzz/$name
  if [ ! -x "$exe" ]; then
    echo "fuzz $name: no such target in build/fuzz/fuzz"
    failed=$((failed + 1))
    continue
  fi
  mkdir -p "$work/corpus"
  seeds=$PWD/fuzz/corpus/$name
  [ -d "$seeds" ] || seeds=
  # One input that takes 10 s is a hang, not a slow run.
  if (cd "$work" &&
      "$exe" -max_total_time="$seconds" -timeout=10 corpus $seeds >run.log 2>&1); then
    runs=$(sed -n 's/^Done \([0-9]*\) runs.*/\1/p' "$work/run.log" | head -n 1)
    echo "fuzz $name: ${runs:-?} runs in $seconds s, no fault"
    passed=$((passed + 1))
  else
    tail -n 30 "$work/run.log"
    input=$(ls -t "$work"/crash-* "$work"/timeout-* "$work"/leak-* "$work"/oom-* 2>/dev/null |
            head -n 1 || true)
    echo "fuzz $name: a fault, input ${input:-none kept}, log $work/run.log"
    failed=$((failed + 1))
  fi
done

echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
