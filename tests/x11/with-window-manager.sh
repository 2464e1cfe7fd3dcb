#!/usr/bin/env bash
# Runs COMMAND on the current X display under a window manager, started first and ended after.
# usage: with-window-manager.sh none|mutter|openbox COMMAND...
set -euo pipefail
wm=$1
shift
[ "$wm" = none ] && exec "$@"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"
log=$(mktemp)
case $wm in
mutter) dbus-run-session -- mutter --x11 --replace >"$log" 2>&1 & ;;
openbox) openbox >"$log" 2>&1 & ;;
*)
  echo "unknown window manager $wm" >&2
  exit 2
  ;;
esac
wm_pid=$!
stop_wm() {
  kill "$wm_pid" 2>/dev/null || true
  wait "$wm_pid" 2>/dev/null || true
  rm -f "$log"
}
trap stop_wm EXIT
# A window manager announces itself on the root window once it manages the screen.
for _ in $(seq 300); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  kill -0 "$wm_pid" 2>/dev/null || { echo "$wm did not start:" >&2; cat "$log" >&2; exit 1; }
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || { echo "$wm never took the screen" >&2; exit 1; }
"$@"
