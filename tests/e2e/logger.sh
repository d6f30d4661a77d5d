#!/usr/bin/env bash
# The panel beside the stand-in logger, with its serial ports on ptys: radio 0 at
# '14025 CW' and radio 1 at '7025 FSK' give their CI-V frames on ports A and B at every
# poll; the title shows the focused radio's status text and follows the focus, and says
# "No Entry Window" once the logger is closed; the A/B port's DTR line tells the focused
# radio, the other way round with ReverseAB. A second start with a port that does not
# exist shows the port message and starts all the same, and keeps polling when the
# device on port B goes away.
# Usage: logger.sh PATH/quillo-driver.exe PATH/Quillo.exe PATH/standin-logger.exe
#        PATH/libquillo-ptydtr.so   (from the build's tests/e2e)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"

e2e_begin logger "$PWD" "$1"
e2e_serial_watch_dtr "$4"
e2e_serial_ports COM3 COM4 COM5
run=$E2E_OUT/run
mkdir -p "$run"
cp "$2" "$run/Quillo.exe"
cp "$3" "$run/standin-logger.exe"

frame_radio0='FE FE 00 56 00 00 50 02 14 00 FD'
frame_radio1='FE FE 00 56 00 00 50 02 07 00 FD'
logger_title='contest.wl - WriteLog'
# No /dev/ttyS device takes a number this high, so no such port exists.
missing_port=COM200:
port_message="Can't open ISB Port A - $missing_port"
port_caption='Quillo - Port Unavailable'

# start_logger FOCUS: the stand-in logger with the focus on radio FOCUS; returns once it
# has made all its windows.
start_logger() {
  rm -f "$run/journal.txt"
  e2e_start logger "$run" standin-logger.exe --status0='14025 CW' --status1='7025 FSK' \
    --focus="$1" --rtty=0 --journal=journal.txt
  e2e_poll "$E2E_LIMIT" grep -qs '^logger READY ' "$run/journal.txt" ||
    e2e_fail "the stand-in logger did not get ready: $(cat "$E2E_OUT/logger.log")"
}

# move_focus VK_UP|VK_DOWN: the logger's focus to the entry window above or below, as
# the arrow keys move it.
move_focus() {
  e2e_driver key --exe standin-logger.exe --title "$logger_title" --child 39402 --child 1100 "$1" ||
    e2e_fail "could not send $1 to the logger's entry window"
}

# start_quillo LOCATIONS: Quillo.exe with a new settings file, which is its contest file
# on a first start, holding the Locations keys LOCATIONS (one "key=value" a line). The
# panel stands at (700, 500), clear of the logger's entry windows: an always-on-top
# window over one of their corners would be what the focus test reads.
start_quillo() {
  printf '[Locations]\nxstart=700\nystart=500\n%s\n' "$1" | sed 's/$/\r/' >"$run/Quillo.ini"
  e2e_start quillo "$run" Quillo.exe
}

# panel_handle: waits for the panel and prints its window handle, which stays valid
# while its title changes.
panel_handle() {
  e2e_wait --exe Quillo.exe --class '#32770' >&2 ||
    e2e_fail "no panel of Quillo.exe within $E2E_LIMIT s: $(e2e_driver find --hidden --exe Quillo.exe)"
  e2e_driver find --exe Quillo.exe --class '#32770' | head -n 1 | cut -f 1
}

# expect_title HANDLE TEXT: polls until the panel's title reads TEXT.
expect_title() {
  e2e_wait --hwnd "$1" title "$2" ||
    e2e_fail "the panel's title did not become '$2'; Quillo.exe's windows: $(e2e_driver find --exe Quillo.exe)"
}

# expect_frames COM FRAME: from now on the port receives FRAME at each poll, and nothing
# else; two frames show that the poll repeats it.
expect_frames() {
  e2e_serial_flush "$1"
  e2e_poll "$E2E_LIMIT" e2e_serial_repeats "$1" "$2" 2 ||
    e2e_fail "$1: expected '$2' at every poll, saw '$(e2e_serial_bytes "$1" | cut -c 1-200)'"
}

# expect_dtr COM STATE: polls until the port's DTR line is STATE (1 asserted, 0 cleared).
expect_dtr() {
  dtr_is() { [ "$(e2e_serial_dtr "$1")" = "$2" ]; }
  e2e_poll "$E2E_LIMIT" dtr_is "$1" "$2" ||
    e2e_fail "$1: expected DTR $2, the line stayed $(e2e_serial_dtr "$1")"
}

# close_quillo HANDLE: the window menu's Close; Quillo.exe must end with code 0.
close_quillo() {
  local code
  e2e_driver post --hwnd "$1" WM_SYSCOMMAND SC_CLOSE
  e2e_exit_code quillo code || e2e_fail "Quillo.exe still runs $E2E_LIMIT s after Close"
  e2e_expect "Quillo.exe's exit code after Close" 0 "$code"
}

# --- Every port there, DTR asserted for radio 0 -------------------------------------------
start_logger 0
start_quillo 'PortA=COM3:
PortB=COM4:
PortAB=COM5:
PollRate=500
ReverseAB=0'
panel=$(panel_handle)
expect_title "$panel" '14025 CW'
expect_frames COM3 "$frame_radio0"
expect_frames COM4 "$frame_radio1"
expect_dtr COM5 1

# Both frequencies go out whichever radio has the focus.
move_focus VK_DOWN
expect_title "$panel" '7025 FSK'
expect_dtr COM5 0
expect_frames COM3 "$frame_radio0"
expect_frames COM4 "$frame_radio1"

e2e_driver post --exe standin-logger.exe --title "$logger_title" WM_CLOSE
e2e_exit_code logger code || e2e_fail "the stand-in logger did not end on WM_CLOSE"
expect_title "$panel" 'No Entry Window'
close_quillo "$panel"

# --- Port A missing, ReverseAB: DTR asserted for radio 1 ----------------------------------
start_logger 1
start_quillo "PortA=$missing_port
PortB=COM4:
PortAB=COM5:
PollRate=500
ReverseAB=1"
e2e_wait --exe Quillo.exe --title "$port_caption" || e2e_fail "no message box '$port_caption'"
e2e_driver children --exe Quillo.exe --title "$port_caption" | cut -f 8 | grep -qxF "$port_message" ||
  e2e_fail "the message box does not say '$port_message': $(e2e_driver children --exe Quillo.exe --title "$port_caption")"
# 1: IDOK, the box's one button.
e2e_driver command --exe Quillo.exe --title "$port_caption" 1 ||
  e2e_fail "could not press OK in the message box"
e2e_wait --hidden --exe Quillo.exe --title "$port_caption" gone || e2e_fail "the message box stayed"
panel=$(panel_handle)
expect_title "$panel" '7025 FSK'
expect_frames COM4 "$frame_radio1"
expect_dtr COM5 1
move_focus VK_UP
expect_title "$panel" '14025 CW'
expect_dtr COM5 0

# The device on port B goes away: its writes fail, and the poll goes on.
e2e_serial_stop COM4
move_focus VK_DOWN
expect_title "$panel" '7025 FSK'
expect_dtr COM5 1
e2e_running quillo || e2e_fail "Quillo.exe ended once port B's device went away"
close_quillo "$panel"
e2e_stop logger
echo "logger: frames, title, DTR and the port message as expected"
