#!/usr/bin/env bash
# A serial device that stops reading must not hang the panel. Port A's pty loses its
# reader (its socat is stopped) and its buffer is filled from Linux, so that no write to
# the port can go through: the panel's writes give up after their timeout, its title
# still follows the logger's focus and a button press still reaches the logger. Once the
# reader reads again, the frames come back.
# Usage: stuck-port.sh PATH/quillo-driver.exe PATH/Quillo.exe PATH/standin-logger.exe
#        (from the build's tests/e2e)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
. "$here/helpers/quillo.sh"

begin_quillo_run stuck-port "$1" "$2" "$3"
e2e_serial_ports COM3
frame_radio0='FE FE 00 56 00 00 50 02 14 00 FD'
f2_button=1104
reader=$(e2e_pid socat-COM3)
pty=$(cat "$E2E_OUT/serial/COM3.pty")

# A stopped process takes no signal but KILL: the reader reads again before the run ends.
trap 'kill -CONT "$reader" 2>/dev/null || true; e2e_end' EXIT

# reader_caught_up: the capture ends with a whole frame, after the bytes that filled the
# buffer while the reader was stopped.
reader_caught_up() {
  [[ "$(e2e_serial_bytes COM3)" == *"$frame_radio0" ]]
}

start_logger "$run" --status0='14025 CW' --status1='7025 FSK' --focus=0 --rtty=0
# Clear of the logger's entry windows, whose corner pixels tell the panel the focus.
write_settings '[Locations]' xstart=700 ystart=500 PortA=COM3: PollRate=200
start_panel "$run"
expect_panel_title '14025 CW'
expect_frames COM3 "$frame_radio0"

# The reader stops; writing into the pty until the write would block fills its buffer.
kill -STOP "$reader"
filled=0
timeout 2 dd if=/dev/zero of="$pty" bs=1 2>/dev/null || filled=$?
# 124: dd was still waiting to write when its time ran out.
e2e_expect "dd's exit code filling the pty" 124 "$filled"

# The poll follows the focus while the operator works in the logger, in front.
focus_logger 300 200
move_focus VK_DOWN
expect_panel_title '7025 FSK'
press "$f2_button" '[F2] while port A does not read' 'main WM_COMMAND 73716 0x00000000
main WM_COMMAND 103 0x00000000'
move_focus VK_UP
expect_panel_title '14025 CW'

kill -CONT "$reader"
e2e_poll "$E2E_LIMIT" reader_caught_up ||
  e2e_fail "the frames did not come back once the reader read again"
expect_frames COM3 "$frame_radio0"
quit_quillo
e2e_stop logger
echo "stuck-port: the panel answered while port A's device did not read, and the frames came back"
