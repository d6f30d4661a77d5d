#!/usr/bin/env bash
# A button pressed by its hotkey under Wine, from `xdotool key ctrl+alt+2` to the stand-in
# logger's journal line of the press's first command (F2's 73716), beside the same button
# pressed by a real click (`xdotool click 1` with the pointer resting on it), as a ratio:
# both run the same press, so they should be equal within noise. The floor is X's own trip
# into Wine, timed the same way: a plain key (F9) typed into the logger, to its journal
# line. Medians of ROUNDS of each (15 unless given); every round waits for the press's
# closing 103, and clicks are 0.6 s apart, as closer ones would be a double click. Not a
# test: timings vary with the machine.
# Usage: bash bench/hotkey/bench-hotkey.sh [ROUNDS]
set -eu
cd "$(dirname "$0")/../.."
rounds=${1:-15}

. tests/e2e/lib.sh
. tests/e2e/helpers/quillo.sh
e2e_bench_begin bench-hotkey Quillo standin-logger -- "$@"
quillo_run_folder "$E2E_BUILD/app/Quillo.exe" "$E2E_BUILD/tools/standin-logger/standin-logger.exe"

start_logger "$run" --status0='14025 CW' --focus=0 --rtty=0
# The default buttons, clear of the logger's entry windows; button 4 is "[F2]".
write_settings '[Locations]' xstart=700 ystart=500 '[Hotkeys]' button04=Ctrl+Alt+2
start_panel "$run"
expect_panel_title '14025 CW'
! e2e_driver find --exe Quillo.exe --title 'Quillo - Hotkeys' >/dev/null 2>&1 ||
  e2e_fail "the panel could not register Ctrl+Alt+2"
# Button 4 is the first of the second row of 100 x 50 cells.
read -r _ client_x client_y _ < <(e2e_driver rect --hwnd "$panel" | awk '$1 == "client"')
button_x=$((client_x + 50))
button_y=$((client_y + 75))

# line_time FROM PATTERN: the time of the first journal line after the first FROM that
# matches the extended regular expression PATTERN; fails after 10 s.
line_time() {
  local deadline=$(($(e2e_now_ms) + 10000)) line
  until line=$(tail -n +"$(($1 + 1))" "$journal" | grep -m 1 -E "$2"); do
    [ "$(e2e_now_ms)" -lt "$deadline" ] || return 1
    sleep 0.005
  done
  echo "${line##* }"
}

# trip PATTERN COMMAND...: runs COMMAND and prints the milliseconds from its start to the
# journal line that PATTERN matches; then waits until a press it started has ended.
trip() {
  local pattern=$1 from start arrived
  shift
  from=$(wc -l <"$journal")
  start=${EPOCHREALTIME/./}
  timeout 5 "$@"
  arrived=$(line_time "$from" "$pattern") || e2e_fail "no '$pattern' in the journal after $*"
  # The journal cuts its times to whole milliseconds: the message came within the next.
  awk -v arrived="$arrived" -v start="$start" 'BEGIN { printf "%.3f", arrived + 0.5 - start / 1000 }'
  if [ "$pattern" != "$key_line" ]; then
    line_time "$from" '^main WM_COMMAND 103 ' >/dev/null || e2e_fail "a press after $* did not end"
  fi
}

press_line='^main WM_COMMAND 73716 '
key_line='^[^ ]+ WM_KEYDOWN 120 '
samples=$E2E_OUT/samples.txt
: >"$samples"
# The logger has the keyboard for the chord, as it would in a contest: X gives a key only to
# the window with the focus, and Wine sees a chord only in a key that one of its windows got.
# Round 0 is not kept: the first of each kind loads what later ones reuse.
for ((round = 0; round <= rounds; round++)); do
  focus_logger
  hotkey=$(trip "$press_line" xdotool key ctrl+alt+2)
  timeout 5 xdotool mousemove "$button_x" "$button_y"
  sleep 0.6
  click=$(trip "$press_line" xdotool click 1)
  focus_logger
  key=$(trip "$key_line" xdotool key F9)
  ((round == 0)) || echo "$hotkey $click $key" >>"$samples"
done

# median COLUMN: the median of a column of the samples.
median() {
  cut -d ' ' -f "$1" "$samples" | sort -g |
    awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

echo "bench-hotkey: Wine $(wine --version 2>/dev/null | sed 's/^wine-//'), $(nproc) cores;" \
  "\"[F2]\", medians of $rounds rounds; every round's figures in $samples"
awk -v hotkey="$(median 1)" -v click="$(median 2)" -v key="$(median 3)" 'BEGIN {
  printf "  %-58s %8.1f ms\n", "xdotool key ctrl+alt+2 to the press'"'"'s 73716", hotkey
  printf "  %-58s %8.1f ms\n", "xdotool click 1 on the button to the press'"'"'s 73716", click
  printf "  %-58s %8.1f ms\n", "floor: xdotool key F9 to the logger'"'"'s own key line", key
  printf "  hotkey / click: %.2f   hotkey / floor: %.1f   click / floor: %.1f\n",
    hotkey / click, hotkey / key, click / key
}' | tee "$E2E_OUT/report.txt"
