#!/usr/bin/env bash
# The Command Wizard and contest browsing end to end, beside the stand-in logger. A real
# click selects a button in the configuration dialog's preview; the wizard starts from its
# command string as the dialog shows it, lists the catalogue, and real double clicks in
# its three lists append a key, a menu command and a macro. Strings the press could not
# send as written are refused with the "Error" box and the wizard stays open; the built
# one reaches the Commands field, OK writes it, and a press of the button sends the logger
# exactly those items. Browse Contests through Wine's "Open" dialog takes another file's
# buttons and settings into the dialog, ends the selection and leaves that file byte for
# byte; OK writes them to the contest file in use.
# Usage: wizard.sh PATH/quillo-driver.exe PATH/Quillo.exe PATH/standin-logger.exe
#        (from the build's tests/e2e)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
. "$here/helpers/quillo.sh"

begin_quillo_run wizard "$1" "$2" "$3"
contests=$run/contests
mkdir -p "$contests"
dialog_title='Quillo Configuration'
wizard_title='Command Wizard'

# wizard COMMAND [OPTIONS] [WORDS]: the driver's COMMAND on the Command Wizard.
wizard() {
  local command=$1
  shift
  e2e_driver "$command" --exe Quillo.exe --title "$wizard_title" "$@"
}

# expect_wizard_text TEXT: polls until the wizard's command string reads TEXT.
expect_wizard_text() {
  wizard wait --timeout $((E2E_LIMIT * 1000)) --child 1010 title "$1" ||
    e2e_fail "the wizard's command string does not read '$1'"
}

# double_click LIST ENTRY TEXT: a real double click on ENTRY of the wizard's list box
# LIST, after which its string reads TEXT.
double_click() {
  local x y
  read -r x y < <(wizard point --child "$1" "$2") || e2e_fail "no entry '$2' in list $1"
  timeout 5 xdotool mousemove "$x" "$y" click --repeat 2 --delay 60 1
  expect_wizard_text "$3"
}

# --- The logger, then a panel of four buttons --------------------------------------------
start_logger "$run" --status0='14025 CW' --status1='7025 FSK' --focus=0 --rtty=0
# Button 0 written with F2's command number; clear of the logger's entry windows.
write_settings '[Locations]' xstart=700 ystart=500 rows=1 width=100 height=50 \
  '[Button Map]' 'Button00=[73716]|Call' 'Button01=[F11]|CQ' 'Button02=<12>|Enter' \
  'Button03={195}{101}|Map'
start_panel "$run"
expect_panel_title '14025 CW'

# --- The wizard on button 0 ----------------------------------------------------------------
open_configuration Wizard
preview_layout="4 1 100 50"
select_button 0 '[F2]'
open_wizard
expect_wizard_text '[F2]'
# The function keys as the catalogue names them, in the list's sorted order.
function_keys=$(printf '%s\n' F{2..11} SF{2..11} | LC_ALL=C sort | paste -sd '|')
e2e_expect "the function-key list" "$function_keys" "$(wizard entries --child 1025 | paste -sd '|')"

built='[F2][F10]{57600}<1>'
double_click 1025 F10 '[F2][F10]'
double_click 1026 File/New '[F2][F10]{57600}'
double_click 1028 'Next Entry Window' "$built"

wizard_shot() {
  e2e_screenshot quillo "$E2E_OUT/wizard.png" "^$wizard_title\$"
}
e2e_poll "$E2E_LIMIT" wizard_shot || e2e_fail "no screenshot of the wizard"

