#!/usr/bin/env bash
# Quillo.exe through a long session under Wine, beside the stand-in logger: its GDI
# objects, USER objects and kernel handles, read from another process by the driver's
# "resources", before and after PRESSES presses of "[F2]" (2,000 unless given), OPENINGS
# openings of the configuration dialog (200) and POLLS polls of port A every 50 ms
# (10,000), counted from the CI-V frames on its pty. Each opening paints the preview and
# ends by OK or Cancel in turn; every fifth selects a button in the preview with a real
# click and opens and cancels the Command Wizard, every fifth another changes the font in
# Wine's font dialog. Fails when a count grows by more than ALLOWED (8). Not run by
# CTest: the default session takes about a quarter of an hour.
# Usage: bash tests/e2e/leaks.sh [PRESSES [OPENINGS [POLLS [ALLOWED]]]]
set -eu
cd "$(dirname "$0")/../.."
presses=${1:-2000}
openings=${2:-200}
polls=${3:-10000}
allowed=${4:-8}

bash tools/setup.sh
. tools/wine-env.sh
quillo_under_tini "$0" "$@"

cmake --preset windows >/dev/null
cmake --build --preset windows --target Quillo standin-logger quillo-driver >/dev/null
build=$PWD/build/windows

. tests/e2e/lib.sh
. tests/e2e/scene.sh
# The e2e tests' prefix; the run lock keeps tests and this run apart.
e2e_begin leaks "$build/tests/e2e" "$build/tests/e2e/driver/quillo-driver.exe"
e2e_serial_ports COM3
scene_begin "$build/app/Quillo.exe" "$build/tools/standin-logger/standin-logger.exe"
f2_button=1104
config_title='Quillo Configuration'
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
gotos() { grep -c '^main WM_COMMAND 103 ' "$run/journal.txt" || true; }
gotos_reach() { [ "$(gotos)" -ge "$1" ]; }

# press N: N presses of "[F2]", posted ten at a time; each batch waits for the logger's
# journal to hold every press's closing 103.
press() {
  local left=$1 batch i target
  target=$(gotos)
  while [ "$left" -gt 0 ]; do
    batch=$((left < 10 ? left : 10))
    for ((i = 0; i < batch; i++)); do
      e2e_driver command --hwnd "$panel" "$f2_button" || e2e_fail "could not press [F2]"
    done
    target=$((target + batch))
    e2e_poll 60 gotos_reach "$target" || e2e_fail "presses went missing: $(gotos) of $target arrived"
    left=$((left - batch))
    pressed=$((pressed + batch))
  done
}

# --- The configuration dialog -----------------------------------------------------------------
# window_of TITLE: the handle of Quillo.exe's shown window titled TITLE, once it is there.
window_of() {
  e2e_wait --exe Quillo.exe --title "$1" >&2 || e2e_fail "no window '$1'"
  e2e_driver find --exe Quillo.exe --title "$1" | head -n 1 | cut -f 1
}

# closed TITLE: waits until Quillo.exe has no window titled TITLE, shown or hidden.
closed() {
  e2e_wait --hidden --exe Quillo.exe --title "$1" gone >&2 || e2e_fail "the window '$1' stayed"
}

# preview_point DIALOG: a point inside the third preview button, on the screen. The
# preview lays the buttons out centred in the area 20 pixels in from the dialog's left and
# bottom edges and from the preview frame's top and right; two rows of four put the
# area's centre on the corner of buttons 1, 2, 5 and 6, and 10 pixels up and to the
# right of it lies button 2.
preview_point() {
  local client frame
  client=$(e2e_driver rect --hwnd "$1" | awk '$1 == "client" { print $2, $3, $4, $5 }')
  frame=$(e2e_driver rect --hwnd "$1" --child 1022 | awk '$1 == "window" { print $3, $4 }')
  awk -v c="$client" -v f="$frame" 'BEGIN {
    split(c, cl, " "); split(f, fr, " ")
    left = cl[1] + 20; bottom = cl[2] + cl[4] - 20; top = fr[1] + 20; right = fr[2] - 20
    printf "%d %d\n", (left + right) / 2 + 10, (top + bottom) / 2 - 10 }'
}

# wizard_enabled DIALOG: whether the Command Wizard button (1024) is enabled.
wizard_enabled() {
  local style
  style=$(e2e_driver children --hwnd "$1" | awk -F '\t' '$1 == 1024 { print $3 }')
  [ -n "$style" ] && (((style & 0x08000000) == 0))  # WS_DISABLED
}

# run_wizard DIALOG POINT: selects the button at POINT with a real click, opens the
# Command Wizard and cancels it.
run_wizard() {
  local wizard
  timeout 5 xdotool mousemove $2 click 1
  e2e_poll "$E2E_LIMIT" wizard_enabled "$1" ||
    e2e_fail "a click at $2 selected no button in the preview"
  e2e_driver command --hwnd "$1" 1024
  wizard=$(window_of 'Command Wizard')
  e2e_driver command --hwnd "$wizard" 2
  closed 'Command Wizard'
}

# change_font DIALOG SIZE: the Font button, then the SIZE-th entry of Wine's size list
# (combo box 1138) and OK.
change_font() {
  local font
  e2e_driver command --hwnd "$1" 1030
  font=$(window_of Font)
  # CB_SETCURSEL; the dialog reads the size from the combo box's text at OK.
  e2e_driver post --hwnd "$font" --child 1138 0x014E "$2"
  e2e_driver command --hwnd "$font" 1
  closed Font
}

# open_configuration N: the N-th opening, from the window menu, preview painted.
open_configuration() {
  local dialog point
  e2e_driver post --hwnd "$panel" WM_SYSCOMMAND 1002
  dialog=$(window_of "$config_title")
  point=$(preview_point "$dialog")
  # The preview's buttons are white inside: painted once that point is.
  e2e_wait pixel $point ffffff >/dev/null || e2e_fail "the preview was not painted at $point"
  if [ $(($1 % 5)) = 1 ]; then run_wizard "$dialog" "$point"; fi
  if [ $(($1 % 5)) = 3 ]; then change_font "$dialog" $(($1 / 5 % 2 + 1)); fi
  # 1 OK, 2 Cancel.
  e2e_driver command --hwnd "$dialog" $(($1 % 2 + 1))
  closed "$config_title"
  opened=$((opened + 1))
}

# --- The session --------------------------------------------------------------------------------
# report NAME COUNTS: one line of the three counts.
report() {
  printf '  %-34s gdi %5s   user %5s   handles %5s\n' "$1" "$(count_of gdi "$2")" \
    "$(count_of user "$2")" "$(count_of handles "$2")"
}

start_logger 0
start_quillo 'PortA=COM3:
PollRate=50'
panel=$(panel_handle)
expect_title "$panel" '14025 CW'
pressed=0
opened=0
at_start=$(counts)

# Whatever is made once and then kept (Wine's caches, the common dialogs' first load) is
# made here, before the counts that are compared.
press 10
for n in 1 2 3 4; do open_configuration "$n"; done
pressed=0
opened=0
e2e_serial_flush COM3
before=$(counts)

press "$presses"
after_presses=$(counts)
for ((n = 1; n <= openings; n++)); do open_configuration "$n"; done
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
close_quillo "$panel"
e2e_stop logger
echo "leaks: no count grew by more than $allowed"
