#!/usr/bin/env bash
# A Debian 13 ("trixie") root for running the Windows-side and end-to-end tests under
# Wine 10, which scales programs that are not DPI aware as Windows 10 and 11 do (Debian
# 12's Wine 8 does not). The root is made once and kept between runs.
#
#   bash tools/wine10-root.sh ensure            make the root when missing or unfinished
#   bash tools/wine10-root.sh run COMMAND...    run COMMAND inside it, in the current
#                                               folder, with the project's tree mounted
#   bash tools/wine10-root.sh remove            unmount what is bound into it, delete it
#   bash tools/wine10-root.sh path              print where it is
#
# QUILLO_WINE10_ROOT names the root's folder (/var/lib/quillo/wine10-root unless set).
#
# `run` binds /proc, /sys, /dev, /dev/pts (socat's ptys), a tmpfs /dev/shm of its own and
# the project's tree at the same absolute path into the root, so the build tree's absolute
# paths work there. Every run holds a shared lock while it uses the mounts; the first run
# in mounts them, the last one out unmounts them, deepest first, in an EXIT trap. Mounts
# that a killed run left behind are cleared before mounting again.
#
# Never delete the root, or a folder in it, with a plain `rm -rf`: while /dev or the
# project's tree is bound into it, that deletes the host's own files. `remove` unmounts
# first, checks that nothing is mounted below the root any more (a bind of a folder on the
# same file system is not stopped by --one-file-system alone), and then uses
# `rm -rf --one-file-system`.
set -eu

root=$(realpath -m "${QUILLO_WINE10_ROOT:-/var/lib/quillo/wine10-root}")
[ "$root" != / ] || { echo "wine10-root: the root cannot be /" >&2; exit 2; }

# What the tests call inside the root: Wine, the virtual display and its tools, the serial
# bridge, screenshots, ctest, a reaper for Wine's helpers, marlett.ttf for the captions,
# the cross binutils that the Windows build's own image check (quillo_image) runs, and a C
# library for the host-built DTR library (libc6 comes with the root).
packages=(
  wine64 wine fonts-wine
  xvfb x11-utils xdotool
  socat imagemagick cmake tini
  binutils-mingw-w64-x86-64
  procps
)

# Made by the last step of `ensure`, holding the package list: a root without it (an
# interrupted debootstrap or install) is not trusted.
stamp=$root/.quillo-root-ready
# Made once debootstrap has finished: the package step can then be redone alone.
bootstrapped=$root/.quillo-debootstrapped
# Lock files beside the root, not in it: `mounts` is held exclusively while mounting or
# unmounting, `users` is held shared by every run for as long as it uses the mounts, and
# whole only by one that holds `mounts` too (and so never blocks waiting for it).
mounts_lock=$root.mounts.lock
users_lock=$root.users.lock

say() {
  echo "wine10-root: $*" >&2
}

# mounts_below: every mount point at or below the root, deepest first.
mounts_below() {
  # Field 5 of mountinfo is the mount point, with blanks written as octal escapes.
  awk -v root="$root" '{
      point = $5
      gsub(/\\040/, " ", point); gsub(/\\011/, "\t", point); gsub(/\\134/, "\\", point)
      if (point == root || index(point, root "/") == 1) print length(point) "\t" point
    }' /proc/self/mountinfo | sort -rn -k1,1 | cut -f 2-
}

# unmount_all: unmounts everything below the root, deepest first. A mount that is busy (a
# process of a killed run still has it open) is detached lazily: it is gone from the tree
# at once, so nothing can be deleted through it.
unmount_all() {
  local point
  while IFS= read -r point; do
    [ -n "$point" ] || continue
    umount "$point" 2>/dev/null || umount -l "$point" 2>/dev/null ||
      { say "could not unmount $point"; return 1; }
  done < <(mounts_below)
  [ -z "$(mounts_below)" ] || { say "still mounted below $root: $(mounts_below | paste -sd ' ')"; return 1; }
}

# remove_tree: deletes the root once nothing is mounted below it.
remove_tree() {
  unmount_all
  [ -z "$(mounts_below)" ] || return 1
  rm -rf --one-file-system "$root"
}

# bind SOURCE: binds SOURCE at the same path inside the root, private, so that mounting
# below it never propagates back to the host's own tree.
bind() {
  mkdir -p "$root$1"
  mount --bind "$1" "$root$1"
  mount --make-private "$root$1"
}

# mount_system: the system folders, as apt-get needs them too.
mount_system() {
  mountpoint -q "$root/proc" || bind /proc
  mountpoint -q "$root/sys" || bind /sys
  mountpoint -q "$root/dev" || bind /dev
  mountpoint -q "$root/dev/pts" || bind /dev/pts
}

# mount_all TREE: the system folders and TREE, unless they are mounted already.
mount_all() {
  local tree=$1
  mount_system
  # Wine and X keep shared memory here; the host's /dev/shm stays the host's.
  mountpoint -q "$root/dev/shm" || mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$root/dev/shm"
  mountpoint -q "$root$tree" || bind "$tree"
}

