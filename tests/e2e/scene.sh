# Sourced after lib.sh by the runs that put the panel beside the stand-in logger, both in
# the run's folder `run` (E2E_OUT/run): starting them, finding the panel, reading its
# title and its frames, moving the logger's focus and closing the panel.
# Functions only; nothing runs when the file is sourced.

logger_title='contest.wl - WriteLog'

# scene_begin QUILLO LOGGER: the run's folder `run` with both programs in it; call after
# e2e_begin.
scene_begin() {
  run=$E2E_OUT/run
  mkdir -p "$run"
  cp "$1" "$run/Quillo.exe"
  cp "$2" "$run/standin-logger.exe"
}

# start_logger FOCUS: the stand-in logger with the focus on radio FOCUS; returns once it
# has made all its windows. Its journal is run/journal.txt.
start_logger() {
  rm -f "$run/journal.txt"
  e2e_start logger "$run" standin-logger.exe --status0='14025 CW' --status1='7025 FSK' \
    --focus="$1" --rtty=0 --journal=journal.txt
  e2e_poll "$E2E_LIMIT" grep -qs '^logger READY ' "$run/journal.txt" ||
    e2e_fail "the stand-in logger did not get ready: $(cat "$E2E_OUT/logger.log")"
}

# move_focus VK_UP|VK_DOWN: the logger's focus to the entry window above or below, as
# the arrow keys move it.
move_focus() {
  e2e_driver key --exe standin-logger.exe --title "$logger_title" --child 39402 --child 1100 "$1" ||
    e2e_fail "could not send $1 to the logger's entry window"
}

# start_quillo LOCATIONS: Quillo.exe with a new settings file, which is its contest file
# on a first start, holding the Locations keys LOCATIONS (one "key=value" a line). The
# panel stands at (700, 500), clear of the logger's entry windows: an always-on-top
# window over one of their corners would be what the focus test reads.
start_quillo() {
  printf '[Locations]\nxstart=700\nystart=500\n%s\n' "$1" | sed 's/$/\r/' >"$run/Quillo.ini"
  e2e_start quillo "$run" Quillo.exe
}

# panel_handle: waits for the panel and prints its window handle, which stays valid
# while its title changes.
panel_handle() {
  e2e_wait --exe Quillo.exe --class '#32770' >&2 ||
    e2e_fail "no panel of Quillo.exe within $E2E_LIMIT s: $(e2e_driver find --hidden --exe Quillo.exe)"
  e2e_driver find --exe Quillo.exe --class '#32770' | head -n 1 | cut -f 1
}

# expect_title HANDLE TEXT: polls until the panel's title reads TEXT.
expect_title() {
  e2e_wait --hwnd "$1" title "$2" ||
    e2e_fail "the panel's title did not become '$2'; Quillo.exe's windows: $(e2e_driver find --exe Quillo.exe)"
}

# expect_frames COM FRAME: from now on the port receives FRAME at each poll, and nothing
# else; two frames show that the poll repeats it.
expect_frames() {
  e2e_serial_flush "$1"
  e2e_poll "$E2E_LIMIT" e2e_serial_repeats "$1" "$2" 2 ||
    e2e_fail "$1: expected '$2' at every poll, saw '$(e2e_serial_bytes "$1" | cut -c 1-200)'"
}

# close_quillo HANDLE: the window menu's Close; Quillo.exe must end with code 0.
close_quillo() {
  local code
  e2e_driver post --hwnd "$1" WM_SYSCOMMAND SC_CLOSE
  e2e_exit_code quillo code || e2e_fail "Quillo.exe still runs $E2E_LIMIT s after Close"
  e2e_expect "Quillo.exe's exit code after Close" 0 "$code"
}
