#!/usr/bin/env bash
# The panel end to end: Quillo.exe alone in an empty folder writes its settings file and
# shows eight owner-drawn buttons at (40, 40); a move is saved at once; Alt+F4 ends it
# with code 0. A second start in the same folder keeps the file, shows what the file says,
# stands where the panel was left, stays open on Enter and Escape, and ends on the window
# menu's Close.
# Usage: panel.sh PATH/quillo-driver.exe PATH/Quillo.exe   (from the build's tests/e2e)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"

e2e_begin panel "$PWD" "$1"
run=$E2E_OUT/run
mkdir -p "$run"
cp "$2" "$run/Quillo.exe"
ini=$run/Quillo.ini

# The eight default buttons as the file holds them, then as the panel shows them:
# id, x, y in the client area, label; each cell 100 x 50.
default_buttons='Button00=[F10]|F10 xchg
Button01=[F11]|F11 cq
Button02=[F3]|F3 qrz
Button03=<12>|Enter
Button04=[F2]|F2 call
Button05=[F4]|F4 s&p
Button06={32835}|RIT
Button07={195}{101}|Map'
default_cells='1100 0 0 F10 xchg
1101 100 0 F11 cq
1102 200 0 F3 qrz
1103 300 0 Enter
1104 0 50 F2 call
1105 100 50 F4 s&p
1106 200 50 RIT
1107 300 50 Map'
default_locations='width=100
height=50
rows=2
scratchpadA=0
scratchpadB=0
scratchpadC=0
xstart=40
ystart=40
Font Height=13
Font Weight=700
Font Italic=0
Font Underline=0
Font Strikeout=0
Font Name=System
PortA=None
PortB=None
PortAB=None
ReverseAB=0'
catalogue_size=265

# panel_handle: waits for Quillo.exe's panel and prints its window handle, which stays
# valid while the About box or a changed title would make other selectors ambiguous.
panel_handle() {
  e2e_wait --exe Quillo.exe >&2 || e2e_fail "no panel of Quillo.exe within $E2E_LIMIT s"
  e2e_driver find --exe Quillo.exe --class '#32770' | head -n 1 | cut -f 1
}

# expect_rect HANDLE LEFT TOP: the panel's window at LEFT, TOP with a 400 x 100 client
# area. Keeps the client area's offset in the window in client_offset ("X Y").
expect_rect() {
  local kind left top right bottom x y width height
  {
    read -r kind left top right bottom
    read -r kind x y width height
  } < <(e2e_driver rect --hwnd "$1") || e2e_fail "could not read the panel's rectangle"
  e2e_expect "window's top-left corner" "$2 $3" "$left $top"
  e2e_expect "client area" "400 100" "$width $height"
  client_offset="$((x - left)) $((y - top))"
}

# expect_buttons HANDLE CELLS: the panel's controls 1100 and up are exactly CELLS, each a
# shown, owner-drawn Button of 100 x 50.
expect_buttons() {
  local children shown="" id class style x y w h text kind
  children=$(e2e_driver children --hwnd "$1") || e2e_fail "could not list the panel's controls"
  while IFS=$'\t' read -r id class style x y w h text; do
    [ "$id" -ge 1100 ] && [ "$id" -lt 1200 ] || continue
    # WS_VISIBLE and the button type BS_OWNERDRAW.
    kind=$(printf '%s style %x size %dx%d' "$class" $((style & 0x1000000f)) "$w" "$h")
    if [ "$kind" = "Button style 1000000b size 100x50" ]; then
      shown+="$id $x $y $text"$'\n'
    else
      shown+="$id: $kind"$'\n'
    fi
  done <<<"$children"
  shown=$(sort -n <<<"$shown" | sed '/^$/d')
  [ "$shown" = "$2" ] || e2e_fail "buttons: expected (id x y label)
$2
saw
$shown"
}

# expect_saved_position X Y: polls until the settings file holds the panel's position.
expect_saved_position() {
  saved_position() {
    [ "$(e2e_profile "$ini" Locations xstart) $(e2e_profile "$ini" Locations ystart)" = "$1 $2" ]
  }
  e2e_poll "$E2E_LIMIT" saved_position "$1" "$2" || e2e_fail "after a move to $1 $2," \
    "Locations holds xstart=$(e2e_profile "$ini" Locations xstart)" \
    "ystart=$(e2e_profile "$ini" Locations ystart)"
}

