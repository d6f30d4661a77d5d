# Sourced by the end-to-end tests that work Quillo's configuration dialog, after lib.sh and
# quillo.sh: its fields read at once, the preview's cells found and pressed with the real
# mouse, the Command Wizard opened, and Wine's font chooser and file dialogs that its
# buttons open. The caller sets `dialog_title`, `panel` (the panel's handle) and, before
# it presses in the preview, `preview_layout`. Functions only; nothing runs when the file
# is sourced.

# dialog COMMAND [OPTIONS] [WORDS]: the driver's COMMAND on the configuration dialog.
dialog() {
  local command=$1
  shift
  e2e_driver "$command" --exe Quillo.exe --title "$dialog_title" "$@"
}

# read_preview: where the dialog lies on the screen (window_x, window_y; its client area
# client_x, client_y, client_h) and the preview frame's rectangle in its client area
# (frame_x, frame_y, frame_w, frame_h).
read_preview() {
  local geometry
  geometry=$(dialog rect) || e2e_fail "could not read the dialog's rectangle"
  read -r _ window_x window_y _ <<<"${geometry%%$'\n'*}"
  read -r _ client_x client_y _ client_h <<<"${geometry#*$'\n'}"
  read -r _ _ _ frame_x frame_y frame_w frame_h < <(dialog children | awk -F '\t' '$1 == 1022') ||
    e2e_fail "the dialog has no preview frame 1022"
}

# open_configuration WHAT: the window menu's Configuration; waits for the dialog.
open_configuration() {
  e2e_driver post --hwnd "$panel" WM_SYSCOMMAND 1002
  e2e_wait --exe Quillo.exe --title "$dialog_title" || e2e_fail "$1: Configuration opened no dialog"
  read_preview
}

# close_configuration ID: presses OK (1) or Cancel (2); returns once the dialog is
# destroyed, not only hidden, so the panel is reloading.
close_configuration() {
  dialog click --child "$1" || e2e_fail "could not press $1 in the configuration dialog"
  e2e_wait --hidden --exe Quillo.exe --title "$dialog_title" gone ||
    e2e_fail "the configuration dialog stayed after $1"
}

# controls ID...: what the dialog's controls show, read at once and joined with "|": each
# one's text, followed by " (disabled)" when it is.
controls() {
  local children id style text shown=()
  children=$(dialog children) || e2e_fail "could not list the dialog's controls"
  for id; do
    IFS=$'\t' read -r _ _ style _ _ _ _ text < <(awk -F '\t' -v id="$id" '$1 == id' \
                                                      <<<"$children") ||
      e2e_fail "the dialog has no control $id"
    # WS_DISABLED.
    ((style & 0x08000000)) && text+=' (disabled)'
    shown+=("$text")
  done
  (IFS='|' && echo "${shown[*]}")
}

# entries ID: the entries of the dialog's combo box ID, joined with "|".
entries() {
  dialog entries --child "$1" | paste -sd '|'
}

# cell INDEX: button INDEX's cell in the preview as "x y width height" in the dialog's
# client area, for the buttons that preview_layout ("COUNT ROWS WIDTH HEIGHT") describes
# and no scratch pad: the block of cells centred in the frame less its margins. Sizes and
# margins are 96-dpi pixels, drawn at the display's scale.
cell() {
  local count rows width height left top right bottom columns cw ch margin
  read -r count rows width height <<<"$preview_layout"
  width=$(e2e_scaled "$width")
  height=$(e2e_scaled "$height")
  margin=$(e2e_scaled 20)
  left=$margin
  top=$((frame_y + margin))
  right=$((frame_x + frame_w - margin))
  bottom=$((client_h - margin))
  columns=$(((count + rows - 1) / rows))
  cw=$(((right - left) / columns))
  ((cw <= width)) || cw=$width
  ch=$(((bottom - top) / rows))
  ((ch <= height)) || ch=$height
  echo "$((left + (right - left - columns * cw) / 2 + $1 % columns * cw))" \
    "$((top + (bottom - top - rows * ch) / 2 + $1 / columns * ch)) $cw $ch"
}

