# Sourced by the end-to-end tests and the benchmarks under Wine. One run has its own
# virtual display, the e2e prefix to itself and one persistent wineserver; it starts
# programs in folders of their own, polls for what it expects, and on exit ends every
# process it started by its own id, then the server and the display.
# Functions only; nothing runs when the file is sourced.

e2e_lib=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$e2e_lib/../../tools/wine-env.sh"

# Every wait polls in steps of this many seconds and gives up after E2E_LIMIT seconds.
E2E_STEP=0.05
E2E_LIMIT=15

# e2e_begin NAME WORK DRIVER: starts a run called NAME. WORK holds the prefix (made on
# first use) and the run's folder WORK/NAME, emptied first, where logs, screenshots and
# program folders stay for a look after the run. DRIVER is quillo-driver.exe.
#
# Each Wine and each display dpi has a prefix and run folders of its own, in a folder of
# WORK named after them (quillo_wine_place in tools/wine-env.sh), so that no prefix is
# used by two Wines and the logs of every run stay side by side:
#
#   Wine 8 (Debian 12), 96 dpi     WORK/wineprefix                WORK/NAME
#   Wine 10 (Debian 13), 96 dpi    WORK/wine10/wineprefix         WORK/wine10/NAME
#   Wine 10 at QUILLO_E2E_DPI=144  WORK/wine10-dpi144/wineprefix  WORK/wine10-dpi144/NAME
#   Wine 8 at QUILLO_E2E_DPI=144   WORK/dpi144/wineprefix         WORK/dpi144/NAME
#
# QUILLO_E2E_DPI (96 unless set): the display's dots per inch. A prefix for a dpi other
# than 96 is made with it set in the registry before any program starts (LogPixels, a
# REG_DWORD, under HKCU\Control Panel\Desktop and HKCC\Software\Fonts), so every program
# of the run sees a display of that dpi. E2E_DPI holds it for the test. Under Wine 10, as
# on Windows 10 and 11, a program that is not DPI aware is then drawn larger on the X
# display (1.5 times at 144) while it reads its own windows in 96-dpi coordinates, and a
# DPI-aware one (the stand-in logger with --dpi-aware) reads the display's own pixels;
# Wine 8 draws every program at its own size whatever the dpi. So, for example:
#
#   bash tools/wine10-root.sh run env QUILLO_E2E_DPI=144 \
#     ctest --test-dir build/windows -R e2e_panel
#
# runs the panel test under Wine 10 on a display of 144 dpi, its output in
# build/windows/tests/e2e/wine10-dpi144/panel/. xwininfo -id on a window's X id (from
# quillo_shown_window) gives its size on the display, in the display's pixels.
e2e_begin() {
  E2E_NAME=$1
  E2E_DPI=${QUILLO_E2E_DPI:-96}
  [[ "$E2E_DPI" =~ ^[1-9][0-9]*$ ]] || e2e_fail "QUILLO_E2E_DPI=$E2E_DPI is not a number of dots per inch"
  local place
  place=$(quillo_wine_place "$E2E_DPI")
  mkdir -p "$2${place:+/$place}"
  E2E_WORK=$(cd "$2${place:+/$place}" && pwd)
  E2E_OUT=$E2E_WORK/$E2E_NAME
  # Whole, as programs started in other folders run it too.
  E2E_DRIVER=$(realpath -m "$3")
  declare -gA E2E_PIDS=()
  # Drive letters the run maps (e2e_drive), each to a folder it made; both go at the end.
  declare -gA E2E_DRIVES=()
  # Environment of the programs that e2e_start runs, such as the DTR library.
  E2E_PROGRAM_ENV=()
  [ -f "$E2E_DRIVER" ] || e2e_fail "no driver at $E2E_DRIVER"
  # One run at a time on the prefix, whoever starts it (ctest, the benchmark, a developer).
  # No child may hold the lock after the run, so each starts with it closed.
  exec {E2E_LOCK}>"$E2E_WORK/wineprefix.run-lock"
  flock -w 300 "$E2E_LOCK" || e2e_fail "the prefix stayed busy for 300 s"
  # Only now: a run that never got the lock must not end the running one's processes.
  trap e2e_end EXIT
  trap 'exit 1' INT TERM HUP
  rm -rf "$E2E_OUT"
  mkdir -p "$E2E_OUT"
  e2e_end_stale_display
  e2e_end_stale_serial
  # Always a display of our own: the user's desktop would show in the screenshots.
  unset DISPLAY
  quillo_display_start "$E2E_DPI" {E2E_LOCK}>&- || e2e_fail "no virtual display"
  echo "$QUILLO_XVFB_PID $DISPLAY" >"$E2E_WORK/display"
  quillo_wine_prefix "$E2E_WORK/wineprefix" "$E2E_DPI" {E2E_LOCK}>&- ||
    e2e_fail "no Wine prefix at $E2E_WORK/wineprefix"
  echo "$E2E_NAME: under $(quillo_wine_version) at $E2E_DPI dpi, output in $E2E_OUT"
  # A server left by a run that was killed (a ctest timeout) still serves its old display.
  wineserver -k >/dev/null 2>&1 {E2E_LOCK}>&- || true
  wineserver -w >/dev/null 2>&1 {E2E_LOCK}>&- || true
  quillo_wine_server_keep {E2E_LOCK}>&-
}

