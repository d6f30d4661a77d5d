#!/usr/bin/env bash
# Hotkeys and tooltips end to end, beside the stand-in logger. With the logger in front, a
# chord from the contest file's Hotkeys section, typed on the X keyboard, reaches the
# logger exactly as a click on its button does, and the logger never sees the chord's key.
# Each button's tooltip names its items and its hotkey, and a button whose command string
# cannot work is marked red. The configuration dialog's hotkey field shows the selected
# button's chord and takes a new one typed into it; after OK the old chord is the logger's
# again and the new one presses the button. A chord that another program holds, and one
# that is no chord at all, are told in one box, and the panel starts all the same.
# Usage: hotkeys.sh PATH/quillo-driver.exe PATH/Quillo.exe PATH/standin-logger.exe
#        (from the build's tests/e2e)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
. "$here/helpers/quillo.sh"

begin_quillo_run hotkeys "$1" "$2" "$3"
dialog_title='Quillo Configuration'
box_title='Quillo - Hotkeys'

# contest_file HOTKEY...: Quillo.ini as the contest file: eight buttons, button 6 with a
# macro that does not exist, clear of the logger's entry windows, and these "Hotkeys" lines.
contest_file() {
  write_settings '[Locations]' xstart=700 ystart=500 rows=2 width=100 height=50 \
    '[Button Map]' 'Button00=[F10]|F10 xchg' 'Button01=[F11]|F11 cq' 'Button02=[F3]|F3 qrz' \
    'Button03=<12>|Enter' 'Button04=[F2]|F2 call' 'Button05=[F4]|F4 sp' 'Button06=<999>|Old' \
    'Button07={195}{101}|Map' '[Hotkeys]' "$@"
}

# What a press of button 3, "<12>", sends: Enter to the focused entry window between two
# Goto QSO.
goto='main WM_COMMAND 103 0x00000000'
enter_press="$goto
entry0 WM_KEYDOWN 13 0x00000000
entry0 WM_KEYUP 13 0xC01C0001
$goto"

# The keys of the chords typed here as the focused window gets them: Ctrl, Alt, 3 and 7.
chord_keys='^(17|18|51|55)$'

# pressed_lines N: the journal's lines after the first N less the typed chords' own keys.
pressed_lines() {
  journal_after "$1" |
    awk -v keys="$chord_keys" '!($2 ~ /^WM_(SYS)?(KEYDOWN|KEYUP|CHAR)$/ && $3 ~ keys)'
}

# typed_key_seen N VK: whether the logger got key VK down after the first N lines.
typed_key_seen() {
  journal_after "$1" | grep -Eq "^[^ ]+ WM_(SYS)?KEYDOWN $2 "
}

# chord WHAT CHORD... EXPECTED: types each xdotool CHORD (Ctrl, Alt and a digit) with the
# logger in front; once the logger has got each chord's Ctrl and the release of its digit,
# it must have got exactly EXPECTED besides the typed keys. A hotkey's press is posted to
# the logger, which takes posted messages before typed keys: the keys are waited for. The
# chords are typed again when the keys went elsewhere: now and then Wine 8 without a window
# manager gives the front back to the panel just after the logger took it.
chord() {
  local what=$1 expected=${*: -1} chords=("${@:2:$#-2}") from count typed attempt
  count=$(grep -c . <<<"$expected")
  keys_in() {
    [ "$(journal_after "$from" | grep -Ec '^[^ ]+ WM_KEYDOWN 17 ')" -ge "${#chords[@]}" ] || return 1
    for typed in "${chords[@]}"; do
      journal_after "$from" | grep -Eq "^[^ ]+ WM_(SYS)?KEYUP $(printf '%d' "'${typed: -1}") " ||
        return 1
    done
  }
  all_in() { keys_in && [ "$(pressed_lines "$from" | grep -c .)" -ge "$count" ]; }
  for attempt in 1 2 3; do
    focus_logger
    from=$(journal_count)
    for typed in "${chords[@]}"; do
      timeout 5 xdotool key "$typed"
    done
    e2e_poll 5 all_in || true
    keys_in && break
  done
  keys_in || e2e_fail "$what: the logger did not get the typed keys in $attempt tries"
  e2e_expect "$what (journal less the typed keys)" "$expected" "$(pressed_lines "$from")"
  chord_from=$from
}

