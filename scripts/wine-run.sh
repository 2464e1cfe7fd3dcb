#!/usr/bin/env bash
# Runs a Windows program under Wine, quietly and in the project's own prefix (made on first use):
# wine-run.sh PROGRAM.exe ARGS...
# WINEPREFIX may name another prefix. The first caller makes the prefix; others wait for it.
set -euo pipefail
project=$(cd "$(dirname "$0")/.." && pwd)
export WINEPREFIX=${WINEPREFIX:-$project/build/wine-prefix}
export WINEDEBUG=-all
# No menu entries or file associations written into the home folder.
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
if [ -x /usr/lib/wine/wine64 ]; then loader=/usr/lib/wine/wine64; else loader=$(command -v wine64 || command -v wine || true); fi
[ -n "$loader" ] || { echo "wine-run: Wine is not installed (apt-get install wine wine64)" >&2; exit 1; }
mkdir -p "$(dirname "$WINEPREFIX")"
(
  flock 9
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    "$loader" wineboot -i >/dev/null 2>&1
    wineserver -w
  fi
) 9>"$WINEPREFIX.lock"
exec "$loader" "$@"