# cell_centre INDEX: the screen point in the middle of button INDEX's cell.
cell_centre() {
  local x y w h
  read -r x y w h < <(cell "$1")
  echo "$((client_x + x + w / 2)) $((client_y + y + h / 2))"
}

# cell_blank INDEX: a screen point in button INDEX's cell 10 pixels in from its bottom-left
# corner, clear of its edge and its label: white once the preview has painted the button.
cell_blank() {
  local x y w h
  read -r x y w h < <(cell "$1")
  echo "$((client_x + x + 10)) $((client_y + y + h - 10))"
}

# The real mouse through the X server: a press, a drag in steps with the button held, a
# release.
mouse_press() {
  timeout 5 xdotool mousemove "$1" "$2" mousedown 1
}
mouse_drag() {
  local x y steps=() i
  read -r x y < <(xdotool getmouselocation | sed 's/^x:\([-0-9]*\) y:\([-0-9]*\).*/\1 \2/')
  for i in 1 2 3 4 5 6 7 8; do
    steps+=(mousemove $((x + ($1 - x) * i / 8)) $((y + ($2 - y) * i / 8)) sleep 0.02)
  done
  timeout 5 xdotool "${steps[@]}"
}
mouse_release() {
  timeout 5 xdotool mouseup 1
}

# expect_commands TEXT: polls until the Commands field shows TEXT, so the press or release
# before it has been handled (X events reach the dialog in their own time).
expect_commands() {
  e2e_wait --exe Quillo.exe --title "$dialog_title" --child 1010 title "$1" ||
    e2e_fail "the Commands field does not show '$1'"
}

# select_button INDEX COMMANDS: a click on button INDEX in the preview, which shows its
# COMMANDS; the release comes in the same batch of X events, so the fields then edit it.
select_button() {
  mouse_press $(cell_centre "$1")
  mouse_release
  expect_commands "$2"
}

# drag_button INDEX COMMANDS X Y: presses button INDEX (its COMMANDS show), drags it to the
# screen point X Y and releases it there; the selection must end.
drag_button() {
  mouse_press $(cell_centre "$1")
  expect_commands "$2"
  mouse_drag "$3" "$4"
  mouse_release
  expect_commands ''
}

# open_wizard: the Command Wizard button, for the button selected in the preview; waits
# for the wizard.
open_wizard() {
  dialog click --child 1024 || e2e_fail "could not press Command Wizard"
  e2e_wait --exe Quillo.exe --title 'Command Wizard' || e2e_fail "Command Wizard opened no wizard"
}

# font COMMAND [OPTIONS] [WORDS]: the driver's COMMAND on Wine's font chooser.
font() {
  local command=$1
  shift
  e2e_driver "$command" --exe Quillo.exe --title Font "$@"
}

# open_font_chooser: the dialog's Font button; waits for Wine's font chooser.
open_font_chooser() {
  dialog click --child 1030 || e2e_fail "could not press Font"
  e2e_wait --exe Quillo.exe --title Font || e2e_fail "Font opened no font chooser"
}

# close_font_chooser: the font chooser's OK; returns once it is gone.
close_font_chooser() {
  font click --child 1 || e2e_fail "could not press OK in the font chooser"
  e2e_wait --hidden --exe Quillo.exe --title Font gone || e2e_fail "the font chooser stayed"
}

# file_dialog TITLE PATH: waits for Wine's file dialog TITLE ("Save As", "Open"), types
# PATH into its file name and presses Save or Open.
file_dialog() {
  e2e_wait --exe Quillo.exe --title "$1" || e2e_fail "no '$1' dialog"
  e2e_driver settext --exe Quillo.exe --title "$1" --child 1148 "$(windows_path "$2")" ||
    e2e_fail "could not type the file name into '$1'"
  e2e_driver click --exe Quillo.exe --title "$1" --child 1 ||
    e2e_fail "could not press the button of '$1'"
  e2e_wait --hidden --exe Quillo.exe --title "$1" gone || e2e_fail "'$1' stayed open"
}
