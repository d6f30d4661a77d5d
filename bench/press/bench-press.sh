#!/usr/bin/env bash
# A press of the "[F2]" button under Wine, from the post of its BN_CLICKED to the arrival
# of its closing 103 in the stand-in logger's journal, less the press's two 50 ms pauses
# (the active radio's refresh, once in the press and once in the discovery that finds the
# logger); first with radio 0 in CW, then with radio 1 in RTTY, where every press also
# rescans and orders the RTTY windows. Beside it the floor: the same Win32 calls in plain
# code (bench/press/Floor.h), from their start to their own 103, and the press as a ratio
# to it, whole and beyond the pauses; a bare post's trip to the journal and a bare
# Sleep(50). Medians of ROUNDS presses (15 unless given), the press and the floor taking
# turns. Not a test: timings vary with the machine.
# Usage: bash bench/press/bench-press.sh [ROUNDS]
set -eu
cd "$(dirname "$0")/../.."
rounds=${1:-15}

. tests/e2e/lib.sh
e2e_bench_begin bench-press press-bench Quillo standin-logger -- "$@"
build=$E2E_BUILD
run=$E2E_OUT/run
mkdir -p "$run"
cp "$build/bench/press/press-bench.exe" "$build/app/Quillo.exe" \
  "$build/tools/standin-logger/standin-logger.exe" "$run/"
logger_title='contest.wl - WriteLog'
f2_button=1104

# The word the stand-in logger runs by, for it alone.
E2E_PROGRAM_ENV=("$QUILLO_STANDIN_ENV")
e2e_start logger "$run" standin-logger.exe --status0='14025 CW' --status1='7025 FSK' --focus=0 \
  --journal=journal.txt
E2E_PROGRAM_ENV=()
e2e_poll "$E2E_LIMIT" grep -qs '^logger READY ' "$run/journal.txt" ||
  e2e_fail "the stand-in logger did not get ready"
# The default buttons, clear of the logger's entry windows.
printf '[Locations]\r\nxstart=700\r\nystart=500\r\n' >"$run/Quillo.ini"
e2e_start quillo "$run" Quillo.exe
e2e_wait --exe Quillo.exe --class '#32770' || e2e_fail "no panel of Quillo.exe"
panel=$(e2e_driver find --exe Quillo.exe --class '#32770' | head -n 1 | cut -f 1)
logger=$(e2e_driver find --exe standin-logger.exe --title "$logger_title" | cut -f 1)

# median COLUMN FILE: the median of a column of numbers.
median() {
  cut -d ' ' -f "$1" "$2" | sort -g |
    awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# measure FILE NAME TITLE: times the presses and the floor while the panel's title reads
# TITLE, the focused radio; keeps the samples in FILE.txt (FILE is also the floor's mode)
# and prints their medians under NAME.
measure() {
  local samples=$E2E_OUT/$1.txt mode=$1 name=$2 title=$3 press bare pause floor
  e2e_wait --hwnd "$panel" title "$title" || e2e_fail "the panel's title is not '$title'"
  (cd "$run" && wine press-bench.exe --panel "$panel" --button "$f2_button" --logger "$logger" \
    --journal journal.txt --mode "$mode" --rounds "$rounds") >"$samples" 2>"$samples.err" \
    {E2E_LOCK}>&- ||
    e2e_fail "the benchmark failed: $(cat "$samples.err")"
  e2e_wait --hwnd "$panel" title "$title" || e2e_fail "the focus left '$title' during the presses"
  press=$(median 1 "$samples")
  bare=$(median 2 "$samples")
  pause=$(median 3 "$samples")
  floor=$(median 4 "$samples")
  awk -v name="$name" -v press="$press" -v bare="$bare" -v pause="$pause" -v floor="$floor" '
  function ratio(a, b) { return b > 0 ? sprintf("%8.2f", a / b) : "     n/a" }
  BEGIN {
    printf "  %s\n", name
    printf "    %-56s %8.1f ms\n", "post of BN_CLICKED to 103 in the journal", press
    printf "    %-56s %8.1f ms\n", "less the two 50 ms pauses: the press overhead", press - 100
    printf "    %-56s %8.1f ms\n", "less two measured Sleep(50) and a bare post trip", press - 2 * pause - bare
    printf "    %-56s %8.1f ms\n", "a bare post to the logger, to its journal line", bare
    printf "    %-56s %8.1f ms\n", "Sleep(50) alone", pause
    printf "    %-56s %8.1f ms\n", "floor: the same calls in plain code, start to 103", floor
    printf "    %-56s %8.1f ms\n", "floor less two measured Sleep(50)", floor - 2 * pause
    printf "    %-56s %s\n", "ratio press / floor, whole trip", ratio(press, floor)
    printf "    %-56s %s\n", "ratio press / floor, beyond two measured Sleep(50)",
      ratio(press - 2 * pause, floor - 2 * pause)
  }'
}

echo "bench-press: Wine $(wine --version 2>/dev/null | sed 's/^wine-//'), $(nproc) cores;" \
  "\"[F2]\", medians of $rounds presses; journal times in whole milliseconds"
measure cw "radio 0 in CW" '14025 CW'
# The focus to radio 1; presses show the panel the new radio once the logger has painted it.
e2e_driver key --exe standin-logger.exe --title "$logger_title" --child 39402 --child 1100 VK_DOWN
pressed_into_rtty() {
  e2e_driver command --hwnd "$panel" "$f2_button" &&
    e2e_driver wait --timeout 1000 --hwnd "$panel" title '7025 FSK' 2>/dev/null
}
e2e_poll "$E2E_LIMIT" pressed_into_rtty || e2e_fail "the panel did not follow the focus to radio 1"
measure rtty "radio 1 in RTTY" '7025 FSK'