# painted_cells SHOT: each button cell of the window image SHOT holds a light face and a
# dark label; prints the first cell that does not.
painted_cells() {
  local cell x y stats ox oy
  read -r ox oy <<<"$client_offset"
  while read -r cell x y _; do
    # 6 pixels inside the cell: clear of the frame's dark edges.
    stats=$(quillo_convert "$1" -crop "88x38+$((ox + x + 6))+$((oy + y + 6))" +repage \
              -colorspace gray \
              -format '%[fx:mean > 0.6 && minima < 0.35] mean %[fx:mean] darkest %[fx:minima]' \
              info: 2>/dev/null) || stats="0 unreadable"
    [ "${stats%% *}" = 1 ] || { echo "button $cell: ${stats#* }"; return 1; }
  done <<<"$default_cells"
}

# screenshot_painted: the panel's window image with all eight buttons drawn.
screenshot_painted() {
  e2e_screenshot quillo "$E2E_OUT/panel.png" 2>/dev/null && painted_cells "$E2E_OUT/panel.png" \
    >"$E2E_OUT/painted.txt"
}

# --- First start: an empty folder --------------------------------------------------------
e2e_start quillo "$run" Quillo.exe
panel=$(panel_handle)

e2e_expect "files in the folder" "Quillo.exe Quillo.ini" "$(ls "$run" | tr '\n' ' ' | sed 's/ $//')"
e2e_expect "Contests/Last" "Z:$(tr / '\\' <<<"$ini")" "$(e2e_profile "$ini" Contests Last)"
e2e_expect "Button Map" "$default_buttons" "$(e2e_profile "$ini" 'Button Map')"
e2e_expect "Locations" "$default_locations" "$(e2e_profile "$ini" Locations)"
catalogue=$(e2e_profile "$ini" 'Command Map')
e2e_expect "Command Map entries" "$catalogue_size" "$(grep -c . <<<"$catalogue")"
e2e_expect "Command Map entries without a value" "" "$(grep '=$' <<<"$catalogue" || true)"

expect_rect "$panel" 40 40
expect_buttons "$panel" "$default_cells"
# No logger runs: the active-radio scan says so in the title.
e2e_wait --hwnd "$panel" title 'No Entry Window' ||
  e2e_fail "the panel's title is not 'No Entry Window' without a logger"
e2e_poll "$E2E_LIMIT" screenshot_painted ||
  e2e_fail "the panel was not painted: $(cat "$E2E_OUT/painted.txt" 2>/dev/null)"

# Every move is written at once, off-screen positions included.
for position in "-20 5" "200 300"; do
  e2e_driver move --hwnd "$panel" $position || e2e_fail "could not move the panel"
  expect_saved_position $position
done

quillo_close_window "$(e2e_pid quillo)" || e2e_fail "could not press Alt+F4 on the panel"
e2e_exit_code quillo code || e2e_fail "Quillo.exe still runs $E2E_LIMIT s after Alt+F4"
e2e_expect "exit code after Alt+F4" 0 "$code"

# --- Second start: the file it left, with a button the user changed -----------------------
sed -i 's/^Button00=.*\r$/Button00=[F1]|F1 test\r/' "$ini"
cp "$ini" "$E2E_OUT/before-restart.ini"
e2e_start quillo "$run" Quillo.exe
panel=$(panel_handle)
expect_rect "$panel" 200 300
expect_buttons "$panel" "$(sed 's/^1100 0 0 .*/1100 0 0 F1 test/' <<<"$default_cells")"
cmp -s "$E2E_OUT/before-restart.ini" "$ini" ||
  e2e_fail "a second start changed the settings file: $(diff "$E2E_OUT/before-restart.ini" "$ini" | head)"

# Enter and Escape, to the panel and to a button. The About box, asked for after them
# through the same queue, opens only if the panel is still there once they are handled.
e2e_driver key --hwnd "$panel" VK_RETURN VK_ESCAPE
e2e_driver key --hwnd "$panel" --child 1100 VK_RETURN VK_ESCAPE
# 0x10: the window menu's "About Quillo...".
e2e_driver post --hwnd "$panel" WM_SYSCOMMAND 0x10
e2e_wait --exe Quillo.exe --title 'About Quillo' ||
  e2e_fail "Enter or Escape closed the panel: the About box asked for after them never opened"
e2e_driver command --exe Quillo.exe --title 'About Quillo' 1
# Destroyed, not only hidden: until then its loop keeps the panel disabled.
e2e_wait --hidden --exe Quillo.exe --title 'About Quillo' gone ||
  e2e_fail "the About box did not close on OK"
e2e_running quillo || e2e_fail "Quillo.exe ended after Enter and Escape"

e2e_driver post --hwnd "$panel" WM_SYSCOMMAND SC_CLOSE
e2e_exit_code quillo code || e2e_fail "Quillo.exe still runs $E2E_LIMIT s after Close"
e2e_expect "exit code after Close" 0 "$code"
echo "panel: both starts as expected; screenshot $E2E_OUT/panel.png"
