# Sourced by the end-to-end tests and benchmarks that run the stand-in logger, after
# lib.sh: it started, put in front, its focus moved, and its journal read. The caller sets
# `journal` (the journal file) and for press `panel` (the panel's handle). Functions and
# the logger's title only; nothing runs when the file is sourced.

# The main window's title with the logger's default log, contest.wl.
logger_title='contest.wl - WriteLog'

# start_logger FOLDER OPTION...: the stand-in logger in FOLDER with these options, its
# journal FOLDER/journal.txt, and the word it runs by in its environment; returns once it
# has made all its windows.
start_logger() {
  local folder=$1
  local E2E_PROGRAM_ENV=("${E2E_PROGRAM_ENV[@]}" "$QUILLO_STANDIN_ENV")
  shift
  # A journal of an earlier start already says READY.
  rm -f "$folder/journal.txt"
  e2e_start logger "$folder" standin-logger.exe --journal=journal.txt "$@"
  e2e_poll "$E2E_LIMIT" grep -qs '^logger READY ' "$folder/journal.txt" ||
    e2e_fail "the stand-in logger did not get ready: $(cat "$E2E_OUT/logger.log")"
}

# focus_logger [X Y]: a real click on the caption of the logger's main window (at the
# screen's top left unless moved), or at X Y, puts it in front and, as a window manager
# would, gives it the keyboard. Clicked again, as a user would, when a click does not take:
# now and then Wine 8 without a window manager leaves the panel in front. A click on the
# caption begins the window's move loop, which takes arrow keys sent before it ends: for
# those, click at a point of its client area clear of the entry windows.
focus_logger() {
  local x=${1:-300} y=${2:-8}
  clicked_to_front() {
    timeout 5 xdotool mousemove "$x" "$y" click 1 &&
      e2e_keyboard_focus logger "^$logger_title\$" &&
      e2e_driver wait --timeout 2000 --exe standin-logger.exe --title "$logger_title" \
        foreground 2>/dev/null
  }
  e2e_poll "$E2E_LIMIT" clicked_to_front ||
    e2e_fail "clicks on its caption did not bring the logger in front; in front: $(e2e_driver find --foreground)"
}

# move_focus VK_UP|VK_DOWN: the logger's focus to the entry window above or below, as
# the arrow keys move it.
move_focus() {
  e2e_driver key --exe standin-logger.exe --title "$logger_title" --child 39402 --child 1100 "$1" ||
    e2e_fail "could not send $1 to the logger's entry window"
}

# journal_count: how many whole lines the journal holds.
journal_count() {
  wc -l <"$journal"
}

# journal_after N: the whole lines after the first N, without their times.
journal_after() {
  head -n "$(journal_count)" "$journal" | tail -n +"$(($1 + 1))" | cut -d ' ' -f 1-4
}

# journal_grown N COUNT: whether COUNT lines have come after the first N.
journal_grown() {
  [ "$(($(journal_count) - $1))" -ge "$2" ]
}

# expect_journal WHAT N EXPECTED: polls until as many lines as EXPECTED has have come
# after the first N, then they must be exactly EXPECTED.
expect_journal() {
  local count
  count=$(grep -c . <<<"$3")
  e2e_poll "$E2E_LIMIT" journal_grown "$2" "$count" || true
  e2e_expect "$1 (journal: role message wParam lParam)" "$3" "$(journal_after "$2")"
}

# press ID WHAT EXPECTED: clicks button ID as a user's click reaches the panel; the logger
# must receive exactly EXPECTED.
press() {
  local from
  from=$(journal_count)
  e2e_driver command --hwnd "$panel" "$1" || e2e_fail "could not click button $1"
  expect_journal "$2" "$from" "$3"
}
