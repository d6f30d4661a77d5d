#!/usr/bin/env bash
# The panel on a display of DPI dots per inch, beside a stand-in logger that is DPI aware
# and one that is not. For each: the title follows the focused entry window from radio to
# radio and the A/B port's DTR line follows the radio; a press of "[F2]" reaches the
# logger; text typed by a button goes to the CW keyboard window for a CW radio and, with
# the RTTY sets made in the opposite order and only writelog.ini's positions to tell them
# apart, to the active radio's keyboard-transmit window for an RTTY radio, whose Rttyrite
# command reaches that radio's Rttyrite window. The panel's
# buttons are the contest file's size times the display's scale on the X display, and a
# drag with the real mouse in the configuration dialog's preview, then OK, writes the file
# the same edit writes at 96 dpi.
# Usage: scaled.sh PATH/quillo-driver.exe PATH/Quillo.exe PATH/standin-logger.exe
#        PATH/libquillo-ptydtr.so DPI   (from the build's tests/e2e)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
export QUILLO_E2E_DPI=$5
. "$here/lib.sh"
. "$here/helpers/quillo.sh"

# Only Wine 10, like Windows 10 and 11, scales a program that is not DPI aware, which is
# what the panel must see through; Wine 8 draws every program at its own size.
case $(quillo_wine_version) in
  wine-8.*) [ "$5" = 96 ] || E2E_NAME=scaled e2e_skip "Wine 8 does not scale programs for a display of $5 dpi" ;;
esac

begin_quillo_run "scaled" "$1" "$2" "$3"
e2e_serial_watch_dtr "$4"
e2e_serial_ports COM5

# expect_dtr STATE: polls until the A/B port's DTR line is STATE (1 asserted, 0 cleared).
expect_dtr() {
  dtr_is() { [ "$(e2e_serial_dtr COM5)" = "$1" ]; }
  e2e_poll "$E2E_LIMIT" dtr_is "$1" || e2e_fail "expected DTR $1, the line stayed $(e2e_serial_dtr COM5)"
}

# typed TARGET ENTRY TEXT CLOSING: the journal of TEXT typed into TARGET (the CW keyboard
# window, or an RTTY keyboard-transmit window's edit) after Alt+K to ENTRY and "CW
# Keyboard", then CLOSING.
typed() {
  local i
  echo "$2 WM_SYSCHAR 107 0x28000001"
  echo 'main WM_COMMAND 65756 0x00000000'
  for ((i = 0; i < ${#3}; i++)); do
    printf '%s WM_CHAR %d 0x00000001\n' "$1" "'${3:i:1}"
  done
  [ -z "$4" ] || echo "$4"
}

# button_width: the width of the panel's buttons on the X display: the distance between
# the dark right edges (the frame's shadow) of the first row's first two buttons, along a
# line just under their top edge.
button_width() {
  local shot=$E2E_OUT/panel-$E2E_DPI.png left top x y
  e2e_screenshot quillo "$shot" '^[0-9]* CW$' || return 1
  {
    read -r _ left top _
    read -r _ x y _
  } < <(e2e_driver rect --hwnd "$panel")
  quillo_convert "$shot" -crop "x1+0+$((y - top + 4))" -colorspace gray txt:- |
    awk -F '[,:]' -v from=$((x - left)) 'NR > 1 && $1 >= from {
        split($0, value, "gray\\(")
        if (value[2] + 0 >= 128) next
        if (last != "" && $1 - last > 1) { print $1 - last; exit }
        last = $1
      }'
}

for awareness in unaware aware; do
  aware=()
  [ "$awareness" = unaware ] || aware=(--dpi-aware)
  # Radio 0 in CW with the focus, radio 1 in RTTY; its RTTY set made first, so the panel
  # meets it first and only writelog.ini tells which set is whose.
  start_logger "$run" --status0='14025 CW' --status1='7025 FSK' --focus=0 --cw=hidden \
    --rtty-reverse "${aware[@]}"
  # Wine 8 counts every program per-monitor aware.
  case $awareness,$(quillo_wine_version) in
    aware,*) said=DPI-PER-MONITOR-AWARE ;;
    unaware,wine-8.*) said=DPI- ;;
    unaware,*) said=DPI-UNAWARE ;;
  esac
  grep -q "^logger $said" "$journal" ||
    e2e_fail "the stand-in logger does not say it is DPI $awareness: $(head -n 3 "$journal")"
  # At (700, 500) in 96-dpi pixels, clear of the logger's entry windows at any scale.
  write_settings '[Locations]' xstart=700 ystart=500 PortAB=COM5: PollRate=500 \
    '[Button Map]' 'Button08=CQ TEST|CQ' 'Button09=<53>|45 bd'
  start_panel "$run"
  expect_panel_title '14025 CW'
  expect_dtr 1

  if [ "$awareness" = unaware ]; then
    width=
    e2e_poll "$E2E_LIMIT" eval 'width=$(button_width) && [ -n "$width" ]' ||
      e2e_fail "no button edges found in $E2E_OUT/panel-$E2E_DPI.png"
    e2e_expect "the width of a 100-pixel button on the display at $E2E_DPI dpi" "$(e2e_scaled 100)" "$width"
  fi

  press 1104 "[F2] ($awareness logger)" "main WM_COMMAND 73716 0x00000000