# in_root COMMAND...: COMMAND inside the root as root, with a plain environment and
# without our locks.
in_root() {
  chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
    LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@" 7>&- 8>&-
}

ensure() {
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "${packages[*]}" ]; then
    return 0
  fi
  command -v debootstrap >/dev/null || { say "debootstrap is missing (tools/setup.sh installs it)"; exit 1; }
  mkdir -p "$(dirname "$root")"
  exec 8>"$mounts_lock"
  exec 7>"$users_lock"
  flock 8
  # A run may be using an older root (a package added to the list): wait until none does.
  # Never wait for the users lock while holding the mounts lock, which a run needs to
  # leave: the users lock is only ever taken whole with the mounts lock held.
  until flock -xn 7; do
    flock -u 8
    sleep 1
    flock 8
  done
  if [ ! -f "$bootstrapped" ]; then
    if [ -e "$root" ]; then
      say "removing the unfinished root at $root"
      remove_tree
    fi
    say "making a Debian 13 root at $root (debootstrap, about 2 minutes)"
    local started=$SECONDS
    debootstrap --variant=minbase trixie "$root" >"$root.debootstrap.log" 2>&1 ||
      { say "debootstrap failed; its log: $root.debootstrap.log"; tail -n 20 "$root.debootstrap.log" >&2; exit 1; }
    touch "$bootstrapped"
    say "debootstrap took $((SECONDS - started)) s"
  fi
  say "installing ${packages[*]} in the root (about 3 minutes)"
  local started=$SECONDS status=0
  trap 'unmount_all || true' EXIT
  trap 'exit 130' INT TERM HUP
  mount_system
  {
    in_root dpkg --configure -a &&
      in_root apt-get update -qq &&
      in_root apt-get install -y -qq --no-install-recommends "${packages[@]}"
  } >"$root.install.log" 2>&1 || status=$?
  unmount_all
  trap - EXIT
  if [ "$status" -ne 0 ]; then
    say "installing in the root failed; its log: $root.install.log"
    tail -n 20 "$root.install.log" >&2
    exit 1
  fi
  echo "${packages[*]}" >"$stamp"
  say "installed in $((SECONDS - started)) s: Wine $(in_root dpkg-query -W -f='${Version}' wine64)"
  flock -u 7
  flock -u 8
}

# leave: the EXIT trap of `run`. The last user out unmounts.
leave() {
  flock 8
  # Turning our shared hold into an exclusive one succeeds only when no other run holds
  # the users lock: then no one uses the mounts.
  if flock -xn 7; then
    unmount_all || true
  fi
  flock -u 7 || true
  flock -u 8
}

run() {
  [ $# -gt 0 ] || { say "run: no command"; exit 2; }
  [ -f "$stamp" ] || { say "no finished root at $root: run 'bash tools/wine10-root.sh ensure'"; exit 1; }
  # The project's tree: the top of the git checkout this script is in.
  local tree
  tree=$(cd "$(dirname "$0")/.." && pwd -P)
  case "$PWD/" in
    "$tree"/*) ;;
    *) say "run: the current folder must be inside $tree"; exit 2 ;;
  esac
  exec 8>"$mounts_lock"
  exec 7>"$users_lock"
  flock 8
  if flock -xn 7; then
    # No other run uses the root: whatever is mounted there was left by a killed run.
    unmount_all
    flock -s 7
  else
    flock -s 7
  fi
  trap leave EXIT
  trap 'exit 130' INT TERM HUP
  mount_all "$tree"
  flock -u 8
  # The command must not hold our locks (7 and 8): a process it leaves behind would keep
  # the mounts from ever being cleared.
  # The environment goes in, less what names the host's Wine, its prefixes or its display.
  local status=0
  chroot "$root" /usr/bin/env -u WINEPREFIX -u WINESERVER -u WINELOADER -u WINEDLLPATH \
    -u QUILLO_WINEPREFIX -u QUILLO_WINE_VERSION -u DISPLAY -u XAUTHORITY \
    PATH=/usr/sbin:/usr/bin:/sbin:/bin /bin/sh -c 'cd "$1" && shift && exec "$@"' \
    sh "$PWD" "$@" 7>&- 8>&- || status=$?
  return "$status"
}

case "${1:-}" in
  ensure) ensure ;;
  run) shift; run "$@" ;;
  remove)
    exec 8>"$mounts_lock"
    flock 8
    exec 7>"$users_lock"
    flock -xn 7 || { say "a run is using $root: remove it when that has ended"; exit 1; }
    if [ -e "$root" ]; then
      remove_tree
      say "removed $root"
    fi
    rm -f "$root.debootstrap.log" "$root.install.log"
    ;;
  path) echo "$root" ;;
  *)
    sed -n '2,/^set -eu/{/^#/s/^# \{0,1\}//p}' "$0" >&2
    exit 2
    ;;
esac
