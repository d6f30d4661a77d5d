# Sourced by the scripts that run Windows programs under Wine: a private prefix, one
# wineserver for the whole run, and a virtual display when there is no display.
# Functions only; nothing runs when the file is sourced.

# quillo_wine_prefix DIR: use (and on first use create) the Wine prefix in DIR. Several
# scripts may ask for the same new prefix at once: one creates it, the others wait.
quillo_wine_prefix() {
  export WINEPREFIX="$1"
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml="
  local ready="$WINEPREFIX/.quillo-ready"
  [ -f "$ready" ] && return 0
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
    wineserver -w 9>&-
    local marlett=/usr/share/wine/fonts/marlett.ttf
    [ -f "$marlett" ] && cp "$marlett" "$WINEPREFIX/drive_c/windows/Fonts/" || true
    touch "$ready"
  ) 9>"$WINEPREFIX.lock"
}

# quillo_wine_server_keep: one persistent server, its output away from our pipes.
quillo_wine_server_keep() {
  wineserver -p >/dev/null 2>&1 </dev/null
}

# quillo_display_start: a virtual display unless DISPLAY names a working one.
# Sets QUILLO_XVFB_PID when it started one.
quillo_display_start() {
  QUILLO_XVFB_PID=
  if [ -n "${DISPLAY:-}" ] && timeout 2 xdpyinfo >/dev/null 2>&1; then
    return 0
  fi
  local n
  for n in $(seq 91 120); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
    QUILLO_XVFB_PID=$!
    export DISPLAY=":$n"
    local i
    for i in $(seq 1 100); do
      # A display that answers while our server has died belongs to someone else.
      kill -0 "$QUILLO_XVFB_PID" 2>/dev/null || break
      timeout 2 xdpyinfo >/dev/null 2>&1 && return 0
      sleep 0.1
    done
    kill "$QUILLO_XVFB_PID" 2>/dev/null || true
    QUILLO_XVFB_PID=
  done
  echo "wine-env: could not start a virtual display" >&2
  return 1
}

# quillo_wait_for PID [WINDOW [SECONDS]]: poll until process PID has ended or, when
# WINDOW (an xdotool name pattern) is given, such a window is shown. Fails after SECONDS
# (15 unless given); the caller tells the outcomes apart with kill -0.
quillo_wait_for() {
  # SECONDS counts whole seconds: one more keeps the wait at least as long as asked.
  local pid=$1 window=${2:-} deadline=$((SECONDS + ${3:-15} + 1))
  while [ "$SECONDS" -lt "$deadline" ]; do
    kill -0 "$pid" 2>/dev/null || return 0
    if [ -n "$window" ] && xdotool search --onlyvisible --name "$window" >/dev/null 2>&1; then
      return 0
    fi
    sleep 0.05
  done
  return 1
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