main WM_COMMAND 103 0x00000000"
  press 1108 "CW text ($awareness logger)" "$(typed cw entry0 'CQ TEST' '')"

  # The poll follows the focus while the operator works in the logger, in front.
  focus_logger 300 200
  move_focus VK_DOWN
  expect_panel_title '7025 FSK'
  expect_dtr 0
  press 1108 "RTTY text for radio 1 ($awareness logger)" \
    "$(typed kbd1/1000 entry1 'CQ TEST' 'kbd1/1000 WM_SYSKEYDOWN 75 0x28000001')"
  press 1109 "'<53>' for radio 1 ($awareness logger)" "rttyrite1 WM_COMMAND 32776 0x00000000
main WM_COMMAND 103 0x00000000"
  focus_logger 300 200
  move_focus VK_UP
  expect_panel_title '14025 CW'
  expect_dtr 1

  quit_quillo
  e2e_stop logger
done

# --- The configuration dialog: a real drag in its preview, then OK --------------------------
dialog_title='Quillo Configuration'
write_settings '[Locations]' xstart=700 ystart=500
start_panel "$run"
# As the first start wrote them, in 96-dpi pixels whatever the scale.
locations=$(e2e_profile "$ini" Locations)
e2e_expect "the first start's place" 'xstart=700
ystart=500
width=100' "$(head -n 3 <<<"$locations")"
open_configuration "Drag at $E2E_DPI dpi"
preview_layout="8 2 100 50"
drag_button 1 '[F11]' $(cell_centre 4)
# For a look at the dialog at this scale.
e2e_screenshot quillo "$E2E_OUT/config-$E2E_DPI.png" "^$dialog_title\$" ||
  e2e_fail "no picture of the configuration dialog"
close_configuration 1
# What the same drag and OK write at 96 dpi: button 1 in button 4's place, the others
# closing up, and every size and place as the file had them, with the three keys OK adds.
e2e_expect "Button Map after the drag at $E2E_DPI dpi" 'Button00=[F10]|F10 xchg|0
Button01=[F3]|F3 qrz|0
Button02=<12>|Enter|0
Button03=[F2]|F2 call|0
Button04=[F11]|F11 cq|0
Button05=[F4]|F4 s&p|0
Button06={32835}|RIT|0
Button07={195}{101}|Map|0' "$(e2e_profile "$ini" 'Button Map')"
e2e_expect "Locations after the drag at $E2E_DPI dpi" "$locations
rightclick=1
ontop=1
PollRate=5000" "$(e2e_profile "$ini" Locations)"
quit_quillo

echo "scaled: at $E2E_DPI dpi the panel follows both kinds of logger, and is drawn at the display's scale"