# Refused, each with the same box, and the wizard keeps the string for a correction: an
# item the lists do not hold, a key name the press would not read as that key, and a bar,
# which would split the button's definition in the contest file.
for bad in '[F1]' '[f2]' 'CQ|TEST'; do
  wizard settext --child 1010 "$built$bad" || e2e_fail "could not type into the wizard"
  wizard click --child 1 || e2e_fail "could not press the wizard's OK"
  e2e_wait --exe Quillo.exe --title Error || e2e_fail "OK took '$built$bad' without an Error box"
  e2e_expect "the Error box for '$bad'" 'Invalid command string' \
    "$(message_text Error)"
  e2e_driver command --exe Quillo.exe --title Error 1 || e2e_fail "could not press the Error box's OK"
  e2e_wait --hidden --exe Quillo.exe --title Error gone || e2e_fail "the Error box stayed"
  e2e_expect "the wizard's string after '$bad' was refused" "$built$bad" \
    "$(wizard text --child 1010 2>/dev/null)"
done

wizard settext --child 1010 "$built" || e2e_fail "could not type into the wizard"
wizard click --child 1 || e2e_fail "could not press the wizard's OK"
e2e_wait --hidden --exe Quillo.exe --title "$wizard_title" gone || e2e_fail "the wizard took '$built'"
expect_commands "$built"
close_configuration 1
e2e_expect "button 0 in the contest file" "$built|Call|0" "$(e2e_profile "$ini" 'Button Map' Button00)"

# F2, F10 and File/New to the main window, Next Entry Window as a Down key to the focused
# entry window, and the press's closing Goto QSO.
press 1100 "the wizard's string" 'main WM_COMMAND 73716 0x00000000
main WM_COMMAND 73724 0x00000000
main WM_COMMAND 57600 0x00000000
entry0 WM_KEYDOWN 40 0x00000001
main WM_COMMAND 103 0x00000000'

# --- Browse Contests, then OK -----------------------------------------------------------------
# Another contest without a height (the panel's own 30 then) and with every other setting
# changed; no ports, whose absence would stop the panel with a box.
browsed=$contests/sprint.ini
printf '%s\r\n' '[Button Map]' 'Button00=[F4]|S&P|ff' 'Button01=<12>{195}|Log' \
  '[Locations]' rows=1 width=80 xstart=720 ystart=520 scratchpadA=1 rightclick=0 ontop=0 \
  PollRate=1000 ReverseAB=1 >"$browsed"
cp "$browsed" "$E2E_OUT/browsed-before.ini"
open_configuration Browse
select_button 1 '[F11]'
dialog click --child 1041 || e2e_fail "could not press Browse Contests"
file_dialog Open "$browsed"
# Rows, Width, Height, X Start, Y Start, the rate; the selection ended with the set it named.
e2e_expect "the dialog after browsing" '1|80|30|720|520|1 sec||Command Wizard (disabled)' \
  "$(controls 1015 1016 1017 1018 1019 1039 1010 1024)"
# Pad A, Right Click, On Top and Reverse B/A as their boxes are checked.
checks=$(for id in 1020 1033 1037 1040; do dialog send --child "$id" BM_GETCHECK; done | paste -sd ' ')
e2e_expect "the check boxes after browsing (pad A, Right Click, On Top, Reverse B/A)" \
  '0x1 0x0 0x0 0x1' "$checks"
close_configuration 1
cmp -s "$E2E_OUT/browsed-before.ini" "$browsed" ||
  e2e_fail "browsing changed the browsed file: $(diff "$E2E_OUT/browsed-before.ini" "$browsed" | head)"
# The two browsed buttons, and empty keys where the panel had more.
e2e_expect "the contest file's Button Map after browsing" 'Button00=[F4]|S&P|ff
Button01=<12>{195}|Log|0
Button02=
Button03=' "$(e2e_profile "$ini" 'Button Map')"
for pair in width=80 height=30 rows=1 xstart=720 ystart=520 scratchpadA=1 rightclick=0 ontop=0 \
  PollRate=1000 ReverseAB=1; do
  e2e_expect "Locations/${pair%%=*} after browsing" "${pair#*=}" \
    "$(e2e_profile "$ini" Locations "${pair%%=*}")"
done
quit_quillo
echo "wizard: lists, double clicks, refusals, the press, and browsing as expected;" \
  "screenshot $E2E_OUT/wizard.png"