# e2e_bench_begin NAME TARGET... -- ARGUMENTS...: what a benchmark or a long session under
# Wine does first, from the top of the source tree: installs what is missing, runs the
# calling script again with ARGUMENTS under tini, builds TARGET... and the driver with the
# windows preset, keeps the build folder in E2E_BUILD, and begins a run called NAME on the
# e2e tests' prefix, whose run lock keeps tests and benchmarks apart.
e2e_bench_begin() {
  local name=$1 targets=()
  shift
  while [ $# -gt 0 ] && [ "$1" != -- ]; do
    targets+=("$1")
    shift
  done
  shift
  E2E_BUILD=$PWD/build/windows
  if [ -f /.quillo-root-ready ]; then
    # In the Debian 13 root (tools/wine10-root.sh run) there is Wine 10 and no compiler:
    # the host's build is measured as it stands.
    quillo_under_tini "$0" "$@"
    local target
    for target in "${targets[@]}" quillo-driver; do
      find "$E2E_BUILD" -name "$target.exe" -print -quit | grep -q . ||
        e2e_fail "no $target.exe in $E2E_BUILD: build it on the host first (bash $0 once)"
    done
  else
    bash tools/setup.sh
    quillo_under_tini "$0" "$@"
    cmake --preset windows >/dev/null
    cmake --build --preset windows --target "${targets[@]}" quillo-driver >/dev/null
  fi
  e2e_begin "$name" "$E2E_BUILD/tests/e2e" "$E2E_BUILD/tests/e2e/driver/quillo-driver.exe"
}

# e2e_end_stale_display: ends the display of an earlier run that was killed outright (a
# ctest timeout kills the script, not what it started), known by its id and number.
e2e_end_stale_display() {
  local pid display
  read -r pid display 2>/dev/null <"$E2E_WORK/display" || return 0
  if tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null | grep -q "^Xvfb $display "; then
    kill "$pid" 2>/dev/null || true
  fi
  rm -f "$E2E_WORK/display"
}

# e2e_end: the EXIT trap. Ends what the run started, each by its own id, then the server
# of our prefix and our display.
e2e_end() {
  local name
  for name in "${!E2E_PIDS[@]}"; do
    e2e_stop "$name"
  done
  quillo_wine_stop
  for name in "${!E2E_DRIVES[@]}"; do
    rm -f "$WINEPREFIX/dosdevices/$name"
    rm -rf --one-file-system "${E2E_DRIVES[$name]}"
  done
  rm -f "$E2E_WORK/display" "$E2E_WORK/serial"
  [ -z "${E2E_LOCK:-}" ] || exec {E2E_LOCK}>&-
}

# e2e_drive LETTER VARIABLE: maps drive LETTER: of the prefix to a new, empty folder on
# another file system than the run's (a tmpfs), as a USB stick is another volume on
# Windows: a file moved there cannot be renamed, only copied. The folder goes into
# VARIABLE.
e2e_drive() {
  local letter=${1,,}: folder
  folder=$(mktemp -d /dev/shm/quillo-e2e-drive-XXXXXX) || e2e_fail "no folder on /dev/shm"
  E2E_DRIVES[$letter]=$folder
  [ "$(stat -c %d "$folder")" != "$(stat -c %d "$E2E_OUT")" ] ||
    e2e_fail "/dev/shm is on the run's own file system"
  ln -sfn "$folder" "$WINEPREFIX/dosdevices/$letter"
  printf -v "$2" '%s' "$folder"
}

# e2e_fail MESSAGE: says what went wrong, under the run's name, keeps a picture of the
# screen, and ends the run.
e2e_fail() {
  echo "${E2E_NAME:-e2e}: $*" >&2
  # The screen as it was, for a look at what the test could not see.
  if [ -n "${E2E_OUT:-}" ] && [ -n "${QUILLO_XVFB_PID:-}" ] &&
    timeout 10 import -window root "$E2E_OUT/failure.png" 2>/dev/null; then
    echo "${E2E_NAME:-e2e}: the screen then: $E2E_OUT/failure.png" >&2
  fi
  exit 1
}

# e2e_skip REASON: ends the run as skipped, saying why under which Wine; CTest lists the
# test as "Skipped" and tools/test.sh counts it apart. For a test that can pass under one
# Wine only (Wine 8 does not scale for the display's dpi, Wine 10 does): its comment says
# why too.
e2e_skip() {
  echo "${E2E_NAME:-e2e}: skipped under $(quillo_wine_version): $*"
  exit 77
}

# e2e_expect WHAT EXPECTED ACTUAL: fails unless ACTUAL is EXPECTED, naming both.
e2e_expect() {
  [ "$2" = "$3" ] || e2e_fail "$1: expected '$2', saw '$3'"
}

# e2e_scaled PIXELS: 96-dpi pixels, as a contest file holds them, in the display's pixels
# at the run's dpi, rounded as Windows rounds.
e2e_scaled() {
  echo $(((2 * $1 * ${E2E_DPI:-96} + 96) / 192))
}

# e2e_now_ms: the wall clock in milliseconds.
e2e_now_ms() {
  local micro=${EPOCHREALTIME//[!0-9]/}
  echo $((10#$micro / 1000))
}

# e2e_poll SECONDS COMMAND...: runs COMMAND every step until it succeeds; fails after
# SECONDS.
e2e_poll() {
  local deadline=$(($(e2e_now_ms) + $1 * 1000))
  shift
  until "$@"; do
    [ "$(e2e_now_ms)" -lt "$deadline" ] || return 1
    sleep "$E2E_STEP"
  done
}

# e2e_gone PID: whether process PID has ended.
e2e_gone() {
  ! kill -0 "$1" 2>/dev/null
}

# e2e_start NAME FOLDER PROGRAM [ARGUMENTS...]: runs a Windows program under Wine with
# FOLDER as its working folder and its output in the run's NAME.log; remembers its id.
e2e_start() {
  local name=$1 folder=$2
  shift 2
  (cd "$folder" && exec env "${E2E_PROGRAM_ENV[@]}" wine "$@") >"$E2E_OUT/$name.log" 2>&1 \
    {E2E_LOCK}>&- &
  E2E_PIDS[$name]=$!
}

# e2e_pid NAME: the process id of the program started as NAME.
e2e_pid() {
  echo "${E2E_PIDS[$1]:?no program started as $1}"
}

# e2e_running NAME: whether the program started as NAME is still running.
e2e_running() {
  kill -0 "$(e2e_pid "$1")" 2>/dev/null
}

# e2e_exit_code NAME VARIABLE [SECONDS]: waits until the program started as NAME ends
# and puts its exit code in VARIABLE; fails when it still runs after SECONDS (E2E_LIMIT
# unless given). Not in $(...): only this shell can collect its own child's code.
e2e_exit_code() {
  local pid status=0
  pid=$(e2e_pid "$1")
  e2e_poll "${3:-$E2E_LIMIT}" e2e_gone "$pid" || return 1
  wait "$pid" || status=$?
  unset "E2E_PIDS[$1]"
  printf -v "$2" '%s' "$status"
}

# e2e_stop NAME: ends the program started as NAME by its own id, if it still runs.
e2e_stop() {
  local pid=${E2E_PIDS[$1]:-}
  [ -n "$pid" ] || return 0
  if kill "$pid" 2>/dev/null; then
    e2e_poll 5 e2e_gone "$pid" || kill -KILL "$pid" 2>/dev/null || true
  fi
  wait "$pid" 2>/dev/null || true
  unset "E2E_PIDS[$1]"
}

# e2e_driver COMMAND [OPTIONS] [WORDS]: runs quillo-driver.exe (see its usage); its
# output is what it read, its exit code whether the window or condition was there. Now and
# then Wine 8 finds the address of a new process's shared user data taken and ends it with
# code 1 before any of its code runs, saying so only on its err channel: such a run is
# started again, up to three times.
e2e_driver() {
  local errors=$E2E_OUT/driver-$BASHPID.err status
  for _ in 1 2 3; do
    status=0
    WINEDEBUG=-all,err+virtual wine "$E2E_DRIVER" "$@" 2>"$errors" {E2E_LOCK}>&- || status=$?
    [ "$status" != 0 ] && grep -q 'failed to map the shared user data' "$errors" || break
  done
  cat "$errors" >&2
  rm -f "$errors"
  return "$status"
}

# e2e_wait [OPTIONS] CONDITION...: the driver's wait with the run's limit.
e2e_wait() {
  e2e_driver wait --timeout $((E2E_LIMIT * 1000)) "$@"
}

# e2e_screenshot NAME FILE [TITLE]: polls until a window of the program started as NAME
# (the one whose title matches the xdotool pattern TITLE, when given) is shown and
# painted, then saves it as a PNG.
e2e_screenshot() {
  local pid id title=${3:-^}
  pid=$(e2e_pid "$1")
  quillo_wait_painted "$pid" "$title" "$E2E_LIMIT" || return 1
  id=$(quillo_shown_window "$pid" "$title")
  timeout 10 import -window "$id" "$2"
}

# e2e_keyboard_focus NAME TITLE: the X keyboard focus to the shown window of the program
# started as NAME whose title matches the xdotool pattern TITLE, as a window manager gives
# it to the window a user clicks. The virtual display has none: X keys would go wherever
# the focus was left.
e2e_keyboard_focus() {
  local id
  id=$(quillo_shown_window "$(e2e_pid "$1")" "$2")
  [ -n "$id" ] && timeout 5 xdotool windowfocus --sync "$id"
}

# e2e_profile FILE SECTION [KEY]: reads a profile file as kernel32 does (names in any
# case, the first match wins, blanks around names and values dropped): the value of KEY,
# or without KEY every "key=value" line of the section. Fails when nothing is there.
e2e_profile() {
  [ -f "$1" ] || return 1
  tr -d '\r' <"$1" | awk -v section="$2" -v key="${3-}" '
    function trim(s) { gsub(/^[ \t]+|[ \t]+$/, "", s); return s }
    /^[ \t]*\[/ {
      name = trim($0); sub(/^\[/, "", name); sub(/\].*$/, "", name)
      if (inside) exit
      inside = tolower(trim(name)) == tolower(section)
      next
    }
    inside && index($0, "=") {
      k = trim(substr($0, 1, index($0, "=") - 1)); v = trim(substr($0, index($0, "=") + 1))
      if (key == "") { print k "=" v; found = 1 }
      else if (tolower(k) == tolower(key)) { print v; found = 1; exit }
    }
    END { exit !found }'
}

# --- Serial ports ---------------------------------------------------------------------
# A COM port of a run is a pseudo-terminal made by socat, mapped through Wine's Ports key.
# socat copies what the Windows side writes into the port's capture file, E2E_OUT/serial/
# COMn.bytes, which the test reads; the pty's path is kept in COMn.pty for the DTR log.

# e2e_serial_ports COM...: maps exactly these ports (COM3, COM12) for the run; the
# mappings of earlier runs go, so any other COM port that no /dev/ttyS device takes does
# not exist. Restarts the server, which reads the mapping when it starts: call this
# before starting programs.
e2e_serial_ports() {
  local folder=$E2E_OUT/serial com link
  mkdir -p "$folder"
  for com in "$@"; do
    link=$folder/$com
    # One way only: socat would end at the end of the capture file it reads back.
    socat -u "pty,raw,echo=0,link=$link" "OPEN:$link.bytes,creat,trunc,append" \
      >"$folder/$com.socat.log" 2>&1 {E2E_LOCK}>&- &
    e2e_serial_made "$com" "$link" "$!"
  done
  e2e_serial_map "$@"
}

# e2e_serial_pair COMA COMB: maps exactly these two ports for the run, joined to each other
# as by a null-modem cable: what one side writes, the other reads. Restarts the server as
# e2e_serial_ports does.
e2e_serial_pair() {
  local folder=$E2E_OUT/serial
  mkdir -p "$folder"
  socat "pty,raw,echo=0,link=$folder/$1" "pty,raw,echo=0,link=$folder/$2" \
    >"$folder/$1-$2.socat.log" 2>&1 {E2E_LOCK}>&- &
  # One socat serves both: the second port's end finds it ended.
  e2e_serial_made "$1" "$folder/$1" "$!"
  e2e_serial_made "$2" "$folder/$2" "$!"
  e2e_serial_map "$1" "$2"
}

# e2e_serial_made COM LINK PID: socat PID makes the pty LINK for COM; waits for it and keeps
# its path for the DTR log, and the process for the run's end.
e2e_serial_made() {
  E2E_PIDS[socat-$1]=$3
  echo "$3 $2" >>"$E2E_WORK/serial"
  e2e_poll "$E2E_LIMIT" test -L "$2" || e2e_fail "socat made no pty for $1"
  readlink "$2" >"$2.pty"
}

# e2e_serial_map COM...: Wine's Ports key holds exactly these ports, each to its pty link
# in the run's serial folder; the server restarts to read it.
e2e_serial_map() {
  local folder=$E2E_OUT/serial com
  local reg=$folder/ports.reg
  printf 'REGEDIT4\n\n[-HKEY_LOCAL_MACHINE\\Software\\Wine\\Ports]\n\n' >"$reg"
  printf '[HKEY_LOCAL_MACHINE\\Software\\Wine\\Ports]\n' >>"$reg"
  for com in "$@"; do
    printf '"%s"="%s"\n' "$com" "$folder/$com" >>"$reg"
  done
  wine regedit /S "$reg" {E2E_LOCK}>&- >/dev/null 2>&1 || e2e_fail "could not map $* in Wine"
  wineserver -k >/dev/null 2>&1 {E2E_LOCK}>&- || true
  wineserver -w >/dev/null 2>&1 {E2E_LOCK}>&- || true
  quillo_wine_server_keep {E2E_LOCK}>&-
  # Wine's device manager makes the ports while the new server starts its services, and
  # lists each one under SERIALCOMM once it is there.
  e2e_poll "$E2E_LIMIT" e2e_serial_listed "$@" ||
    e2e_fail "Wine did not make the ports $*: $(tr -d '\r' <"$folder/serialcomm.txt")"
}

# e2e_serial_listed COM...: whether Wine lists every one of these ports as a serial device.
e2e_serial_listed() {
  local listed=$E2E_OUT/serial/serialcomm.txt com
  wine reg query 'HKLM\HARDWARE\DEVICEMAP\SERIALCOMM' >"$listed" 2>&1 {E2E_LOCK}>&- || return 1
  for com in "$@"; do
    tr -d '\r' <"$listed" | grep -q "REG_SZ *$com\$" || return 1
  done
}

# e2e_end_stale_serial: ends the socat processes of an earlier run that was killed
# outright, each known by its id and its pty's link.
e2e_end_stale_serial() {
  local pid link
  [ -f "$E2E_WORK/serial" ] || return 0
  while read -r pid link; do
    if tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null | grep -qF "link=$link "; then
      kill "$pid" 2>/dev/null || true
    fi
  done <"$E2E_WORK/serial"
  rm -f "$E2E_WORK/serial"
}

# e2e_serial_flush COM: forgets what the port received so far.
e2e_serial_flush() {
  : >"$E2E_OUT/serial/$1.bytes"
}

# e2e_serial_bytes COM: what the port received since the last flush, as upper-case hex
# bytes separated by single spaces.
e2e_serial_bytes() {
  od -An -v -tx1 "$E2E_OUT/serial/$1.bytes" | tr -s ' \n' '  ' | sed 's/^ //; s/ $//' |
    tr 'a-f' 'A-F'
}

# e2e_serial_repeats COM FRAME [COUNT]: whether the port received FRAME (hex bytes as
# e2e_serial_bytes prints them) at least COUNT times (1 unless given) and nothing else.
# A frame still on its way counts as something else; a poll looks again.
e2e_serial_repeats() {
  local seen count=0
  seen=$(e2e_serial_bytes "$1")
  while [[ "$seen" == "$2"* ]]; do
    seen=${seen#"$2"}
    seen=${seen# }
    count=$((count + 1))
  done
  [ -z "$seen" ] && [ "$count" -ge "${3:-1}" ]
}

# e2e_serial_stop COM: ends the port's socat, as a device that goes away: the pty closes
# and every later write to it fails.
e2e_serial_stop() {
  e2e_stop "socat-$1"
}

# e2e_serial_watch_dtr LIBRARY: preloads the DTR library (tests/e2e/dtr) into the
# programs that e2e_start runs from now on, so that their DTR changes on the run's ptys
# succeed and are logged for e2e_serial_dtr.
e2e_serial_watch_dtr() {
  [ -f "$1" ] || e2e_fail "no DTR library at $1"
  E2E_PROGRAM_ENV=(LD_PRELOAD="$1" QUILLO_DTR_LOG="$E2E_OUT/serial/dtr.log")
}

# e2e_serial_dtr COM: the port's DTR line as the DTR library logged it: 1 asserted, 0
# cleared (as it starts).
e2e_serial_dtr() {
  local pty log=$E2E_OUT/serial/dtr.log
  pty=$(cat "$E2E_OUT/serial/$1.pty")
  if [ -f "$log" ]; then
    awk -v pty="$pty" '$1 == pty { state = $2 } END { print state + 0 }' "$log"
  else
    echo 0
  fi
}
