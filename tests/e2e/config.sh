#!/usr/bin/env bash
# The configuration dialog and the window menu's contest commands end to end, with the
# real mouse in the preview and Wine's own font and file dialogs. From the window menu:
# Cancel after changes leaves the contest file byte for byte; Rows, Width, a label, a
# colour, port A and the rate, then OK: the file holds exactly the new values, the rest of
# it unchanged, and the panel lays itself out from them; in the preview a drag out of the
# frame changes nothing, a drag onto another button moves the button there and a drag out
# of the grid deletes it; the font chooser changes the font's name and height. New...,
# SaveAs... and Open... through Wine's file dialogs make, move and switch contest files
# and Quillo.ini's Contests/Last. Beside the stand-in logger, a real right click on the
# caption stops the poll while the dialog is open, and after OK the panel follows the file
# and port A gets its frames again.
# Usage: config.sh PATH/quillo-driver.exe PATH/Quillo.exe PATH/standin-logger.exe
#        (from the build's tests/e2e)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
. "$here/helpers/quillo.sh"

begin_quillo_run config "$1" "$2"
e2e_serial_ports COM3
contests=$run/contests
mkdir -p "$contests"
dialog_title='Quillo Configuration'
default_labels=('F10 xchg' 'F11 cq' 'F3 qrz' Enter 'F2 call' 'F4 s&p' RIT Map)

# --- The contest file and the panel ---------------------------------------------------

# expect_sections WHAT FILE BUTTONS LOCATIONS: FILE's Button Map and Locations are exactly
# these "key=value" lines.
expect_sections() {
  e2e_expect "$1: Button Map" "$3" "$(e2e_profile "$2" 'Button Map')"
  e2e_expect "$1: Locations" "$4" "$(e2e_profile "$2" Locations)"
}

# with_values LINES KEY=VALUE...: the "key=value" LINES with these keys' values replaced.
with_values() {
  awk -v pairs="$(printf '%s\n' "${@:2}")" '
    function key(line) { return substr(line, 1, index(line, "=") - 1) }
    BEGIN {
      n = split(pairs, given, "\n")
      for (i = 1; i <= n; i++) if (given[i] != "") value[key(given[i])] = given[i]
    }
    { print (key($0) in value) ? value[key($0)] : $0 }' <<<"$1"
}

# other_sections FILE: the file less its Button Map and Locations, which OK leaves alone.
other_sections() {
  tr -d '\r' <"$1" |
    awk '/^[ \t]*\[/ { skip = tolower($0) ~ /^[ \t]*\[(button map|locations)\]/ } !skip'
}

# expect_last WHAT FILE: polls until Quillo.ini's Contests/Last names FILE.
expect_last() {
  last_is() { [ "$(e2e_profile "$ini" Contests Last)" = "$(windows_path "$1")" ]; }
  e2e_poll "$E2E_LIMIT" last_is "$2" ||
    e2e_fail "$1: Contests/Last is '$(e2e_profile "$ini" Contests Last)', not $(windows_path "$2")"
}

# panel_layout: the panel's client size, then its buttons 1100 and up, each "id x y width
# height label" when it is a shown owner-drawn button and its class and style otherwise.
panel_layout() {
  local id class style x y w h text
  e2e_driver rect --hwnd "$panel" | awk '$1 == "client" { print "client", $4, $5 }'
  e2e_driver children --hwnd "$panel" | while IFS=$'\t' read -r id class style x y w h text; do
    ((id >= 1100 && id < 1200)) || continue
    # WS_VISIBLE and the button type BS_OWNERDRAW.
    if [ "$class" = Button ] && (((style & 0x1000000f) == 0x1000000b)); then
      echo "$id $x $y $w $h $text"
    else
      echo "$id $class $style"
    fi
  done | sort -n
}

