#!/usr/bin/env bash
# "Your first button" from the operator's guide, done as the guide says it and pictured at
# each step, beside the stand-in logger: a first start; a real right click on the panel's
# caption opens the configuration dialog; New adds a button and selects it; its label typed
# into Text; Command Wizard, and a real double click on F11 in its list; OK in the wizard
# and in the dialog; the panel laid out again with the new button, whose real click reaches
# the logger as F11 and then Edit/Goto QSO. Also pictured: the logger's entry windows with
# the corner that the panel reads marked, for the guide's "No Entry Window" checklist.
# Usage: first-button.sh PATH/quillo-driver.exe PATH/Quillo.exe PATH/standin-logger.exe
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
. "$here/helpers/quillo.sh"

begin_quillo_run first_button "$1" "$2" "$3"
dialog_title='Quillo Configuration'
wizard_title='Command Wizard'

# Below the panel's first-start place: the panel stays on top and would cover the corners.
start_logger "$run" --status0='14025 CW' --status1='7025 FSK' --focus=0 --rtty=0 --main-pos=0,300

# --- The corner the panel reads, marked -----------------------------------------------------
logger_shot() {
  e2e_screenshot logger "$E2E_OUT/logger.png" "^$logger_title\$"
}
e2e_poll "$E2E_LIMIT" logger_shot || e2e_fail "no picture of the logger"
read -r _ main_x main_y _ < <(e2e_driver rect --exe standin-logger.exe --title "$logger_title")
read -r _ entry_x entry_y _ < <(e2e_driver rect --exe standin-logger.exe --title "$logger_title" \
                                  --child 39402 --child 1100)
read -r _ _ _ _ last_bottom < <(e2e_driver rect --exe standin-logger.exe --title "$logger_title" \
                                   --child 39402 --child 1101)
corner_x=$((entry_x - main_x)) corner_y=$((entry_y - main_y)) ring=$(e2e_scaled 14)
# The logger's caption and entry windows only: below them it is an empty face.
quillo_convert "$E2E_OUT/logger.png" -fill none -stroke '#e00000' -strokewidth "$(e2e_scaled 3)" \
  -draw "circle $corner_x,$corner_y $((corner_x + ring)),$corner_y" \
  -crop "x$((last_bottom - main_y + $(e2e_scaled 16)))+0+0" +repage "$E2E_OUT/entry-corner.png"
red_in "$E2E_OUT/entry-corner.png" $((corner_x - ring - 2)) $((corner_y - 2)) $((2 * ring + 4)) 5 ||
  e2e_fail "the picture does not mark the corner at $corner_x,$corner_y"

# --- A first start: eight buttons, the title the focused radio ------------------------------
start_panel "$run"
expect_panel_title '14025 CW'

# --- A right click on the caption -----------------------------------------------------------
read -r _ panel_left panel_top panel_right _ < <(e2e_driver rect --hwnd "$panel")
read -r _ _ panel_client_y _ < <(e2e_driver rect --hwnd "$panel" | sed -n 2p)
timeout 5 xdotool mousemove $(((panel_left + panel_right) / 2)) $(((panel_top + panel_client_y) / 2)) click 3
e2e_wait --exe Quillo.exe --title "$dialog_title" || e2e_fail "a right click on the caption opened no dialog"

# --- New, then its label ----------------------------------------------------------------------
dialog click --child 1023 || e2e_fail "could not press New"
e2e_expect "the new button's label" New "$(dialog text --child 1011)"
dialog settext --child 1011 'CQ' || e2e_fail "could not type the label"

# --- Command Wizard, a double click on F11, OK -----------------------------------------------
open_wizard
read -r x y < <(e2e_driver point --exe Quillo.exe --title "$wizard_title" --child 1025 F11) ||
  e2e_fail "no F11 in the wizard's function keys"
timeout 5 xdotool mousemove "$x" "$y" click --repeat 2 --delay 60 1
e2e_wait --exe Quillo.exe --title "$wizard_title" --child 1010 title '[F11]' ||
  e2e_fail "a double click on F11 did not put [F11] in the wizard's string"
wizard_shot() {
  e2e_screenshot quillo "$E2E_OUT/first-button-wizard.png" "^$wizard_title\$"
}
e2e_poll "$E2E_LIMIT" wizard_shot || e2e_fail "no picture of the wizard"
e2e_driver click --exe Quillo.exe --title "$wizard_title" --child 1 || e2e_fail "could not press the wizard's OK"
e2e_wait --hidden --exe Quillo.exe --title "$wizard_title" gone || e2e_fail "the wizard stayed open"
expect_commands '[F11]'
dialog_shot() {
  e2e_screenshot quillo "$E2E_OUT/first-button-dialog.png" "^$dialog_title\$"
}
e2e_poll "$E2E_LIMIT" dialog_shot || e2e_fail "no picture of the dialog"

# --- OK: the contest file holds it, the panel shows it, a click sends it ----------------------
close_configuration 1
e2e_expect "the new button in the contest file" '[F11]|CQ|0' "$(e2e_profile "$ini" 'Button Map' Button08)"
e2e_wait --hwnd "$panel" --child 1108 title CQ || e2e_fail "the panel has no button CQ"
# A tooltip that is still being drawn shows as a black block over the panel: the picture is
# taken with the mouse away from it, once no such block is left (its labels are less black).
timeout 5 xdotool mousemove 5 5
panel_shot() {
  local black
  e2e_screenshot quillo "$E2E_OUT/first-button-panel.png" '^14025 CW$' || return 1
  black=$(quillo_convert "$E2E_OUT/first-button-panel.png" -fx 'r+g+b < 0.1' -format '%[fx:mean]' info: |
            tail -n 1)
  awk -v black="$black" 'BEGIN { exit !(black < 0.05) }'
}
e2e_poll "$E2E_LIMIT" panel_shot || e2e_fail "no picture of the panel"
read -r _ left top right bottom < <(e2e_driver rect --hwnd "$panel" --child 1108)
from=$(journal_count)
timeout 5 xdotool mousemove $(((left + right) / 2)) $(((top + bottom) / 2)) click 1
expect_journal "a click on CQ" "$from" 'main WM_COMMAND 73725 0x00000000
main WM_COMMAND 103 0x00000000'
quit_quillo
echo "first_button: the guide's first button works as it says; pictures in $E2E_OUT"
