#!/usr/bin/env bash
# QuilloCheck.exe as an operator runs it, beside the built panel and stand-in logger: every
# check passes, and the operator's Quillo.ini and contest file beside Quillo.exe stay the
# same byte for byte, and so does the real logger's writelog.ini. The check leaves no
# process and no folder behind, also when it is ended half-way (a later check takes its
# folder away) and when the operator presses Esc in its progress window. With a fault put
# in a copy of the panel (a press that posts the next function key, a title that never
# changes, a focus test that never sees the white corner, one that sees it only at every
# other place of the logger) it fails and names the step in the operator's words, with
# every message number kept for the helper's part at the end; so it does for a chord that
# another program holds. While a window titled like the logger is open it refuses with
# exit code 2 and says why. Its start window (with the port pair
# chosen there), its progress window and its report window are kept as pictures.
# Usage: check.sh PATH/quillo-driver.exe PATH/QuilloCheck.exe PATH/Quillo.exe
#        PATH/standin-logger.exe PATH/quillo-faulty.exe [DPI]   (from the build's tests/e2e)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
export QUILLO_E2E_DPI=${6:-96}
. "$here/lib.sh"
. "$here/helpers/quillo.sh"

name=check
[ "$QUILLO_E2E_DPI" = 96 ] || name=check_$QUILLO_E2E_DPI
# Only Wine 10, like Windows 10 and 11, scales programs that are not DPI aware, as the
# panel and the logger are: that is what the check must see through.
case $(quillo_wine_version) in
  wine-8.*) [ "$QUILLO_E2E_DPI" = 96 ] || E2E_NAME=$name e2e_skip "Wine 8 does not scale programs for a display of $QUILLO_E2E_DPI dpi" ;;
esac
e2e_begin "$name" "$PWD" "$1"
check_exe=$2 quillo_exe=$3 logger_exe=$4 faulty_exe=$5

# operator_folder FOLDER QUILLO: FOLDER as the release unpacked there, with QUILLO as its
# Quillo.exe, and the operator's own settings and contest file beside it.
operator_folder() {
  mkdir -p "$1"
  cp "$check_exe" "$1/QuilloCheck.exe"
  cp "$2" "$1/Quillo.exe"
  cp "$logger_exe" "$1/standin-logger.exe"
  printf '[Contests]\r\nLast=C:\\Ham\\cqww.ini\r\n[Command Map]\r\nKey01=8180|F2\r\n' >"$1/Quillo.ini"
  printf '[Button Map]\r\nButton00=[F2]|F2 call|255\r\n[Locations]\r\nxstart=10\r\n' >"$1/cqww.ini"
  cp "$1/Quillo.ini" "$E2E_OUT/Quillo.ini.before"
  cp "$1/cqww.ini" "$E2E_OUT/cqww.ini.before"
}

# run_check FOLDER EXPECTED_CODE [ARGUMENT...]: runs FOLDER/QuilloCheck.exe --report with
# these arguments, in the environment E2E_PROGRAM_ENV; it must end with EXPECTED_CODE. Its
# report goes to FOLDER/report.txt and `report`.
run_check() {
  local folder=$1 expected=$2 code
  shift 2
  e2e_start check "$folder" QuilloCheck.exe --report report.txt "$@"
  e2e_exit_code check code 150 || e2e_fail "QuilloCheck.exe still runs after 150 s"
  report=$(tr -d '\r' <"$folder/report.txt" 2>/dev/null) || e2e_fail "no report in $folder"
  e2e_expect "QuilloCheck's exit code in $folder (report: $report)" "$expected" "$code"
}

# expect_untouched FOLDER: the operator's files there are as they were, byte for byte, and
# the check left no process and no folder of its own.
expect_untouched() {
  local file exe left
  for file in Quillo.ini cqww.ini; do
    cmp "$E2E_OUT/$file.before" "$1/$file" || e2e_fail "$1/$file changed"
  done
  for exe in Quillo.exe standin-logger.exe; do
    ! e2e_driver find --hidden --exe "$exe" | grep -q . ||
      e2e_fail "the check left $exe running: $(e2e_driver find --hidden --exe "$exe")"
  done
  left=$(find "$WINEPREFIX/drive_c/users" -maxdepth 5 -name 'QuilloCheck-*')
  [ -z "$left" ] || e2e_fail "the check left its folder: $left"
}

