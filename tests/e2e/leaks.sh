#!/usr/bin/env bash
# Quillo.exe through a long session under Wine, beside the stand-in logger: its GDI
# objects, USER objects and kernel handles, read from another process by the driver's
# "resources", before and after PRESSES presses of "[F2]" (2,000 unless given), OPENINGS
# openings of the configuration dialog (200) and POLLS polls of port A every 50 ms
# (10,000), counted from the CI-V frames on its pty. Each opening paints the preview and
# ends by OK or Cancel in turn; every fifth selects a button in the preview with a real
# click and opens and cancels the Command Wizard, every fifth another changes the font in
# Wine's font dialog. Fails when a count grows by more than ALLOWED (8). Not run by
# CTest: the default session takes about 28 minutes on a busy 2-core machine.
# Usage: bash tests/e2e/leaks.sh [PRESSES [OPENINGS [POLLS [ALLOWED]]]]
set -eu
cd "$(dirname "$0")/../.."
presses=${1:-2000}
openings=${2:-200}
polls=${3:-10000}
allowed=${4:-8}

. tests/e2e/lib.sh
. tests/e2e/helpers/quillo.sh
# The e2e tests' prefix; the run lock keeps tests and this run apart.
e2e_bench_begin leaks Quillo standin-logger -- "$@"
quillo_run_folder "$E2E_BUILD/app/Quillo.exe" "$E2E_BUILD/tools/standin-logger/standin-logger.exe"
e2e_serial_ports COM3
f2_button=1104
dialog_title='Quillo Configuration'
# The eight default buttons in two rows of 100 x 50, as the settings file below has them.
preview_layout='8 2 100 50'
frame_bytes=11
started=$(e2e_now_ms)

# --- Counting ---------------------------------------------------------------------------
# counts: "gdi N HOW", "user N HOW", "handles N HOW" of Quillo.exe's process.
counts() {
  e2e_driver resources --hwnd "$panel" || e2e_fail "could not read Quillo.exe's counts"
}

# count_of KIND COUNTS: the number of one kind in the lines of counts.
count_of() {
  awk -v kind="$1" '$1 == kind { print $2 }' <<<"$2"
}

# frames: the CI-V frames port A has received since the flush at the start.
frames() {
  echo $(($(stat -c %s "$E2E_OUT/serial/COM3.bytes") / frame_bytes))
}

# polls_so_far: the frames less those the presses (two refreshes of the active radio
# each) and the dialog's closings (one, in the panel's new layout) sent.
polls_so_far() {
  echo $(($(frames) - 2 * pressed - opened))
}

# --- Presses ------------------------------------------------------------------------------
gotos() { grep -c '^main WM_COMMAND 103 ' "$journal" || true; }
gotos_reach() { [ "$(gotos)" -ge "$1" ]; }

# press_f2 N: N presses of "[F2]", posted ten at a time; each batch waits for the logger's
# journal to hold every press's closing 103.
press_f2() {
  local left=$1 batch i target
  target=$(gotos)
  while [ "$left" -gt 0 ]; do
    batch=$((left < 10 ? left : 10))
    for ((i = 0; i < batch; i++)); do
      e2e_driver command --hwnd "$panel" "$f2_button" ||
        e2e_fail "could not press [F2] after $((pressed + i)) presses: the driver ended with code $?"
    done
    target=$((target + batch))
    e2e_poll 60 gotos_reach "$target" || e2e_fail "presses went missing: $(gotos) of $target arrived"
    left=$((left - batch))
    pressed=$((pressed + batch))
  done
}

# --- The configuration dialog -----------------------------------------------------------------
# run_wizard: selects button 2 in the preview with a real click, opens the Command Wizard
# and cancels it.
run_wizard() {
  select_button 2 '[F3]'
  open_wizard
  e2e_driver click --exe Quillo.exe --title 'Command Wizard' --child 2 ||
    e2e_fail "could not press Cancel in the Command Wizard"
  e2e_wait --hidden --exe Quillo.exe --title 'Command Wizard' gone ||
    e2e_fail "the Command Wizard stayed after Cancel"
}

# change_font SIZE: the SIZE-th entry of the font chooser's size list (combo box 1138),
# then OK.
change_font() {
  open_font_chooser
  # CB_SETCURSEL; the chooser reads the size from the combo box's text at OK.
  font post --child 1138 0x014E "$1" || e2e_fail "could not pick size $1 in the font chooser"
  close_font_chooser
}

# configuration_round N: the N-th opening from the window menu, its preview painted, closed
# by OK or Cancel in turn.
configuration_round() {
  local point
  open_configuration "opening $1"
  point=$(cell_blank 2)
  e2e_wait pixel $point ffffff >/dev/null || e2e_fail "the preview was not painted at $point"
  if [ $(($1 % 5)) = 1 ]; then run_wizard; fi
  if [ $(($1 % 5)) = 3 ]; then change_font $(($1 / 5 % 2 + 1)); fi
  # 1 OK, 2 Cancel.
  close_configuration $(($1 % 2 + 1))
  opened=$((opened + 1))
}

# --- The session --------------------------------------------------------------------------------
# report NAME COUNTS: one line of the three counts.
report() {
  printf '  %-34s gdi %5s   user %5s   handles %5s\n' "$1" "$(count_of gdi "$2")" \
    "$(count_of user "$2")" "$(count_of handles "$2")"
}

start_logger "$run" --status0='14025 CW' --status1='7025 FSK' --focus=0 --rtty=0
# Clear of the logger's entry windows, whose corner pixels tell the panel the focus.
write_settings '[Locations]' xstart=700 ystart=500 rows=2 width=100 height=50 PortA=COM3: \
  PollRate=50
start_panel "$run"
expect_panel_title '14025 CW'
pressed=0
opened=0
at_start=$(counts)

# Whatever is made once and then kept (Wine's caches, the common dialogs' first load) is
# made here, before the counts that are compared.
press_f2 10
for n in 1 2 3 4; do configuration_round "$n"; done
pressed=0
opened=0
e2e_serial_flush COM3
before=$(counts)

press_f2 "$presses"
after_presses=$(counts)
for ((n = 1; n <= openings; n++)); do configuration_round "$n"; done
after_openings=$(counts)
polls_reach() { [ "$(polls_so_far)" -ge "$polls" ]; }
e2e_poll 3600 polls_reach || e2e_fail "only $(polls_so_far) polls in an hour"
after=$(counts)

echo "leaks: Quillo.exe under Wine $(wine --version 2>/dev/null | sed 's/^wine-//');" \
  "how each is counted: $(awk '{ printf "%s%s %s", (NR > 1 ? ", " : ""), $1, $3 }' <<<"$before")"
report 'at start' "$at_start"
report 'before (after a warm-up)' "$before"
report "after $pressed presses" "$after_presses"
report "after $opened openings" "$after_openings"
report "after $(polls_so_far) polls ($(frames) frames)" "$after"
echo "  session: $((($(e2e_now_ms) - started) / 1000)) s"
for kind in gdi user handles; do
  growth=$(($(count_of "$kind" "$after") - $(count_of "$kind" "$before")))
  [ "$growth" -le "$allowed" ] || e2e_fail "$kind grew by $growth (allowed $allowed)"
done
quit_quillo
e2e_stop logger
echo "leaks: no count grew by more than $allowed"