# hotkey_field: the configuration dialog's hotkey field as HKM_GETHOTKEY reads it, in hex:
# the HOTKEYF_ flags over the virtual key.
hotkey_field() {
  dialog send --child 1043 HKM_GETHOTKEY
}

# expect_hotkey_field VALUE: polls until the hotkey field holds VALUE.
expect_hotkey_field() {
  holds() { [ "$(hotkey_field)" = "$1" ]; }
  e2e_poll "$E2E_LIMIT" holds "$1" || e2e_fail "the hotkey field holds $(hotkey_field), not $1"
}

# --- Ctrl+Alt+3 on button 3 ---------------------------------------------------------------
start_logger "$run" --status0='14025 CW' --status1='7025 FSK' --focus=0 --rtty=0
contest_file button03=Ctrl+Alt+3
start_panel "$run"
expect_panel_title '14025 CW'
! e2e_driver find --exe Quillo.exe --title "$box_title" >/dev/null 2>&1 ||
  e2e_fail "the panel told of a hotkey problem with a free chord"

press 1103 "a click on button 3" "$enter_press"
chord "Ctrl+Alt+3" ctrl+alt+3 "$enter_press"
typed_key_seen "$chord_from" 51 && e2e_fail "the logger saw the 3 of Ctrl+Alt+3, the panel's hotkey"

# --- Tooltips and the mark ---------------------------------------------------------------------
hover 6 '<999>|<999>: not in the catalogue|Will not work as written: <999> is not a macro of the catalogue.'

# tooltip_shot: the screen around the panel and button 3's tooltip below it, taken while
# the tooltip shows; button 6's top-left corner is red and button 5's is not.
tooltip_shot() {
  local shot=$E2E_OUT/panel-tooltip.png screen=$E2E_OUT/screen.png left top right bottom x y
  local tip tip_right tip_bottom
  hover 3 '<12>|<12>: macro Enter|Hotkey: Ctrl+Alt+3'
  timeout 10 import -window root "$screen" || return 1
  # Shown after the picture, so shown in it: a tooltip hides itself after a few seconds.
  tip=$(e2e_driver find --exe Quillo.exe --class tooltips_class32 2>/dev/null | head -n 1 | cut -f 1)
  [ -n "$tip" ] || return 1
  read -r _ _ _ tip_right tip_bottom < <(e2e_driver rect --hwnd "$tip" | awk '$1 == "window"')
  read -r _ left top right bottom < <(e2e_driver rect --hwnd "$panel" | awk '$1 == "window"')
  read -r _ x y _ < <(e2e_driver rect --hwnd "$panel" | awk '$1 == "client"')
  ((tip_right > right)) && right=$tip_right
  ((tip_bottom > bottom)) && bottom=$tip_bottom
  quillo_convert "$screen" \
    -crop "$((right - left + 16))x$((bottom - top + 16))+$((left - 8))+$((top - 8))" \
    +repage "$shot" || return 1
  red_in "$shot" $((x - left + 8 + 200 + 2)) $((y - top + 8 + 50 + 2)) 8 8 &&
    ! red_in "$shot" $((x - left + 8 + 100 + 2)) $((y - top + 8 + 50 + 2)) 8 8
}
e2e_poll "$E2E_LIMIT" tooltip_shot ||
  e2e_fail "$E2E_OUT/panel-tooltip.png does not show button 3's tooltip beside button 6 marked alone"