# expect_line TEXT: the report holds this line.
expect_line() {
  grep -qxF "$1" <<<"$report" || e2e_fail "the report has no line '$1':
$report"
}

# expect_operators_words: before its part for whoever helps, the report names no message
# and no number in hex.
expect_operators_words() {
  local words
  words=$(sed '/^For whoever helps you$/,$d' <<<"$report")
  ! grep -n 'WM_\|0x' <<<"$words" || e2e_fail "a message number in the operator's part:
$report"
  grep -qx 'For whoever helps you' <<<"$report" || e2e_fail "no part for whoever helps:
$report"
}

# Two ports joined as by a null-modem cable: the panel sends on COM7, the check reads COM8.
e2e_serial_pair COM7 COM8

# --- Beside the built panel: every check passes ---------------------------------------------
good=$E2E_OUT/good
operator_folder "$good" "$quillo_exe"
# The real logger's own settings, in the Windows folder, which its stand-in must not touch.
writelog_ini=$WINEPREFIX/drive_c/windows/writelog.ini
printf '[Rttyrite]\r\nX=123\r\nY=456\r\n[Recent File List]\r\nFile1=C:\\Ham\\cqww.wl\r\n' >"$writelog_ini"
cp "$writelog_ini" "$E2E_OUT/writelog.ini.before"
run_check "$good" 0 --ports COM7 COM8
cmp "$E2E_OUT/writelog.ini.before" "$writelog_ini" || e2e_fail "the check changed writelog.ini"
grep -q '^FAIL' <<<"$report" && e2e_fail "a check failed beside the built panel:
$report"
for line in \
  "PASS  The panel finds the logger and shows radio 1's frequency as its title" \
  "PASS  The title follows the focused radio (radio 2's entry window clicked, then radio 1's, with the logger at two places one pixel apart)" \
  'PASS  A click on "F2" reaches the logger as [F2]' \
  'PASS  After a press the logger is in front again, ready for typing' \
  'PASS  Ctrl+Alt+F11 presses "F4" ([F4])' \
  'PASS  A line typed in scratch pad A ("599") reaches the logger'"'"'s CW keyboard window' \
  'PASS  The configuration dialog opens from the caption and Cancel leaves everything as it was' \
  'PASS  Your own settings and contest files beside Quillo.exe are unchanged' \
  "PASS  Radio 1's frequency arrives on COM8 as a CI-V frame (sent on COM7)"; do
  expect_line "$line"
done
expect_untouched "$good"

# --- A press that posts the next key: the check names the step --------------------------------
press=$E2E_OUT/fault-press
operator_folder "$press" "$faulty_exe"
E2E_PROGRAM_ENV=(QUILLO_FAULT=press)
run_check "$press" 1
expect_line 'FAIL  A click on "F2" reaches the logger as [F2]'
expect_line 'FAIL  Ctrl+Alt+F11 presses "F4" ([F4])'
expect_line 'PASS  A click on "RIT" reaches the logger as {32835}'
goto='Edit/Goto QSO (sent after every press)'
expect_line "      What happened: The logger got F3, then $goto; expected F2, then $goto."
grep -q 'Likely cause: The logger got something other than the button says' <<<"$report" &&
  grep -qx '    got main WM_COMMAND 73717 0x00000000' <<<"$report" ||
  e2e_fail "the report does not say what the logger got, and why, and keep the line it read:
$report"
expect_operators_words
expect_untouched "$press"

# --- A title that never changes ---------------------------------------------------------------
title=$E2E_OUT/fault-title
operator_folder "$title" "$faulty_exe"
E2E_PROGRAM_ENV=(QUILLO_FAULT=title)
# And a port that is not there (no /dev/ttyS device takes so high a number): its step
# fails and says so.
run_check "$title" 1 --ports COM7 COM199
expect_line "FAIL  The panel finds the logger and shows radio 1's frequency as its title"
grep -q '^FAIL  The title follows the focused radio' <<<"$report" ||
  e2e_fail "the report does not name the title's step:
