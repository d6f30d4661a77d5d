#!/usr/bin/env bash
# Opening the configuration dialog under Wine: from the post of the window menu's
# Configuration (WM_SYSCOMMAND 1002) to the dialog shown, and to it painted with its
# preview, beside its floor, timed the same way: config-floor.exe asked with the same
# message opens the same template, makes the same profile reads of the same contest file,
# fills the same lists, creates the preview's font and paints as many cells, nothing more.
# The About box (0x10), the panel's simplest dialog, is timed too, for reference.
# Quillo.exe with its default eight buttons; medians of ROUNDS openings of each (15 unless
# given), after an untimed one. Closing a dialog costs 2 s here (Wine waits for a window
# manager that is not there), so a round takes about 6.5 s. Not a test: timings vary with
# the machine.
# Usage: bash bench/config/bench-config.sh [ROUNDS]
set -eu
cd "$(dirname "$0")/../.."
rounds=${1:-15}

. tests/e2e/lib.sh
. tests/e2e/helpers/quillo.sh
e2e_bench_begin bench-config config-bench config-floor Quillo -- "$@"
build=$E2E_BUILD
run=$E2E_OUT/run
mkdir -p "$run"
cp "$build/bench/config/config-bench.exe" "$build/bench/config/config-floor.exe" \
  "$build/app/Quillo.exe" "$run/"

e2e_start quillo "$run" Quillo.exe
e2e_wait --exe Quillo.exe --class '#32770' || e2e_fail "no panel of Quillo.exe"
panel=$(e2e_driver find --exe Quillo.exe --class '#32770' | head -n 1 | cut -f 1)
quillo_wait_painted "$(e2e_pid quillo)" '^' "$E2E_LIMIT" || e2e_fail "the panel was not painted"
# The floor reads the contest file that Quillo.exe has just written, for as many buttons.
e2e_start floor "$run" config-floor.exe "$(windows_path "$run/Quillo.ini")" 8
e2e_wait --exe config-floor.exe --class '#32770' || e2e_fail "no window of config-floor.exe"
floor=$(e2e_driver find --exe config-floor.exe --class '#32770' | head -n 1 | cut -f 1)
quillo_wait_painted "$(e2e_pid floor)" '^' "$E2E_LIMIT" || e2e_fail "the floor was not painted"

samples=$E2E_OUT/samples.txt
(cd "$run" && wine config-bench.exe --panel "$panel" --floor "$floor" --rounds "$rounds") \
  >"$samples" 2>"$samples.err" {E2E_LOCK}>&- || e2e_fail "the benchmark failed: $(cat "$samples.err")"

# median COLUMN: the median of a column of the samples.
median() {
  cut -d ' ' -f "$1" "$samples" | sort -g |
    awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

echo "bench-config: Wine $(wine --version 2>/dev/null | sed 's/^wine-//'), $(nproc) cores;" \
  "medians of $rounds openings; every opening's figures in $samples"
awk -v cs="$(median 1)" -v cp="$(median 2)" -v fs="$(median 3)" -v fp="$(median 4)" \
    -v as="$(median 5)" -v ap="$(median 6)" 'BEGIN {
  printf "  %-34s %14s %10s %7s %10s\n", "from the post of WM_SYSCOMMAND", "Configuration", "floor",
         "ratio", "About"
  printf "  %-34s %11.1f ms %7.1f ms %7.2f %7.1f ms\n", "to the window shown", cs, fs, cs / fs, as
  printf "  %-34s %11.1f ms %7.1f ms %7.2f %7.1f ms\n", "to the window shown and painted", cp, fp,
         cp / fp, ap
}' | tee "$E2E_OUT/report.txt"
