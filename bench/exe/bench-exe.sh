#!/usr/bin/env bash
# Quillo.exe's cost beside a bare Win32 dialog program (the floor): size on disk, time
# from launch under Wine to a shown window for a first start (no settings file) and a
# later start (the settings file a start left), and the working set of its Wine process
# once the window is painted. Each start is also set beside the floor of a start of the
# panel itself, quillo-no-profiles.exe: Quillo.exe whole with its profile files in memory,
# so that what is left between the two is the profile files' cost. And each start is set
# beside bare-dialog-manifest.exe: the bare dialog with Quillo.exe's manifest and common
# controls, which the panel's scaled displays and tooltips cannot do without; under Wine
# they cost a start more than the bare dialog's target leaves. And each start is set beside
# bare-panel.exe: the Win32 calls that show the panel's window in plain code, with the
# manifest, so that what is left between the two is Quillo's own logic.
#
# RUNS rounds (7 unless given); each round starts the bare dialog, a first start, a later
# start, the panel's own floor, the bare dialog with the manifest and the bare panel once
# each, in an order that turns by one each round, so that the machine's changing load
# falls on all alike. Times are given as medians, and each start as the median of its
# ratios to the bare dialog of the same round, with the lowest and highest of those
# ratios, and to the panel's floor, the manifest's and the bare panel of the same round. The load
# average before and after says how busy the machine was. Then one more first and later
# start each under Wine's trace count the profile calls (each one opening the file) and
# the file opens of the process: the settings file's and all. Not a test: timings vary
# with the machine.
#
# QUILLO_BENCH_EXE names another Quillo.exe to measure in its place (say an older build's,
# copied aside), against the same floors. QUILLO_E2E_DPI=144 measures on a display scaled
# to 150 % (tests/e2e/lib.sh).
# Usage: bash bench/exe/bench-exe.sh [RUNS]
set -eu
cd "$(dirname "$0")/../.."
runs=${1:-7}

. tests/e2e/lib.sh
e2e_bench_begin bench-exe Quillo bare-dialog bare-dialog-manifest bare-panel quillo-no-profiles -- "$@"
build=$E2E_BUILD
quillo_exe=$(realpath "${QUILLO_BENCH_EXE:-$build/app/Quillo.exe}")
bare_exe=$build/bench/exe/bare-dialog.exe
floor_exe=$build/bench/exe/quillo-no-profiles.exe
manifest_exe=$build/bench/exe/bare-dialog-manifest.exe
panel_exe=$build/bench/exe/bare-panel.exe
load_before=$(cut -d ' ' -f 1-3 /proc/loadavg)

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

# Folders: a new one holding only the program for each first start, and always the same
# one for the later starts, the bare dialog, the panel's floor, the manifest's and the
# bare panel's.
fresh_folder() {
  local folder=$E2E_OUT/fresh-$1
  mkdir -p "$folder" && cp "$quillo_exe" "$folder/Quillo.exe" && echo "$folder"
}

# start KIND ROUND: one run of KIND (bare, first, later, floor, manifest, panel); prints its
# figures.
start() {
  case $1 in
    bare) measure "$E2E_OUT/bare" bare-dialog.exe ;;
    first) measure "$(fresh_folder "$2")" Quillo.exe ;;
    later) measure "$E2E_OUT/kept" Quillo.exe ;;
    floor) measure "$E2E_OUT/floor" quillo-no-profiles.exe ;;
    manifest) measure "$E2E_OUT/manifest" bare-dialog-manifest.exe ;;
    panel) measure "$E2E_OUT/panel" bare-panel.exe ;;
  esac
}

mkdir -p "$E2E_OUT/kept" "$E2E_OUT/bare" "$E2E_OUT/floor" "$E2E_OUT/manifest" "$E2E_OUT/panel"
cp "$quillo_exe" "$E2E_OUT/kept/Quillo.exe"
cp "$bare_exe" "$E2E_OUT/bare/bare-dialog.exe"
cp "$floor_exe" "$E2E_OUT/floor/quillo-no-profiles.exe"
cp "$manifest_exe" "$E2E_OUT/manifest/bare-dialog-manifest.exe"
cp "$panel_exe" "$E2E_OUT/panel/bare-panel.exe"
# Untimed first runs: Wine's own files into the page cache, and the kept settings file.
start bare 0 >/dev/null
start later 0 >/dev/null
start floor 0 >/dev/null
start manifest 0 >/dev/null
start panel 0 >/dev/null