$report"
expect_line 'PASS  A click on "Enter" reaches the logger as <12>'
expect_line "FAIL  Radio 1's frequency arrives on COM199 as a CI-V frame (sent on COM7)"
expect_line '      What happened: COM199 would not open.'
expect_operators_words
E2E_PROGRAM_ENV=()
expect_untouched "$title"

# --- A focus test that never sees the white corner: the advice names the scale -----------------
corner=$E2E_OUT/fault-corner
operator_folder "$corner" "$faulty_exe"
E2E_PROGRAM_ENV=(QUILLO_FAULT=corner)
run_check "$corner" 1
expect_line "FAIL  The panel finds the logger and shows radio 1's frequency as its title"
grep -qF '      What happened: The panel'"'"'s title shows "No Entry Window"' <<<"$report" &&
  grep -qF "So it was at two places one pixel apart." <<<"$report" &&
  grep -qF "This PC has monitor 1 at $((E2E_DPI * 100 / 96)) %, and the stand-in logger ran " <<<"$report" &&
  grep -qF 'What to do: First make sure that no window lies over the top-left corners' <<<"$report" ||
  e2e_fail "the report does not say what the panel showed, at which scale, and what to try:
$report"
! grep -q 'to 100 %' <<<"$report" || e2e_fail "the report asks for 100 %:
$report"
expect_line 'PASS  A click on "F2" reaches the logger as [F2]'
expect_operators_words
E2E_PROGRAM_ENV=()
expect_untouched "$corner"

# --- A chord that another program holds ------------------------------------------------------
held=$E2E_OUT/held-chord
operator_folder "$held" "$quillo_exe"
# MOD_ALT | MOD_CONTROL and F11, held two and a half minutes at most: the run ends it sooner.
e2e_start holder "$held" "$E2E_DRIVER" hold-hotkey 3 0x7A 150
e2e_poll "$E2E_LIMIT" grep -qs '^held' "$E2E_OUT/holder.log" ||
  e2e_fail "the driver could not hold Ctrl+Alt+F11: $(cat "$E2E_OUT/holder.log")"
run_check "$held" 1
expect_line 'FAIL  Ctrl+Alt+F11 presses "F4" ([F4])'
grep -qxF '      Likely cause: Another program holds this key combination, so Windows gives it to that program and not to Quillo.' <<<"$report" ||
  e2e_fail "the report does not say another program holds the chord:
$report"
expect_line 'PASS  A click on "F2" reaches the logger as [F2]'
e2e_stop holder
expect_untouched "$held"

# --- Ended half-way: its programs end with it ---------------------------------------------------
e2e_start check "$good" QuilloCheck.exe --report report.txt
quillo_started() { e2e_driver find --exe Quillo.exe --class '#32770' 2>/dev/null | grep -q .; }
e2e_poll 60 quillo_started || e2e_fail "the check started no panel"
e2e_stop check
programs_gone() {
  ! e2e_driver find --hidden --exe Quillo.exe 2>/dev/null | grep -q . &&
    ! e2e_driver find --hidden --exe standin-logger.exe 2>/dev/null | grep -q .
}
e2e_poll "$E2E_LIMIT" programs_gone ||
  e2e_fail "the panel or the logger outlived the check that was ended: $(e2e_driver find --hidden --exe Quillo.exe) $(e2e_driver find --hidden --exe standin-logger.exe)"
# The next check takes away the folder that the ended one left.
run_check "$good" 0
expect_untouched "$good"

# --- A corner read white or not by where the logger stands: one of the two places catches it ---
parity=$E2E_OUT/fault-parity
operator_folder "$parity" "$faulty_exe"
E2E_PROGRAM_ENV=(QUILLO_FAULT=parity)
run_check "$parity" 1
grep -q '^FAIL  The title follows the focused radio' <<<"$report" &&
  grep -qE 'One pixel further right and down, the title followed the radios\.|at the first place the title had followed the radios\.' <<<"$report" ||
  e2e_fail "the title step does not fail at exactly one of its two places:
$report"
E2E_PROGRAM_ENV=()
expect_untouched "$parity"

