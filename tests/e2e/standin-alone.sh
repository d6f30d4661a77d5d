#!/usr/bin/env bash
# The stand-in logger started from the release's folder without QuilloCheck, as an operator
# might start it: with no arguments (a double click, a shortcut), with a file dropped on
# it, with every option QuilloCheck gives it, and with a wrong word in its environment.
# Each time it shows one box that says it is a part of QuilloCheck, opens no window titled
# like the logger, writes no journal, and ends with code 4 once the box is closed. The box
# is kept as a picture.
# Usage: standin-alone.sh PATH/quillo-driver.exe PATH/standin-logger.exe
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"

e2e_begin standin_alone "$PWD" "$1"
folder=$E2E_OUT/Quillo
mkdir -p "$folder"
cp "$2" "$folder/standin-logger.exe"
box="QuilloCheck's stand-in logger"

# alone WHAT [ARGUMENT...]: starts it so, in the environment E2E_PROGRAM_ENV, and holds it
# to the box: among all its windows, shown or hidden, none is titled like the logger.
alone() {
  local what=$1 code
  shift
  e2e_start alone "$folder" standin-logger.exe "$@"
  e2e_wait --exe standin-logger.exe --title "$box" exists || e2e_fail "$what: no box titled \"$box\""
  windows=$(e2e_driver find --hidden --exe standin-logger.exe)
  ! grep -q ' - WriteLog' <<<"$windows" || e2e_fail "$what: a window titled like the logger: $windows"
  shown=$(e2e_driver find --exe standin-logger.exe)
  [ "$(grep -c . <<<"$shown")" = 1 ] || e2e_fail "$what: more windows shown than the box: $shown"
  e2e_driver children --exe standin-logger.exe --title "$box" | grep -qF 'This is not WriteLog.' ||
    e2e_fail "$what: the box does not say what it is: $(e2e_driver children --exe standin-logger.exe --title "$box")"
  if [ "$what" = "a double click" ]; then
    e2e_screenshot alone "$E2E_OUT/standin-alone.png" "^$box\$" || e2e_fail "no picture of the box"
  fi
  e2e_driver post --exe standin-logger.exe --title "$box" WM_COMMAND 1
  e2e_exit_code alone code || e2e_fail "$what: still running after its box was closed"
  e2e_expect "$what: the exit code" 4 "$code"
  [ -z "$(ls "$folder" | grep -v '^standin-logger.exe$')" ] ||
    e2e_fail "$what: it wrote into its folder: $(ls "$folder")"
}

alone "a double click"
alone "a file dropped on it" 'C:\Ham\cqww.wl'
alone "QuilloCheck's options" --journal=journal.txt --no-writelog-ini --rtty=0 --cw=hidden \
  --focus=0 '--status0=14025 CW' '--status1=7030 CW'
E2E_PROGRAM_ENV=(QUILLO_STANDIN=1)
alone "a wrong word"
E2E_PROGRAM_ENV=("${QUILLO_STANDIN_ENV}x")
alone "a longer word"
E2E_PROGRAM_ENV=()

echo "standin_alone: started without QuilloCheck, the stand-in logger shows its box, opens no window titled like the logger and ends"
