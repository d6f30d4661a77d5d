#!/usr/bin/env bash
# Button presses end to end: a fresh panel beside the stand-in logger, its radio 1 in
# RTTY ('7025 FSK') with the focus. Each of the eight default buttons reaches the logger
# as its commands, 103 and the logger's main window in front; a text button and a line
# sent from scratch pad A with Enter are typed into radio 1's keyboard-transmit window
# one character at a time; '<35>' saves Rttyrite 1's text beside the logger's log. With
# the logger gone a press shows "No Writelog" with its command string, and the panel
# lives on after the box is closed.
# Usage: commands.sh PATH/quillo-driver.exe PATH/Quillo.exe PATH/standin-logger.exe
#        (from the build's tests/e2e)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
. "$here/helpers/quillo.sh"

begin_quillo_run commands "$1" "$2" "$3"
logs=$E2E_OUT/logs

# --- The logger, then the panel ---------------------------------------------------------
# The log in the run's own folder: snapshots of earlier runs cannot be mistaken for ours.
start_logger "$run" --status0='14025 CW' --status1='7025 FSK' --focus=1 \
  --log="$(windows_path "$logs")\\contest.wl"

# A first start with two buttons of our own after the eight defaults that the panel adds,
# and pad A on. At (700, 500), clear of the logger's entry windows, whose corner pixels
# tell the panel which radio has the focus.
write_settings '[Locations]' xstart=700 ystart=500 scratchpadA=1 \
  '[Button Map]' 'Button08=CQ TEST|CQ' 'Button09=<35>|Snap'
start_panel "$run"
# The title shows the focused radio once the start-up discovery has run.
e2e_wait --hwnd "$panel" title '7025 FSK' || e2e_fail "the panel did not find radio 1 in RTTY"

