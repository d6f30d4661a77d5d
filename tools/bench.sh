#!/usr/bin/env bash
# Benchmarks on an optimised host build without sanitizers.
set -eu
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake --preset bench >/dev/null
cmake --build --preset bench
for b in build/bench/bench/*_bench; do
  "$b" --benchmark_min_time=0.5 "$@"
done
