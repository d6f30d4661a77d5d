#!/usr/bin/env bash
# Fault injection over the host tests: tools/mutate.py, with libclang's Python binding
# installed when it is missing. Run by hand before a change lands; not part of the tests.
set -eu
cd "$(dirname "$0")/.."

# /usr/bin/python3: the distribution's, which the binding installs into.
if ! /usr/bin/python3 -c 'import clang.cindex' 2>/dev/null; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  # A fresh machine's package lists may not know it yet.
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends python3-clang
fi
exec /usr/bin/python3 tools/mutate.py "$@"
