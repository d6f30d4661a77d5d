# Sourced by the scripts that run Windows programs under Wine: a private prefix, one
# wineserver for the whole run, and a virtual display when there is no display.
# Functions and one constant only; nothing runs when the file is sourced.

# What the stand-in logger needs in its environment to run (StartedByCheck.h): started
# without it, as by a double click on an operator's PC, it says it is a part of QuilloCheck
# and ends. Given to the stand-in alone, never to QuilloCheck, which must give it itself.
QUILLO_STANDIN_ENV=QUILLO_STANDIN=QuilloCheck

# quillo_under_tini SCRIPT [ARGS...]: runs the calling script again under tini, once.
# Wine leaves helper processes behind; under a PID 1 that does not reap them they would
# linger.
quillo_under_tini() {
  if [ -z "${QUILLO_UNDER_TINI:-}" ] && command -v tini >/dev/null; then
    export QUILLO_UNDER_TINI=1
    exec tini -s -- bash "$@"
  fi
}

# quillo_wine_version: the Wine on PATH, as `wine --version` says it ("wine-8.0 (Debian
# 8.0~repack-4)"); asked once per process tree.
quillo_wine_version() {
  if [ -z "${QUILLO_WINE_VERSION:-}" ]; then
    QUILLO_WINE_VERSION=$(wine --version 2>/dev/null | head -n 1)
    export QUILLO_WINE_VERSION
  fi
  echo "$QUILLO_WINE_VERSION"
}

