#!/usr/bin/env bash
# Quillo.exe's cost beside a bare Win32 dialog program (the floor): size on disk, time
# from launch under Wine to a shown window (with a fresh and with an existing settings
# file), and the working set of its Wine process once the window is painted. Medians of
# RUNS runs (7 unless given). Not a test: timings vary with the machine.
# Usage: bash bench/exe/bench-exe.sh [RUNS]
set -eu
cd "$(dirname "$0")/../.."
runs=${1:-7}

. tests/e2e/lib.sh
e2e_bench_begin bench-exe Quillo bare-dialog -- "$@"
build=$E2E_BUILD
quillo_exe=$build/app/Quillo.exe
bare_exe=$build/bench/exe/bare-dialog.exe

# shown_after NAME: milliseconds from now until the program started as NAME shows a
# window. Polls every 5 ms, finer than the tests' 50 ms, because the step is the error.
shown_after() {
  local pid start deadline
  pid=$(e2e_pid "$1")
  start=$(e2e_now_ms)
  deadline=$((start + E2E_LIMIT * 1000))
  until [ -n "$(quillo_shown_window "$pid")" ]; do
    [ "$(e2e_now_ms)" -lt "$deadline" ] || e2e_fail "$1 showed no window within $E2E_LIMIT s"
    sleep 0.005
  done
  echo $(($(e2e_now_ms) - start))
}

# measure FOLDER PROGRAM: one run; prints "startup-ms resident-KiB" and closes the program
# through its window menu's Close, as a user would.
measure() {
  local folder=$1 program=$2 started pid code
  e2e_start measured "$folder" "$program"
  started=$(shown_after measured)
  pid=$(e2e_pid measured)
  quillo_wait_painted "$pid" '^' "$E2E_LIMIT" || e2e_fail "$program was not painted"
  echo "$started $(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")"
  e2e_driver post --exe "$program" WM_SYSCOMMAND SC_CLOSE >/dev/null
  e2e_exit_code measured code || e2e_fail "$program still runs $E2E_LIMIT s after Close"
  [ "$code" = 0 ] || e2e_fail "$program ended with code $code"
}

# series LABEL PROGRAM FOLDER-MAKER: RUNS runs, each in the folder that FOLDER-MAKER
# prints; one line "LABEL median-startup-ms median-resident-KiB".
series() {
  local label=$1 program=$2 maker=$3 i
  for i in $(seq "$runs"); do
    measure "$($maker "$i")" "$program"
  done >"$E2E_OUT/$label.txt"
  echo "$label $(median 1 <"$E2E_OUT/$label.txt") $(median 2 <"$E2E_OUT/$label.txt")"
}

median() {
  awk -v column="$1" '{ print $column }' | sort -n |
    awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Folder makers: a new folder holding only the program, or always the same one.
fresh_quillo() {
  local folder=$E2E_OUT/fresh-$1
  mkdir -p "$folder" && cp "$quillo_exe" "$folder/Quillo.exe" && echo "$folder"
}
kept_quillo() {
  echo "$E2E_OUT/kept"
}
bare_folder() {
  echo "$E2E_OUT/bare"
}

mkdir -p "$E2E_OUT/kept" "$E2E_OUT/bare"
cp "$quillo_exe" "$E2E_OUT/kept/Quillo.exe"
cp "$bare_exe" "$E2E_OUT/bare/bare-dialog.exe"
# Untimed first runs: Wine's own files into the page cache, and the kept settings file.
measure "$E2E_OUT/bare" bare-dialog.exe >/dev/null
measure "$E2E_OUT/kept" Quillo.exe >/dev/null

echo "bench-exe: $runs runs each, medians (Wine $(wine --version 2>/dev/null | sed 's/^wine-//'), $(nproc) cores)"
{
  series bare bare-dialog.exe bare_folder
  series fresh Quillo.exe fresh_quillo
  series kept Quillo.exe kept_quillo
} >"$E2E_OUT/medians.txt"

strip_size() {
  local copy=$E2E_OUT/stripped.exe
  x86_64-w64-mingw32-strip -o "$copy" "$1" && stat -c %s "$copy"
}

report() {
  awk -v qsize="$(stat -c %s "$quillo_exe")" -v bsize="$(stat -c %s "$bare_exe")" \
      -v qstrip="$(strip_size "$quillo_exe")" -v bstrip="$(strip_size "$bare_exe")" '
    { start[$1] = $2; rss[$1] = $3 }
    function row(what, q, b, unit) {
      printf "%-50s %10.1f %10.1f %8.2f\n", what " (" unit ")", q, b, q / b
    }
    END {
      printf "%-50s %10s %10s %8s\n", "", "Quillo", "bare", "ratio"
      row("size on disk", qsize / 1024, bsize / 1024, "KiB")
      row("size stripped", qstrip / 1024, bstrip / 1024, "KiB")
      row("start to a shown window, fresh settings", start["fresh"], start["bare"], "ms")
      row("start to a shown window, existing settings", start["kept"], start["bare"], "ms")
      row("working set, fresh settings", rss["fresh"] / 1024, rss["bare"] / 1024, "MiB")
      row("working set, existing settings", rss["kept"] / 1024, rss["bare"] / 1024, "MiB")
    }' "$E2E_OUT/medians.txt"
}
report | tee "$E2E_OUT/report.txt"
echo "bench-exe: every run's figures in $E2E_OUT/"
