#!/usr/bin/env bash
# The discovery pass (FindLoggerWindows, scan mode -1) under Wine with 1,000 windows of
# another process open, set against the floor of a bare EnumWindows + GetWindowTextA
# loop over the same windows; and what UpdateActiveRadio costs beyond its 50 ms pause,
# writing frames to ports A and B on ptys. Beside the stand-in logger, medians of ROUNDS
# rounds (30 unless given). Not a test: timings vary with the machine.
# Usage: bash bench/discovery/bench-discovery.sh [ROUNDS]
set -eu
cd "$(dirname "$0")/../.."
rounds=${1:-30}
extra_windows=1000

. tests/e2e/lib.sh
e2e_bench_begin bench-discovery discovery-bench standin-logger -- "$@"
build=$E2E_BUILD
e2e_serial_ports COM3 COM4
run=$E2E_OUT/run
mkdir -p "$run"
cp "$build/bench/discovery/discovery-bench.exe" "$build/tools/standin-logger/standin-logger.exe" \
  "$run/"

# The logger first: the extra windows then lie above it in the z order, so every search
# goes through them.
# The word the stand-in logger runs by, for it alone.
E2E_PROGRAM_ENV=("$QUILLO_STANDIN_ENV")
e2e_start logger "$run" standin-logger.exe --journal=journal.txt
E2E_PROGRAM_ENV=()
e2e_poll "$E2E_LIMIT" grep -qs '^logger READY ' "$run/journal.txt" ||
  e2e_fail "the stand-in logger did not get ready"
e2e_start windows "$run" discovery-bench.exe --host-windows "$extra_windows"
# Wine maps about 100 windows a second on a virtual display.
e2e_driver wait --timeout 60000 --hidden --exe discovery-bench.exe --title "Quillo bench windows ready" ||
  e2e_fail "the $extra_windows extra windows did not open"

(cd "$run" && wine discovery-bench.exe --rounds "$rounds" --port-a COM3: --port-b COM4:) \
  >"$E2E_OUT/report.txt" 2>&1 {E2E_LOCK}>&- || { cat "$E2E_OUT/report.txt" >&2; e2e_fail "the benchmark failed"; }
echo "bench-discovery: Wine $(wine --version 2>/dev/null | sed 's/^wine-//'), $(nproc) cores"
cat "$E2E_OUT/report.txt"
e2e_serial_repeats COM3 "FE FE 00 56 00 00 50 02 14 00 FD" "$rounds" ||
  echo "bench-discovery: port A did not receive one frame a refresh: $(e2e_serial_bytes COM3 | head -c 200)"