echo "bench-exe: $runs rounds (Wine $(wine --version 2>/dev/null | sed 's/^wine-//'), $E2E_DPI dpi, $(nproc) cores, load $load_before)"
kinds=(bare first later floor manifest panel)
: >"$E2E_OUT/rounds.txt"
for round in $(seq "$runs"); do
  for turn in "${!kinds[@]}"; do
    kind=${kinds[$(((round + turn) % ${#kinds[@]}))]}
    start "$kind" "$round" >"$E2E_OUT/$kind.now"
  done
  # The round, then each kind's start-up ms and resident KiB, in the order of kinds.
  echo "$round $(cat "$E2E_OUT"/{bare,first,later,floor,manifest,panel}.now | tr '\n' ' ')" >>"$E2E_OUT/rounds.txt"
done
load_after=$(cut -d ' ' -f 1-3 /proc/loadavg)

# count_start FOLDER PROGRAM LOG: one untimed run under Wine's trace of the profile
# functions and the files; the trace goes to LOG.
count_start() {
  E2E_PROGRAM_ENV=("WINEDEBUG=+profile,+file")
  measure "$1" "$2" >/dev/null
  E2E_PROGRAM_ENV=()
  cp "$E2E_OUT/measured.log" "$3"
}
count_start "$(fresh_folder traced)" Quillo.exe "$E2E_OUT/first-trace.log"
count_start "$E2E_OUT/kept" Quillo.exe "$E2E_OUT/later-trace.log"
count_start "$E2E_OUT/bare" bare-dialog.exe "$E2E_OUT/bare-trace.log"

# counts LOG: "profile-calls settings-file-opens all-file-opens". Every profile call opens
# its file once to read it (Wine's PROFILE_Open), and a write once more to save it.
counts() {
  # -a: a trace holds bytes that are not text.
  echo "$(grep -ac 'trace:profile:PROFILE_Open path' "$1" || true)" \
       "$(grep -a 'trace:file:NtCreateFile ' "$1" | grep -ci 'quillo\.ini' || true)" \
       "$(grep -ac 'trace:file:NtCreateFile ' "$1" || true)"
}

strip_size() {
  local copy=$E2E_OUT/stripped.exe
  x86_64-w64-mingw32-strip -o "$copy" "$1" && stat -c %s "$copy"
}

# summary AWK-EXPRESSION: the median, lowest and highest over the rounds of a figure
# computed from the columns of rounds.txt.
summary() {
  awk "{ print $1 }" "$E2E_OUT/rounds.txt" | sort -g |
    awk '{ v[NR] = $1 } END { printf "%s %s %s", (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2), v[1], v[NR] }'
}

report() {
  read -r first_calls first_ini first_all <<<"$(counts "$E2E_OUT/first-trace.log")"
  read -r later_calls later_ini later_all <<<"$(counts "$E2E_OUT/later-trace.log")"
  read -r bare_calls bare_ini bare_all <<<"$(counts "$E2E_OUT/bare-trace.log")"
  printf '%-44s %10s %10s %8s   %s\n' "" Quillo bare ratio "ratios in the rounds"
  size_row() {
    awk -v q="$2" -v b="$3" -v what="$1" 'BEGIN { printf "%-44s %10.1f %10.1f %8.2f\n", what, q / 1024, b / 1024, q / b }'
  }
  size_row "size on disk (KiB)" "$(stat -c %s "$quillo_exe")" "$(stat -c %s "$bare_exe")"
  size_row "size stripped (KiB)" "$(strip_size "$quillo_exe")" "$(strip_size "$bare_exe")"
  start_row() {
    local time ratio
    read -r time _ _ <<<"$(summary "$2")"
    read -r ratio low high <<<"$(summary "$3")"
    printf '%-44s %10.0f %10.0f %8.2f   %.2f-%.2f\n' "$1 (ms)" "$time" "$bare_ms" "$ratio" "$low" "$high"
  }
  read -r bare_ms _ _ <<<"$(summary '$2')"
  start_row "first start to a shown window" '$4' '$4 / $2'
  start_row "later start to a shown window" '$6' '$6 / $2'
  start_row "the panel with no profile cost" '$8' '$8 / $2'
  # What the profile files still cost: each start over the panel's floor in its round.
  local first_over later_over
  read -r first_over _ _ <<<"$(summary '$4 / $8')"
  read -r later_over _ _ <<<"$(summary '$6 / $8')"
  printf '%-44s %21s %8.2f\n' "first start over the panel's floor" "" "$first_over"
  printf '%-44s %21s %8.2f\n' "later start over the panel's floor" "" "$later_over"
  # What Wine makes of the target: each start over the floor of the manifest the panel
  # needs, and that floor over the bare dialog.
  start_row "the bare dialog with Quillo's manifest" '$10' '$10 / $2'
  read -r first_over _ _ <<<"$(summary '$4 / $10')"
  read -r later_over _ _ <<<"$(summary '$6 / $10')"
  printf '%-44s %21s %8.2f\n' "first start over the manifest's floor" "" "$first_over"
  printf '%-44s %21s %8.2f\n' "later start over the manifest's floor" "" "$later_over"
  # What Quillo's logic costs: each start over the same calls in plain code.
  start_row "the bare panel, the panel's calls alone" '$12' '$12 / $2'
  read -r first_over _ _ <<<"$(summary '$4 / $12')"
  read -r later_over _ _ <<<"$(summary '$6 / $12')"
  printf '%-44s %21s %8.2f\n' "first start over the bare panel" "" "$first_over"
  printf '%-44s %21s %8.2f\n' "later start over the bare panel" "" "$later_over"
  read -r bare_rss _ _ <<<"$(summary '$3')"
  read -r first_rss _ _ <<<"$(summary '$5')"
  read -r later_rss _ _ <<<"$(summary '$7')"
  size_row "working set, first start (MiB)" "$first_rss" "$bare_rss"
  size_row "working set, later start (MiB)" "$later_rss" "$bare_rss"
  printf '%-44s %10s %10s\n' "profile calls at start, first / later" "$first_calls / $later_calls" "$bare_calls"
  printf '%-44s %10s %10s\n' "opens of Quillo.ini, first / later" "$first_ini / $later_ini" "$bare_ini"
  printf '%-44s %10s %10s\n' "file opens of the process, first / later" "$first_all / $later_all" "$bare_all"
  echo "load average before the rounds $load_before, after $load_after"
}
report | tee "$E2E_OUT/report.txt"
echo "bench-exe: every round's figures in $E2E_OUT/rounds.txt, the traces beside it"