# typed_lines TEXT: what the logger receives when TEXT is typed into radio 1's
# keyboard-transmit window: Alt+K to the entry window, "CW Keyboard", each character,
# Alt+K to the keyboard window.
typed_lines() {
  local i
  echo 'entry1 WM_SYSCHAR 107 0x28000001'
  echo 'main WM_COMMAND 65756 0x00000000'
  for ((i = 0; i < ${#1}; i++)); do
    printf 'kbd1/1000 WM_CHAR %d 0x00000001\n' "'${1:i:1}"
  done
  echo 'kbd1/1000 WM_SYSKEYDOWN 75 0x28000001'
}

# expect_logger_in_front: the press ended by bringing the logger's main window forward.
expect_logger_in_front() {
  e2e_wait --exe standin-logger.exe --title "$logger_title" foreground ||
    e2e_fail "the logger's main window is not in front after a press"
}

goto='main WM_COMMAND 103 0x00000000'

# --- '<35>': Rttyrite 1's text beside the log ---------------------------------------------
# First of all: the panel takes the Rttyrite windows in z order, and typing for radio 1
# raises its Rttyrite window above radio 0's.
before=$(date -u +%Y%m%d%H%M%S)
press 1109 "'<35>', a snapshot of radio 1" "rttyrite1 WM_COMMAND 57634 0x00000000
$goto"
after=$(date -u +%Y%m%d%H%M%S)
snapshot_written() { compgen -G "$logs/Snap1T*.log" >/dev/null; }
e2e_poll "$E2E_LIMIT" snapshot_written ||
  e2e_fail "no snapshot in $logs: $(ls "$logs" 2>&1 | tr '\n' ' ')"
snapshot=$(compgen -G "$logs/Snap1T*.log")
e2e_expect "snapshot files" 1 "$(wc -l <<<"$snapshot")"
stamp=$(basename "$snapshot" .log)
stamp=${stamp#Snap1T}
[[ "$stamp" =~ ^[0-9]{14}$ ]] && [ "$stamp" -ge "$before" ] && [ "$stamp" -le "$after" ] ||
  e2e_fail "snapshot $snapshot is not stamped with the UTC time of the press ($before to $after)"
# Rttyrite's text has CR LF line ends and a text-mode file writes each LF as CR LF, so
# every line ends in CR CR LF.
e2e_expect "snapshot's bytes" "$(printf 'Radio 1\r\r\nCQ TEST DE N0CALL N0CALL K\r\r\n' | od -An -c)" \
  "$(od -An -c "$snapshot")"

# --- Text: typed, no 103 --------------------------------------------------------------------
press 1108 "'CQ TEST' in RTTY" "$(typed_lines 'CQ TEST')"

# --- The eight default buttons ---------------------------------------------------------------
# Once the keyboard window has closed something else is in front, so the first press
# shows that a press brings the logger forward.
front=$(e2e_driver find --foreground | cut -f 5)
[ "$front" != "$logger_title" ] || e2e_fail "the logger's main window is in front before [F10]"
press 1100 '[F10]' "main WM_COMMAND 73724 0x00000000
$goto"
expect_logger_in_front
press 1101 '[F11]' "main WM_COMMAND 73725 0x00000000
$goto"
press 1102 '[F3]' "main WM_COMMAND 73717 0x00000000
$goto"
press 1103 '<12>, Enter to the focused entry window' "$goto
entry1 WM_KEYDOWN 13 0x00000000
entry1 WM_KEYUP 13 0xC01C0001
$goto"
press 1104 '[F2]' "main WM_COMMAND 73716 0x00000000
$goto"
press 1105 '[F4]' "main WM_COMMAND 73718 0x00000000
$goto"
press 1106 '{32835}' "main WM_COMMAND 32835 0x00000000
$goto"
press 1107 '{195}{101}' "main WM_COMMAND 195 0x00000000
main WM_COMMAND 101 0x00000000
$goto"

# --- Scratch pad A, sent with Enter ----------------------------------------------------------
# Ten buttons of 100 x 50 in two rows, and pad A's row under them; pad B's row is cut off.
client=$(e2e_driver rect --hwnd "$panel" | awk '$1 == "client" { print $4 "x" $5 }')
e2e_expect "client area with pad A" 500x150 "$client"
pad_line='TU 5NN'
for ((i = 0; i < ${#pad_line}; i++)); do
  e2e_driver post --hwnd "$panel" --child 1098 WM_CHAR "$(printf '%d' "'${pad_line:i:1}")"
done
e2e_wait --hwnd "$panel" --child 1098 title "$pad_line" || e2e_fail "pad A does not hold '$pad_line'"
from=$(journal_count)
e2e_driver post --hwnd "$panel" --child 1098 WM_KEYDOWN VK_RETURN 0x001C0001
expect_journal "pad A sent with Enter" "$from" "$(typed_lines "$pad_line")"
e2e_wait --hwnd "$panel" --child 1098 title '' || e2e_fail "pad A kept its text after the send"

# --- No logger: "No Writelog" -----------------------------------------------------------------
e2e_driver post --exe standin-logger.exe --title "$logger_title" WM_CLOSE
e2e_exit_code logger code || e2e_fail "the stand-in logger did not end on WM_CLOSE"
for button in '1104 [F2]' '1107 {195}{101}'; do
  read -r id commands <<<"$button"
  e2e_driver command --hwnd "$panel" "$id" || e2e_fail "could not click button $id"
  e2e_wait --exe Quillo.exe --title 'No Writelog' || e2e_fail "no 'No Writelog' box after $commands"
  e2e_driver children --exe Quillo.exe --title 'No Writelog' | cut -f 8 | grep -qxF "$commands" ||
    e2e_fail "the 'No Writelog' box does not say '$commands':
$(e2e_driver children --exe Quillo.exe --title 'No Writelog')"
  # 1: IDOK, the box's one button.
  e2e_driver command --exe Quillo.exe --title 'No Writelog' 1 || e2e_fail "could not press OK"
  e2e_wait --hidden --exe Quillo.exe --title 'No Writelog' gone || e2e_fail "the box stayed"
  e2e_running quillo || e2e_fail "Quillo.exe ended after the 'No Writelog' box for $commands"
done

quit_quillo
echo "commands: presses, typing, snapshot, pad A and 'No Writelog' as expected"
