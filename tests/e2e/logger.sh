#!/usr/bin/env bash
# The panel beside the stand-in logger, with its serial ports on ptys: radio 0 at
# '14025 CW' and radio 1 at '7025 FSK' give their CI-V frames on ports A and B at every
# poll; the title shows the focused radio's status text and follows the focus in the logger
# in front, a line typed in scratch pad A meanwhile stays whole there, and the title says
# "No Entry Window" once the logger is closed; the A/B port's DTR line tells the focused
# radio, the other way round with ReverseAB. A second start with a port that does not
# exist shows the port message and starts all the same, and keeps polling when the
# device on port B goes away.
# Usage: logger.sh PATH/quillo-driver.exe PATH/Quillo.exe PATH/standin-logger.exe
#        PATH/libquillo-ptydtr.so   (from the build's tests/e2e)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
. "$here/helpers/quillo.sh"

begin_quillo_run logger "$1" "$2" "$3"
e2e_serial_watch_dtr "$4"
e2e_serial_ports COM3 COM4 COM5

frame_radio0='FE FE 00 56 00 00 50 02 14 00 FD'
frame_radio1='FE FE 00 56 00 00 50 02 07 00 FD'
# No /dev/ttyS device takes a number this high, so no such port exists.
missing_port=COM200:
port_message="Can't open ISB Port A - $missing_port"
port_caption='Quillo - Port Unavailable'

# expect_dtr COM STATE: polls until the port's DTR line is STATE (1 asserted, 0 cleared).
expect_dtr() {
  dtr_is() { [ "$(e2e_serial_dtr "$1")" = "$2" ]; }
  e2e_poll "$E2E_LIMIT" dtr_is "$1" "$2" ||
    e2e_fail "$1: expected DTR $2, the line stayed $(e2e_serial_dtr "$1")"
}

# logger_and_settings FOCUS LOCATION...: the stand-in logger with the focus on radio FOCUS,
# and a new settings file for Quillo.exe, which is its contest file on a first start,
# holding these Locations keys ("key=value"). The panel stands at (700, 500), clear of the
# logger's entry windows: an always-on-top window over one of their corners would be what
# the focus test reads.
logger_and_settings() {
  start_logger "$run" --status0='14025 CW' --status1='7025 FSK' --focus="$1" --rtty=0
  write_settings '[Locations]' xstart=700 ystart=500 "${@:2}"
}

# --- Every port there, DTR asserted for radio 0 -------------------------------------------
# A fast poll, so that a line typed in scratch pad A meets several.
logger_and_settings 0 PortA=COM3: PortB=COM4: PortAB=COM5: PollRate=100 ReverseAB=0 scratchpadA=1
start_panel "$run"
expect_panel_title '14025 CW'
expect_frames COM3 "$frame_radio0"
expect_frames COM4 "$frame_radio1"
expect_dtr COM5 1

# Both frequencies go out whichever radio has the focus. The poll follows the focus while
# the operator works in the logger, in front: it never takes the keyboard itself.
focus_logger 300 200
move_focus VK_DOWN
expect_panel_title '7025 FSK'
expect_dtr COM5 0
expect_frames COM3 "$frame_radio0"
expect_frames COM4 "$frame_radio1"

# A line typed on the keyboard into scratch pad A while the poll runs stays there whole,
# and the logger never comes in front meanwhile: on Windows the keys typed then would go to
# it (here the X keyboard focus keeps them in the pad, so the window in front is watched).
pad_line='5NN 599 TU'
read -r _ client_x client_y _ < <(e2e_driver rect --hwnd "$panel" | awk '$1 == "client"')
read -r _ _ _ pad_x pad_y pad_w pad_h < <(e2e_driver children --hwnd "$panel" | awk -F '\t' '$1 == 1098')
from=$(journal_count)
timeout 5 xdotool mousemove $((client_x + pad_x + pad_w / 2)) $((client_y + pad_y + pad_h / 2)) click 1
e2e_wait --hwnd "$panel" --child 1098 focus || e2e_fail "a click on pad A did not give it the focus"
# As a window manager would, the click gives the panel the keyboard.
e2e_keyboard_focus quillo '^7025 FSK$' || e2e_fail "could not give the panel the keyboard"
fronts=$E2E_OUT/in-front.txt
: >"$fronts"
(while :; do e2e_driver find --foreground >>"$fronts" 2>/dev/null || true; done) &
watcher=$!
timeout 10 xdotool type --delay 150 "$pad_line"
kill "$watcher"
wait "$watcher" 2>/dev/null || true
! grep -q 'standin-logger\.exe' "$fronts" ||
  e2e_fail "the logger came in front while pad A was typed in ($(grep -c 'standin-logger\.exe' "$fronts") of $(grep -c . "$fronts") looks)"
e2e_wait --hwnd "$panel" --child 1098 title "$pad_line" ||
  e2e_fail "pad A holds '$(e2e_driver text --hwnd "$panel" --child 1098)', not '$pad_line'"
! journal_after "$from" | grep -E ' WM_(KEYDOWN|CHAR) ' ||
  e2e_fail "the logger got keys typed in pad A"

e2e_driver post --exe standin-logger.exe --title "$logger_title" WM_CLOSE
e2e_exit_code logger code || e2e_fail "the stand-in logger did not end on WM_CLOSE"
expect_panel_title 'No Entry Window'
quit_quillo

# --- Port A missing, ReverseAB: DTR asserted for radio 1 ----------------------------------
logger_and_settings 1 "PortA=$missing_port" PortB=COM4: PortAB=COM5: PollRate=500 ReverseAB=1
e2e_start quillo "$run" Quillo.exe
e2e_wait --exe Quillo.exe --title "$port_caption" || e2e_fail "no message box '$port_caption'"
e2e_driver children --exe Quillo.exe --title "$port_caption" | cut -f 8 | grep -qxF "$port_message" ||
  e2e_fail "the message box does not say '$port_message': $(e2e_driver children --exe Quillo.exe --title "$port_caption")"
# 1: IDOK, the box's one button.
e2e_driver command --exe Quillo.exe --title "$port_caption" 1 ||
  e2e_fail "could not press OK in the message box"
e2e_wait --hidden --exe Quillo.exe --title "$port_caption" gone || e2e_fail "the message box stayed"
find_panel
expect_panel_title '7025 FSK'
expect_frames COM4 "$frame_radio1"
expect_dtr COM5 1
focus_logger 300 200
move_focus VK_UP
expect_panel_title '14025 CW'
expect_dtr COM5 0

# The device on port B goes away: its writes fail, and the poll goes on.
e2e_serial_stop COM4
move_focus VK_DOWN
expect_panel_title '7025 FSK'
expect_dtr COM5 1
e2e_running quillo || e2e_fail "Quillo.exe ended once port B's device went away"
quit_quillo
e2e_stop logger
echo "logger: frames, title, DTR and the port message as expected"
