#!/usr/bin/env bash
# Runs COMMAND on an X server of its own (Xvfb) with a screen of WIDTHxHEIGHT:
#   on-own-x-server.sh WIDTHxHEIGHT COMMAND...
# The server picks its display number itself (-displayfd), so that any number of these may start
# at once without two taking the same one. Only the holder of a fresh cookie may connect. However
# COMMAND ends, the server and the cookie's folder go too.
set -euo pipefail
screen=$1
shift
work=$(mktemp -d)
server_pid=
cleanup() {
  end_pid "$server_pid"
  wait 2>/dev/null || true
  rm -rf "$work"
}
source "$(dirname "${BASH_SOURCE[0]}")/child-processes.sh"

export XAUTHORITY=$work/Xauthority
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
# The server reads every cookie in its file whatever display it names; clients look theirs up
# by the number, added below once the server has said it.
touch "$XAUTHORITY"
xauth -q -f "$XAUTHORITY" add :0 . "$cookie"
Xvfb -displayfd 3 -screen 0 "${screen}x24" -noreset -nolisten tcp -auth "$XAUTHORITY" \
  3>"$work/display" >"$work/server.log" 2>&1 &
server_pid=$!
for _ in $(seq 300); do
  [ -s "$work/display" ] && break
  kill -0 "$server_pid" 2>/dev/null || { echo "Xvfb did not start:" >&2; cat "$work/server.log" >&2; exit 1; }
  sleep 0.05
done
number=$(head -n 1 "$work/display")
[ -n "$number" ] || { echo "Xvfb gave no display number" >&2; exit 1; }
xauth -q -f "$XAUTHORITY" add ":$number" . "$cookie"
export DISPLAY=:$number
run_command "$@"