# --- As the operator runs it: the start window with the port pair, progress, the report -------
# The corner fault, whose report carries the advice for a scaled display.
E2E_PROGRAM_ENV=(QUILLO_FAULT=corner)
e2e_start check "$corner" QuilloCheck.exe
e2e_wait --exe QuilloCheck.exe --title QuilloCheck || e2e_fail "no start window"
e2e_driver settext --exe QuilloCheck.exe --title QuilloCheck --child 201 COM7 &&
  e2e_driver settext --exe QuilloCheck.exe --title QuilloCheck --child 202 COM8 ||
  e2e_fail "could not name the ports in the start window"
e2e_screenshot check "$E2E_OUT/quillo-check-start.png" '^QuilloCheck$' || e2e_fail "no picture of the start window"
e2e_driver click --exe QuilloCheck.exe --title QuilloCheck --child 1 || e2e_fail "could not press Start"
e2e_wait --exe QuilloCheck.exe --title 'QuilloCheck is running' || e2e_fail "no progress window"
step_shown() {
  e2e_driver children --exe QuilloCheck.exe --title 'QuilloCheck is running' 2>/dev/null |
    grep -q "Step $1 of 9: $2"
}
e2e_poll 60 step_shown 3 'clicking the logger' ||
  e2e_fail "the progress window does not say step 3 of 9: $(e2e_driver children --exe QuilloCheck.exe --title 'QuilloCheck is running')"
e2e_screenshot check "$E2E_OUT/quillo-check-progress.png" '^QuilloCheck is running$' ||
  e2e_fail "no picture of the progress window"
e2e_wait --timeout 150000 --exe QuilloCheck.exe --title 'QuilloCheck report' || e2e_fail "no report window"
e2e_driver find --hidden --exe QuilloCheck.exe --title 'QuilloCheck is running' | grep -q . &&
  e2e_fail "the progress window stays beside the report"
e2e_screenshot check "$E2E_OUT/quillo-check.png" '^QuilloCheck report$' || e2e_fail "no picture of the report"
report=$(e2e_driver text --exe QuilloCheck.exe --title 'QuilloCheck report' --child 100 | tr -d '\r')
expect_line "FAIL  The panel finds the logger and shows radio 1's frequency as its title"
expect_line "PASS  Radio 1's frequency arrives on COM8 as a CI-V frame (sent on COM7)"
e2e_driver post --exe QuilloCheck.exe --title 'QuilloCheck report' WM_CLOSE
e2e_exit_code check code || e2e_fail "QuilloCheck.exe still runs after its window closed"
e2e_expect "QuilloCheck's exit code after its window" 1 "$code"
E2E_PROGRAM_ENV=()
expect_untouched "$corner"

# --- Esc in the progress window: the check ends, and nothing of it stays ------------------------
e2e_start check "$good" QuilloCheck.exe
e2e_wait --exe QuilloCheck.exe --title QuilloCheck || e2e_fail "no start window"
e2e_driver click --exe QuilloCheck.exe --title QuilloCheck --child 1 || e2e_fail "could not press Start"
e2e_poll 60 quillo_started || e2e_fail "the check started no panel"
e2e_keyboard_focus check '^QuilloCheck is running$' && timeout 5 xdotool key Escape ||
  e2e_fail "could not press Esc in the progress window"
e2e_exit_code check code || e2e_fail "QuilloCheck.exe still runs after Esc"
e2e_expect "QuilloCheck's exit code after Esc" 3 "$code"
e2e_driver find --hidden --exe QuilloCheck.exe | grep -q . && e2e_fail "a window of the check stays after Esc"
expect_untouched "$good"

# --- Beside a window titled like the logger: it refuses -----------------------------------------
journal=$E2E_OUT/logger/journal.txt
mkdir -p "$E2E_OUT/logger"
cp "$logger_exe" "$E2E_OUT/logger/standin-logger.exe"
start_logger "$E2E_OUT/logger" --title='cqww.wl - WriteLog'
run_check "$good" 2
grep -qF 'The check did not run: WriteLog is running ("cqww.wl - WriteLog").' <<<"$report" ||
  e2e_fail "the refusal does not say why:
$report"
e2e_driver find --hidden --exe Quillo.exe | grep -q . && e2e_fail "the check started the panel all the same"
e2e_stop logger

echo "$name: every check passes beside the built panel, a fault in the panel fails its step, and beside a logger the check refuses"