# --- The hotkey field: Ctrl+Alt+7 for button 3 ---------------------------------------------------
# As an operator opens it, with a right click on the panel's caption, which brings the
# panel and then the dialog in front of the logger.
read -r _ left top _ < <(e2e_driver rect --hwnd "$panel" | awk '$1 == "window"')
timeout 5 xdotool mousemove $((left + 60)) $((top + 10)) click 3
e2e_wait --exe Quillo.exe --title "$dialog_title" || e2e_fail "a right click on the caption opened no dialog"
read_preview
preview_layout="8 2 100 50"
# Nothing selected, nothing shown.
e2e_expect "the hotkey field with no selection" 0x0 "$(hotkey_field)"
select_button 3 '<12>'
# The click gives the dialog the keyboard, as a window manager would: typed chords go there.
e2e_keyboard_focus quillo "^$dialog_title\$" || e2e_fail "could not give the dialog the keyboard"
# HOTKEYF_CONTROL | HOTKEYF_ALT over '3'.
expect_hotkey_field 0x633
config_hotkey_shot() {
  e2e_screenshot quillo "$E2E_OUT/config-hotkey.png" "^$dialog_title\$"
}
e2e_poll "$E2E_LIMIT" config_hotkey_shot || e2e_fail "no screenshot of the hotkey field"
read -r _ _ _ field_x field_y field_w field_h < <(dialog children | awk -F '\t' '$1 == 1043')
timeout 5 xdotool mousemove $((client_x + field_x + field_w / 2)) $((client_y + field_y + field_h / 2)) \
  click 1
e2e_wait --exe Quillo.exe --title "$dialog_title" --child 1043 focus ||
  e2e_fail "a click on the hotkey field did not give it the focus"
timeout 5 xdotool key ctrl+alt+7
expect_hotkey_field 0x637
close_configuration 1
e2e_expect "button 3's hotkey in the contest file" Ctrl+Alt+7 "$(e2e_profile "$ini" Hotkeys button03)"

# The old chord is the logger's again, typed first; the new one presses the button, once.
chord "Ctrl+Alt+3, then Ctrl+Alt+7" ctrl+alt+3 ctrl+alt+7 "$enter_press"
typed_key_seen "$chord_from" 51 || e2e_fail "the logger did not see the 3 of Ctrl+Alt+3 once it was free"
typed_key_seen "$chord_from" 55 && e2e_fail "the logger saw the 7 of Ctrl+Alt+7, the panel's hotkey"
quit_quillo

# --- A chord another program holds, and one that is none ---------------------------------------
# MOD_ALT | MOD_CONTROL and '3', held two minutes at most: the run ends it sooner.
e2e_start holder "$run" "$E2E_DRIVER" hold-hotkey 3 0x33 120
e2e_poll "$E2E_LIMIT" grep -qs '^held' "$E2E_OUT/holder.log" ||
  e2e_fail "the driver could not hold Ctrl+Alt+3: $(cat "$E2E_OUT/holder.log")"
contest_file button03=Ctrl+Alt+3 button05=Shift+F5
e2e_start quillo "$run" Quillo.exe
e2e_wait --exe Quillo.exe --title "$box_title" || e2e_fail "no '$box_title' box"
box_text=$(message_text "$box_title")
for line in 'button03 "Ctrl+Alt+3": another program holds this chord' \
  'button05 "Shift+F5": a chord needs Ctrl, Alt or Win: without one it would take the key away from every program'; do
  grep -qxF "$line" <<<"$box_text" || e2e_fail "the '$box_title' box does not say '$line':
$box_text"
done
e2e_driver command --exe Quillo.exe --title "$box_title" 1 || e2e_fail "could not press OK"
e2e_wait --hidden --exe Quillo.exe --title "$box_title" gone || e2e_fail "the box stayed"
e2e_wait --exe Quillo.exe --title '14025 CW' || e2e_fail "the panel did not start after the box"
panel=$(e2e_driver find --exe Quillo.exe --title '14025 CW' | head -n 1 | cut -f 1)
press 1103 "a click on button 3 without its hotkey" "$enter_press"
quit_quillo
e2e_stop holder
e2e_stop logger
echo "hotkeys: chords, tooltips, the mark, the hotkey field and the held chord as expected;" \
  "screenshots $E2E_OUT/panel-tooltip.png, $E2E_OUT/config-hotkey.png"
