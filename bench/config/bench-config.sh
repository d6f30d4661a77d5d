#!/usr/bin/env bash
# Opening the configuration dialog under Wine: from the post of the window menu's
# Configuration (WM_SYSCOMMAND 1002) to the dialog shown, and to it painted with its
# preview, beside the About box (0x10), the panel's simplest dialog, timed the same way.
# Quillo.exe with its default eight buttons; medians of ROUNDS openings of each (15 unless
# given), after an untimed one. Closing a dialog costs 2 s here (Wine waits for a window
# manager that is not there), so a round takes about 4.5 s. Not a test: timings vary with
# the machine.
# Usage: bash bench/config/bench-config.sh [ROUNDS]
set -eu
cd "$(dirname "$0")/../.."
rounds=${1:-15}

. tests/e2e/lib.sh
e2e_bench_begin bench-config config-bench Quillo -- "$@"
build=$E2E_BUILD
run=$E2E_OUT/run
mkdir -p "$run"
cp "$build/bench/config/config-bench.exe" "$build/app/Quillo.exe" "$run/"

e2e_start quillo "$run" Quillo.exe
e2e_wait --exe Quillo.exe --class '#32770' || e2e_fail "no panel of Quillo.exe"
panel=$(e2e_driver find --exe Quillo.exe --class '#32770' | head -n 1 | cut -f 1)
quillo_wait_painted "$(e2e_pid quillo)" '^' "$E2E_LIMIT" || e2e_fail "the panel was not painted"

samples=$E2E_OUT/samples.txt
(cd "$run" && wine config-bench.exe --panel "$panel" --rounds "$rounds") >"$samples" \
  2>"$samples.err" {E2E_LOCK}>&- || e2e_fail "the benchmark failed: $(cat "$samples.err")"

# median COLUMN: the median of a column of the samples.
median() {
  cut -d ' ' -f "$1" "$samples" | sort -g |
    awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

echo "bench-config: Wine $(wine --version 2>/dev/null | sed 's/^wine-//'), $(nproc) cores;" \
  "medians of $rounds openings; every opening's figures in $samples"
awk -v cs="$(median 1)" -v cp="$(median 2)" -v as="$(median 3)" -v ap="$(median 4)" 'BEGIN {
  printf "  %-38s %14s %10s %7s\n", "from the post of WM_SYSCOMMAND", "Configuration", "About", "ratio"
  printf "  %-38s %11.1f ms %7.1f ms %7.1f\n", "to the window shown", cs, as, cs / as
  printf "  %-38s %11.1f ms %7.1f ms %7.1f\n", "to the window shown and painted", cp, ap, cp / ap
  printf "  configuration shown and painted / About shown: %.1f\n", cp / as
}' | tee "$E2E_OUT/report.txt"