# quillo_wine_major: the major version of the Wine on PATH ("8", "10").
quillo_wine_major() {
  local version
  version=$(quillo_wine_version)
  version=${version#wine-}
  echo "${version%%.*}"
}

# quillo_wine_place [DPI]: the name of the folder that keeps the prefixes and outputs of
# this Wine at DPI (96 unless given) apart from those of other Wines and other dpis, or
# nothing for Debian 12's Wine 8 at 96 dpi, whose folders stay where they always were:
# "wine10", "wine10-dpi144", "dpi144". A prefix made by one Wine is never used by another.
quillo_wine_place() {
  local major dpi=${1:-96} place=
  major=$(quillo_wine_major)
  [ "$major" = 8 ] || place=wine$major
  [ "$dpi" = 96 ] || place=${place:+$place-}dpi$dpi
  echo "$place"
}

# quillo_build_prefix BUILD [DPI]: the Windows-side tests' prefix of the build folder
# BUILD for the Wine on PATH at DPI (96 unless given): BUILD/wineprefix under Wine 8,
# BUILD/wine10/wineprefix under Wine 10, BUILD/wine10-dpi144/wineprefix at 144 dpi.
quillo_build_prefix() {
  local place
  place=$(quillo_wine_place "${2:-96}")
  echo "$1${place:+/$place}/wineprefix"
}

# quillo_wine_prefix DIR [DPI]: use (and on first use create) the Wine prefix in DIR,
# whose display has DPI dots per inch (96 unless given). Several scripts may ask for the
# same new prefix at once: one creates it, the others wait. A prefix remembers the Wine
# (major version) that made it and its dpi; one made by another Wine, or for another dpi,
# is refused.
quillo_wine_prefix() {
  export WINEPREFIX="$1"
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml="
  local ready="$WINEPREFIX/.quillo-ready" made
  made="Wine $(quillo_wine_major) at ${2:-96} dpi"
  if [ ! -f "$ready" ]; then
    mkdir -p "$WINEPREFIX"
    (
      flock 9
      [ -f "$ready" ] && exit 0
      # The server and Wine's helpers must not inherit the lock (9>&-).
      wine wineboot -i >"$WINEPREFIX/../wineboot.log" 2>&1 9>&- || true
      wineserver -w 9>&-
      # Wine draws its own caption and frame: the X window then equals GetWindowRect.
      wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /t REG_SZ /d N /f \
        >/dev/null 2>&1 9>&- || true
      if [ "${2:-96}" != 96 ]; then
        # The display's dpi, the desktop's and the fonts', as Windows keeps them; Wine
        # reads them as its programs start. The server goes, so that nothing the prefix
        # started so far keeps the old value.
        wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$2" /f \
          >/dev/null 2>&1 9>&- &&
          wine reg add 'HKCC\Software\Fonts' /v LogPixels /t REG_DWORD /d "$2" /f \
            >/dev/null 2>&1 9>&- || { echo "wine-env: could not set $2 dpi in $WINEPREFIX" >&2; exit 1; }
        wineserver -k 9>&- || true
      fi
      wineserver -w 9>&-
      local marlett=/usr/share/wine/fonts/marlett.ttf
      [ -f "$marlett" ] && cp "$marlett" "$WINEPREFIX/drive_c/windows/Fonts/" || true
      echo "$made" >"$ready"
    ) 9>"$WINEPREFIX.lock" || return 1
  fi
  local stamp
  stamp=$(cat "$ready")
  # An empty stamp: a prefix made before stamps said who made them, by Wine 8 at 96 dpi.
  [ -n "$stamp" ] || [ "$(quillo_wine_place "${2:-96}")" != "" ] || stamp=$made
  if [ "$stamp" != "$made" ]; then
    echo "wine-env: $WINEPREFIX was made by '$stamp', not by '$made';" \
      "remove it, or use another folder" >&2
    return 1
  fi
}

# quillo_wine_server_keep: one persistent server, its output away from our pipes.
quillo_wine_server_keep() {
  wineserver -p >/dev/null 2>&1 </dev/null
}

# quillo_display_start [DPI]: a virtual display unless DISPLAY names a working one; at DPI
# (96 unless given) its screen is as much larger than 1280 x 1024 as a scaled display has
# pixels, so that programs drawn larger still fit beside each other.
# Sets QUILLO_XVFB_PID when it started one.
quillo_display_start() {
  local width=$((1280 * ${1:-96} / 96)) height=$((1024 * ${1:-96} / 96))
  QUILLO_XVFB_PID=
  if [ -n "${DISPLAY:-}" ] && timeout 2 xdpyinfo >/dev/null 2>&1; then
    return 0
  fi
  # The machine's /tmp and the Debian 13 root's (tools/wine10-root.sh) are two, but the
  # abstract socket that an X server listens on and that clients try first is one for
  # both: a server in the root and one on the machine with the same number would share
  # their clients. The root takes numbers of its own, which no script on the machine
  # takes, and each side skips a number whose abstract socket is taken.
  local n first=91
  [ ! -f /.quillo-root-ready ] || first=151
  for n in $(seq "$first" $((first + 29))); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    grep -q "@/tmp/.X11-unix/X$n\$" /proc/net/unix 2>/dev/null && continue
    Xvfb ":$n" -screen 0 "${width}x${height}x24" -nolisten tcp -noreset >/dev/null 2>&1 &
    QUILLO_XVFB_PID=$!
    export DISPLAY=":$n"
    local i
    for i in $(seq 1 100); do
      # Only our own server will do: its id is in the display's lock file. Another one
      # may answer on that number while ours fails to start.
      kill -0 "$QUILLO_XVFB_PID" 2>/dev/null || break
      [ "$(tr -d ' \n' 2>/dev/null <"/tmp/.X$n-lock")" = "$QUILLO_XVFB_PID" ] &&
        timeout 2 xdpyinfo >/dev/null 2>&1 && return 0
      sleep 0.1
    done
    kill "$QUILLO_XVFB_PID" 2>/dev/null || true
    QUILLO_XVFB_PID=
  done
  echo "wine-env: could not start a virtual display" >&2
  return 1
}

# quillo_shown_window PID [NAME]: the X id of a shown window of process PID (Wine marks
# its windows with their process id) whose name matches the xdotool pattern NAME.
quillo_shown_window() {
  xdotool search --all --onlyvisible --pid "$1" --name "${2:-^}" 2>/dev/null | head -n 1
}

# quillo_wait_for PID [NAME [SECONDS]]: poll until process PID has ended or, when NAME is
# given, has shown a window whose name matches it ('^' for any). Fails after SECONDS (15
# unless given); the caller tells the outcomes apart with kill -0.
quillo_wait_for() {
  # SECONDS counts whole seconds: one more keeps the wait at least as long as asked.
  local pid=$1 name=${2:-} deadline=$((SECONDS + ${3:-15} + 1))
  while [ "$SECONDS" -lt "$deadline" ]; do
    kill -0 "$pid" 2>/dev/null || return 0
    [ -n "$name" ] && [ -n "$(quillo_shown_window "$pid" "$name")" ] && return 0
    sleep 0.05
  done
  return 1
}

# quillo_convert ARGUMENTS...: ImageMagick's convert. Debian 13 has ImageMagick 7, whose
# convert (kept for old command lines) prints a stray line "list" before what an -fx
# operator gives; its magick gives only what was asked for.
quillo_convert() {
  if command -v magick >/dev/null; then
    magick "$@"
  else
    convert "$@"
  fi
}

# quillo_wait_painted PID [NAME [SECONDS]]: poll until a shown window of process PID has
# been painted (is no longer all black, as a window is right after it is mapped).
quillo_wait_painted() {
  local pid=$1 name=${2:-^} deadline=$((SECONDS + ${3:-15} + 1)) id mean
  while [ "$SECONDS" -lt "$deadline" ]; do
    id=$(quillo_shown_window "$pid" "$name")
    if [ -n "$id" ]; then
      mean=$(timeout 10 import -window "$id" png:- 2>/dev/null |
             quillo_convert png:- -format '%[fx:mean>0.02]' info: 2>/dev/null || true)
      [ "$mean" = 1 ] && return 0
    fi
    sleep 0.05
  done
  return 1
}

# quillo_close_window PID [NAME]: Alt+F4 to a shown window of process PID, as a user
# closes it. No window manager is needed: the focus is set directly and the keys go
# through XTEST, which Wine takes as real input.
quillo_close_window() {
  local id
  id=$(quillo_shown_window "$@")
  [ -n "$id" ] || return 1
  timeout 5 xdotool windowfocus --sync "$id" && timeout 5 xdotool key alt+F4
}

# quillo_display_stop: end the virtual display that quillo_display_start started, if any.
quillo_display_stop() {
  if [ -n "${QUILLO_XVFB_PID:-}" ]; then
    kill "$QUILLO_XVFB_PID" 2>/dev/null || true
    wait "$QUILLO_XVFB_PID" 2>/dev/null || true
    QUILLO_XVFB_PID=
  fi
}

# quillo_wine_stop: end this prefix's server and the display we started.
quillo_wine_stop() {
  if [ -n "${WINEPREFIX:-}" ]; then
    wineserver -k >/dev/null 2>&1 || true
    wineserver -w >/dev/null 2>&1 || true
  fi
  quillo_display_stop
}