# grid ROWS WIDTH HEIGHT LABEL...: the panel's layout for these buttons as panel_layout
# prints it: the buttons row by row in columns enough for all, the client area the grid.
grid() {
  local rows=$1 width=$2 height=$3 columns i=0 label
  shift 3
  columns=$((($# + rows - 1) / rows))
  echo "client $((columns * width)) $((rows * height))"
  for label; do
    echo "$((1100 + i)) $((i % columns * width)) $((i / columns * height)) $width $height $label"
    i=$((i + 1))
  done
}

# expect_panel WHAT ROWS WIDTH HEIGHT LABEL...: polls until the panel shows this grid.
expect_panel() {
  local what=$1 expected
  shift
  expected=$(grid "$@")
  laid_out() { [ "$(panel_layout)" = "$expected" ]; }
  e2e_poll "$E2E_LIMIT" laid_out ||
    e2e_fail "$what: expected the panel (client w h; id x y w h label)
$expected
saw
$(panel_layout)"
}

# dark_square SHOT X Y: whether the 12 x 12 square at X Y of the image SHOT holds a dark
# pixel.
dark_square() {
  [ "$(quillo_convert "$1" -crop "12x12+$2+$3" +repage -colorspace gray \
         -format '%[fx:minima < 0.35]' info:)" = 1 ]
}

# --- A first start: the default buttons at (40, 40) --------------------------------------
start_panel "$run"
expect_panel "first start" 2 100 50 "${default_labels[@]}"
first_locations=$(e2e_profile "$ini" Locations)

# --- Changes, then Cancel: nothing written ------------------------------------------------
open_configuration Cancel
# Rows, Width, Height, X Start, Y Start, ports A, B and A/B, the rate, then the Edit Button
# group: no selection, the colour list's first entry until there is one.
e2e_expect "the dialog as it opens" \
  '2|100|50|40|40|None|None|None|5 sec|||Black|Delete (disabled)|Command Wizard (disabled)' \
  "$(controls 1015 1016 1017 1018 1019 1034 1035 1036 1039 1010 1011 1042 1031 1024)"
e2e_expect "the colour list" 'Black|Blue|Brown|Green|Orange|Red|White|Yellow' "$(entries 1042)"
e2e_expect "the rate list" 'off|.5 sec|1 sec|2 sec|3 sec|5 sec|10 sec' "$(entries 1039)"
for id in 1034 1035 1036; do
  e2e_expect "port list $id" "None|$(printf 'COM%d:|' $(seq 16) | sed 's/|$//')" "$(entries "$id")"
done
cp "$ini" "$E2E_OUT/before-cancel.ini"
dialog settext --child 1015 1 && dialog settext --child 1016 120 ||
  e2e_fail "could not type Rows and Width"
preview_layout="8 1 120 50"
select_button 0 '[F10]'
dialog settext --child 1011 Changed && dialog choose --child 1042 Blue &&
  dialog choose --child 1035 COM4: && dialog choose --child 1039 off &&
  dialog click --child 1020 || e2e_fail "could not change the label, colour, port B, rate or pad A"
close_configuration 2
cmp -s "$E2E_OUT/before-cancel.ini" "$ini" ||
  e2e_fail "Cancel changed Quillo.ini: $(diff "$E2E_OUT/before-cancel.ini" "$ini" | head)"
expect_panel "after Cancel" 2 100 50 "${default_labels[@]}"

# --- Rows, Width, a label, a colour, port A and the rate, then OK --------------------------
open_configuration OK
dialog settext --child 1015 3 && dialog settext --child 1016 90 ||
  e2e_fail "could not type Rows and Width"
preview_layout="8 3 90 50"
select_button 1 '[F11]'
e2e_expect "the Edit Button group on button 1" '[F11]|F11 cq|Black|Delete|Command Wizard' \
  "$(controls 1010 1011 1042 1031 1024)"
dialog settext --child 1011 'CQ TEST' && dialog choose --child 1042 Red &&
  dialog choose --child 1034 COM3: && dialog choose --child 1039 '.5 sec' ||
  e2e_fail "could not change the label, colour, port A or rate"

# config_shot: a screenshot of the dialog in which the selected cell 1 is hatched and the
# corner of cell 0 beside it is white.
config_shot() {
  local shot=$E2E_OUT/config.png x y
  e2e_screenshot quillo "$shot" "^$dialog_title\$" || return 1
  read -r x y _ < <(cell 1)
  dark_square "$shot" $((client_x - window_x + x + 4)) $((client_y - window_y + y + 4)) || return 1
  read -r x y _ < <(cell 0)
  ! dark_square "$shot" $((client_x - window_x + x + 4)) $((client_y - window_y + y + 4))
}
e2e_poll "$E2E_LIMIT" config_shot ||
  e2e_fail "the screenshot $E2E_OUT/config.png does not show cell 1 hatched beside a white cell 0"

rest=$(other_sections "$ini")
close_configuration 1
configured_buttons='Button00=[F10]|F10 xchg|0
Button01=[F11]|CQ TEST|ff
Button02=[F3]|F3 qrz|0
Button03=<12>|Enter|0
Button04=[F2]|F2 call|0
Button05=[F4]|F4 s&p|0
Button06={32835}|RIT|0
Button07={195}{101}|Map|0'
# The keys the first start wrote keep their places and spellings; the new ones follow.
configured_locations=$(with_values "$first_locations" width=90 rows=3 PortA=COM3:)
configured_locations+=$'\nrightclick=1\nontop=1\nPollRate=500'
expect_sections "after OK" "$ini" "$configured_buttons" "$configured_locations"
e2e_expect "the rest of Quillo.ini after OK" "$rest" "$(other_sections "$ini")"
configured_labels=('F10 xchg' 'CQ TEST' 'F3 qrz' Enter 'F2 call' 'F4 s&p' RIT Map)
expect_panel "after OK" 3 90 50 "${configured_labels[@]}"

# panel_shot: a screenshot of the panel in which button 1's label is red and the labels of
# buttons 0 and 2 beside it are not.
panel_shot() {
  local shot=$E2E_OUT/panel-configured.png left top x y
  e2e_screenshot quillo "$shot" '^No Entry Window$' || return 1
  {
    read -r _ left top _
    read -r _ x y _
  } < <(e2e_driver rect --hwnd "$panel")
  # Inside each 90 x 50 cell, clear of its edges.
  red_in "$shot" $((x - left + 94)) $((y - top + 4)) 82 42 &&
    ! red_in "$shot" $((x - left + 4)) $((y - top + 4)) 82 42 &&
    ! red_in "$shot" $((x - left + 184)) $((y - top + 4)) 82 42
}
e2e_poll "$E2E_LIMIT" panel_shot ||
  e2e_fail "$E2E_OUT/panel-configured.png does not show button 1's label alone in red"

# --- Drags in the preview, then OK -------------------------------------------------------
open_configuration Drags
e2e_expect "Rows and Width as the panel has them" '3|90' "$(controls 1015 1016)"
# Out of the frame, left of it: the drag ends there, even with the release over button 5.
mouse_press $(cell_centre 2)
expect_commands '[F3]'
mouse_drag $((client_x + frame_x - 8)) $((client_y + frame_y + frame_h / 2))
expect_commands ''
mouse_drag $(cell_centre 5)
mouse_release
# From button 1 onto button 4: buttons 2 to 4 move up one place.
drag_button 1 '[F11]' $(cell_centre 4)
# Button 0 into the frame's margin, outside the grid: deleted.
drag_button 0 '[F10]' $((client_x + frame_x + 10)) $((client_y + frame_y + 10))
e2e_expect "the Edit Button group after the drags" \
  '|||Delete (disabled)|Command Wizard (disabled)' "$(controls 1010 1011 1042 1031 1024)"
close_configuration 1
dragged_buttons='Button00=[F3]|F3 qrz|0
Button01=<12>|Enter|0
Button02=[F2]|F2 call|0
Button03=[F11]|CQ TEST|ff
Button04=[F4]|F4 s&p|0
Button05={32835}|RIT|0
Button06={195}{101}|Map|0
Button07='
expect_sections "after the drags" "$ini" "$dragged_buttons" "$configured_locations"
dragged_labels=('F3 qrz' Enter 'F2 call' 'CQ TEST' 'F4 s&p' RIT Map)
expect_panel "after the drags" 3 90 50 "${dragged_labels[@]}"

# --- The font chooser ----------------------------------------------------------------------
open_configuration Font
open_font_chooser
# The first face the chooser lists in bold at 12 points: the list is the machine's fonts,
# and a face may lack 12 (under Wine 10 the first bold face here offers 10 alone).
mapfile -t faces < <(font entries --child 1136)
face=
for candidate in "${faces[@]}"; do
  [ "$candidate" != System ] && [ "$candidate" != Marlett ] || continue
  font choose --child 1136 "$candidate" || e2e_fail "could not choose the face '$candidate'"
  if font entries --child 1137 | grep -qx Bold && font entries --child 1138 | grep -qx 12; then
    face=$candidate
    break
  fi
done
[ -n "$face" ] || e2e_fail "the font chooser offers no face in bold at 12 points: ${faces[*]}"
font choose --child 1137 Bold && font choose --child 1138 12 ||
  e2e_fail "could not choose Bold and 12 points"
close_font_chooser
close_configuration 1
# 12 points at Wine's 96 dots an inch: a character height of 16 pixels.
expect_sections "after the font chooser" "$ini" "$dragged_buttons" \
  "$(with_values "$configured_locations" 'Font Height=-16' "Font Name=$face")"

# --- New...: cancelled, then a new contest file -------------------------------------------
e2e_driver post --hwnd "$panel" WM_SYSCOMMAND 1004
e2e_wait --exe Quillo.exe --title 'Save As' || e2e_fail "New... opened no 'Save As' dialog"
e2e_driver click --exe Quillo.exe --title 'Save As' --child 2 ||
  e2e_fail "could not cancel 'Save As'"
e2e_wait --hidden --exe Quillo.exe --title 'Save As' gone ||
  e2e_fail "'Save As' stayed after Cancel"
# The About box, asked for next, opens once New... has returned: nothing may be open then.
e2e_driver post --hwnd "$panel" WM_SYSCOMMAND 0x10
e2e_wait --exe Quillo.exe --title 'About Quillo' ||
  e2e_fail "no About box after the cancelled New..."
! e2e_driver find --hidden --exe Quillo.exe --title "$dialog_title" >/dev/null 2>&1 ||
  e2e_fail "a cancelled New... opened the configuration dialog"
e2e_driver command --exe Quillo.exe --title 'About Quillo' 1
e2e_wait --hidden --exe Quillo.exe --title 'About Quillo' gone || e2e_fail "the About box stayed"
e2e_expect "contest files after a cancelled New..." "" "$(ls "$contests")"
e2e_expect "Contests/Last after a cancelled New..." "$(windows_path "$ini")" \
  "$(e2e_profile "$ini" Contests Last)"

new_file=$contests/cq-ww.ini
new_buttons='Button00=[F10]|F10
Button01=[F11]|F11
Button02=[F3]|F3
Button03=<12>|Enter
Button04=[F2]|F2
Button05=[F4]|F4
Button06=<12>|Enter
Button07={195}{101}|Map'
e2e_driver post --hwnd "$panel" WM_SYSCOMMAND 1004
# No extension given: the dialog adds the filter's.
file_dialog 'Save As' "$contests/cq-ww"
e2e_wait --exe Quillo.exe --title "$dialog_title" ||
  e2e_fail "New... opened no configuration dialog"
# While the dialog is open the new file holds the eight buttons and nothing else, and
# Quillo.ini still names the old contest.
e2e_expect "sections of the new file" '[Button Map]' "$(tr -d '\r' <"$new_file" | grep '^\[')"
e2e_expect "the new file's Button Map" "$new_buttons" "$(e2e_profile "$new_file" 'Button Map')"
e2e_expect "Contests/Last while New...'s dialog is open" "$(windows_path "$ini")" \
  "$(e2e_profile "$ini" Contests Last)"
# The dialog shows the new buttons in the panel's grid.
read_preview
preview_layout="8 3 90 50"
select_button 7 '{195}{101}'
e2e_expect "the new button 7 in the Edit Button group" '{195}{101}|Map' "$(controls 1010 1011)"
close_configuration 2
expect_last "after New..." "$new_file"
e2e_expect "the new file's Button Map after Cancel" "$new_buttons" \
  "$(e2e_profile "$new_file" 'Button Map')"
# No Locations in the new file: the panel's own defaults, 2 rows of 60 x 30.
expect_panel "after New..." 2 60 30 F10 F11 F3 Enter F2 F4 Enter Map

# --- SaveAs...: the contest file moves -------------------------------------------------------
saved_file=$contests/cq-ww-2024.ini
cp "$new_file" "$E2E_OUT/before-saveas.ini"
e2e_driver post --hwnd "$panel" WM_SYSCOMMAND 1005
file_dialog 'Save As' "$saved_file"
expect_last "after SaveAs..." "$saved_file"
[ ! -e "$new_file" ] || e2e_fail "SaveAs... left $new_file behind"
cmp -s "$E2E_OUT/before-saveas.ini" "$saved_file" ||
  e2e_fail "SaveAs... changed the file it moved:
$(diff "$E2E_OUT/before-saveas.ini" "$saved_file" | head)"

# --- Open...: another contest file -----------------------------------------------------------
sprint=$contests/sprint.ini
printf '%s\r\n' '[Button Map]' 'Button00=[F1]|CQ' 'Button01=[F2]|Exch' 'Button02=<12>|Log|ff' \
  '[Locations]' rows=1 width=70 height=40 xstart=40 ystart=40 >"$sprint"
cp "$sprint" "$E2E_OUT/before-open.ini"
e2e_driver post --hwnd "$panel" WM_SYSCOMMAND 1006
file_dialog Open "$sprint"
expect_last "after Open..." "$sprint"
expect_panel "after Open..." 1 70 40 CQ Exch Log
cmp -s "$E2E_OUT/before-open.ini" "$sprint" ||
  e2e_fail "Open... changed the file it opened: $(diff "$E2E_OUT/before-open.ini" "$sprint" | head)"
quit_quillo

# --- A right click on the caption beside the logger: the poll stops, port A reopens --------
right=$E2E_OUT/rightclick
mkdir -p "$right"
cp "$2" "$right/Quillo.exe"
cp "$3" "$right/standin-logger.exe"
frame_radio0='FE FE 00 56 00 00 50 02 14 00 FD'
# Frames go out only while a logger shows radio 0's frequency. No Rttyrite windows: the
# panel stands clear of the logger's windows.
start_logger "$right" --status0='14025 CW' --focus=0 --rtty=0
ini=$right/Quillo.ini
write_settings '[Locations]' xstart=700 ystart=500 PortA=COM3: PollRate=500
start_panel "$right"
expect_panel_title '14025 CW'
expect_frames COM3 "$frame_radio0"

read -r left top < <(e2e_driver rect --hwnd "$panel" | awk '$1 == "window" { print $2, $3 }')
timeout 5 xdotool mousemove $((left + 60)) $((top + 10)) click 3
e2e_wait --exe Quillo.exe --title "$dialog_title" ||
  e2e_fail "a right click on the caption opened no dialog"
# No poll while the dialog is open: three poll periods without a frame.
e2e_serial_flush COM3
sleep 1.5
e2e_expect "COM3 while the dialog is open" "" "$(e2e_serial_bytes COM3)"
dialog settext --child 1016 50 || e2e_fail "could not type Width"
close_configuration 1
expect_panel "after the right click's OK" 2 50 50 "${default_labels[@]}"
# The layout's own refresh sends one frame; more come only from the restarted poll.
e2e_poll "$E2E_LIMIT" e2e_serial_repeats COM3 "$frame_radio0" 3 ||
  e2e_fail "COM3 after the dialog: saw '$(e2e_serial_bytes COM3 | cut -c 1-200)'"
quit_quillo
e2e_stop logger
echo "config: Cancel, OK, drags, font, New, SaveAs, Open and the right click as expected;" \
  "screenshots $E2E_OUT/config.png, $E2E_OUT/panel-configured.png"
