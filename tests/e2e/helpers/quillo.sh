# Sourced by the end-to-end tests and benchmarks that run Quillo.exe, after lib.sh: its run
# folder and settings file, its panel and its ports' frames from outside, paths as it sees
# them and what its pictures show; with it come standin.sh (the stand-in logger) and
# configuration.sh (the configuration dialog). The caller sets `panel` (the panel's
# handle) for quit_quillo. Functions only; nothing runs when the file is sourced.
. "$(dirname "${BASH_SOURCE[0]}")/standin.sh"
. "$(dirname "${BASH_SOURCE[0]}")/configuration.sh"

# begin_quillo_run NAME DRIVER QUILLO [LOGGER]: begins the run NAME in this folder (lib.sh's
# e2e_begin) with its program folder (quillo_run_folder).
begin_quillo_run() {
  e2e_begin "$1" "$PWD" "$2"
  quillo_run_folder "$3" "${4:-}"
}

# quillo_run_folder QUILLO [LOGGER]: the run's program folder `run`, holding Quillo.exe
# and, when given, the stand-in logger; `ini` is Quillo's settings file there and
# `journal` the logger's journal.
quillo_run_folder() {
  run=$E2E_OUT/run
  mkdir -p "$run"
  cp "$1" "$run/Quillo.exe"
  [ -z "${2:-}" ] || cp "$2" "$run/standin-logger.exe"
  ini=$run/Quillo.ini
  journal=$run/journal.txt
}

# write_settings LINE...: Quillo's settings file `ini` holds exactly these lines, ended by
# CR LF as a Windows editor writes them; on a first start it is the contest file too.
write_settings() {
  printf '%s\r\n' "$@" >"$ini"
}

# windows_path PATH: a Linux path as the Windows programs see it: on the drive e2e_drive
# mapped to a folder that holds it, else on drive Z:.
windows_path() {
  local letter
  for letter in ${E2E_DRIVES[@]+"${!E2E_DRIVES[@]}"}; do
    if [[ "$1" == "${E2E_DRIVES[$letter]}"/* ]]; then
      echo "${letter^^}$(tr / '\\' <<<"${1#"${E2E_DRIVES[$letter]}"}")"
      return
    fi
  done
  echo "Z:$(tr / '\\' <<<"$1")"
}

# start_panel FOLDER: starts FOLDER/Quillo.exe and waits for its panel (find_panel).
start_panel() {
  e2e_start quillo "$1" Quillo.exe
  find_panel
}

# find_panel: waits for the panel of the Quillo.exe started, with no message box of its
# open, which is a dialog too; sets `panel` to its handle, which stays valid while its
# title changes.
find_panel() {
  # Found and read in one look: a wait and a later find see two moments of a panel that
  # is still starting.
  panel_found() {
    panel=$(e2e_driver find --exe Quillo.exe --class '#32770' 2>/dev/null | head -n 1 | cut -f 1)
    [ -n "$panel" ]
  }
  e2e_poll "$E2E_LIMIT" panel_found ||
    e2e_fail "no panel of Quillo.exe within $E2E_LIMIT s: $(e2e_driver find --hidden --exe Quillo.exe)"
}

# expect_panel_title TEXT: polls until the panel's title reads TEXT, the focused radio once
# the panel has found the logger.
expect_panel_title() {
  e2e_wait --hwnd "$panel" title "$1" ||
    e2e_fail "the panel's title did not become '$1'; Quillo.exe's windows: $(e2e_driver find --hidden --exe Quillo.exe)"
}

# expect_frames COM FRAME: from now on the port receives FRAME at each poll, and nothing
# else; two frames show that the poll repeats it.
expect_frames() {
  e2e_serial_flush "$1"
  e2e_poll "$E2E_LIMIT" e2e_serial_repeats "$1" "$2" 2 ||
    e2e_fail "$1: expected '$2' at every poll, saw '$(e2e_serial_bytes "$1" | cut -c 1-200)'"
}

# quit_quillo: the window menu's Close; Quillo.exe must end with code 0.
quit_quillo() {
  local code
  e2e_driver post --hwnd "$panel" WM_SYSCOMMAND SC_CLOSE
  e2e_exit_code quillo code || e2e_fail "Quillo.exe still runs $E2E_LIMIT s after Close"
  e2e_expect "Quillo.exe's exit code after Close" 0 "$code"
}

# tooltip_text: the shown tooltip's text, its lines joined with "|".
tooltip_text() {
  e2e_driver text --exe Quillo.exe --class tooltips_class32 | tr -d '\r' | paste -sd '|'
}

# hover INDEX TEXT: the mouse on panel button INDEX (of a 4 x 2 grid of 100 x 50 cells, as
# on a first start) until its tooltip shows TEXT (lines joined with "|"). The pointer comes
# from the button above or below it, as a tooltip shows again only for another tool than
# the last, and rests near the button's right end, where the tooltip below it hides least
# of the panel.
hover() {
  local x y other=$((($1 + 4) % 8))
  read -r _ x y _ < <(e2e_driver rect --hwnd "$panel" | awk '$1 == "client"')
  timeout 5 xdotool mousemove $((x + other % 4 * 100 + 50)) $((y + other / 4 * 50 + 25)) \
    sleep 0.1 mousemove $((x + $1 % 4 * 100 + 88)) $((y + $1 / 4 * 50 + 25))
  shows() { [ "$(tooltip_text 2>/dev/null)" = "$1" ]; }
  e2e_poll "$E2E_LIMIT" shows "$2" ||
    e2e_fail "button $1's tooltip: expected '$2', saw '$(tooltip_text 2>&1)'"
}

# message_text TITLE: the text of Quillo.exe's message box TITLE, its lines as lines.
message_text() {
  # 0xFFFF: the box's text control, as user32 makes it.
  e2e_driver text --exe Quillo.exe --title "$1" --child 0xFFFF | tr -d '\r'
}

# red_in SHOT X Y W H: whether that area of the image SHOT holds a red pixel.
red_in() {
  [ "$(quillo_convert "$1" -crop "${4}x${5}+$2+$3" +repage \
         -fx 'r > 0.6 && g < 0.3 && b < 0.3' -format '%[fx:maxima]' info:)" = 1 ]
}
