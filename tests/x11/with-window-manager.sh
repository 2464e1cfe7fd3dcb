#!/usr/bin/env bash
# Runs COMMAND on the current X display under a window manager, started first and ended after.
# usage: with-window-manager.sh none|mutter|openbox COMMAND...
# Whatever way COMMAND ends (passing, failing, or this script being signalled), the window
# manager, its session bus and the folders made here go too. The bus daemon is started here,
# as a child, rather than through dbus-run-session: a signalled dbus-run-session leaves its
# daemon running, and a child is also what a test runner's timeout kills along with the tree.
set -euo pipefail
wm=$1
shift
[ "$wm" = none ] && exec "$@"
work=$(mktemp -d)
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$work/runtime}
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
log=$work/wm.log
bus_pid=
wm_pid=
cleanup() {
  end_pid "$wm_pid"
  end_pid "$bus_pid"
  wait 2>/dev/null || true
  rm -rf "$work"
}
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/child-processes.sh"

case $wm in
mutter)
  dbus-daemon --session --nofork --nopidfile --address="unix:path=$work/bus" \
    --print-address=3 3>"$work/bus.address" >/dev/null 2>&1 &
  bus_pid=$!
  for _ in $(seq 100); do [ -s "$work/bus.address" ] && break; sleep 0.05; done
  [ -s "$work/bus.address" ] || { echo "the session bus did not start" >&2; exit 1; }
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus.address")
  export DBUS_SESSION_BUS_ADDRESS
  mutter --x11 --replace >"$log" 2>&1 &
  ;;
openbox) openbox >"$log" 2>&1 & ;;
*)
  echo "unknown window manager $wm" >&2
  exit 2
  ;;
esac
wm_pid=$!
# A window manager announces itself on the root window once it manages the screen.
for _ in $(seq 300); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  kill -0 "$wm_pid" 2>/dev/null || { echo "$wm did not start:" >&2; cat "$log" >&2; exit 1; }
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || { echo "$wm never took the screen" >&2; exit 1; }
run_command "$@"
