#!/usr/bin/env bash
# The Qt program on a real X server: the picture grabbed with the pointer (xdotool), undone and
# redone from the keyboard, each picture the export's.
# usage: grab-picture.sh PROGRAM EXPORT-TOOL   (on an X display, with no window manager)
set -euo pipefail
program=$1 export_tool=$2
work=$(mktemp -d)
pid=
cleanup() {
  [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR=$work/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
fi
fail() {
  echo "FAIL: $*" >&2
  [ -s "$work/out" ] && { echo "--- the program's output:" >&2; cat "$work/out" >&2; }
  exit 1
}
. "$(dirname "$0")/../transform-window-steps.sh"
. "$(dirname "$0")/../grab-picture-steps.sh"

"$program" >"$work/out" 2>&1 &
pid=$!
wait_for "Linear Transform"
wait_for "Control Panel"
drawing=$(window "Linear Transform")
sleep 0.3
grab_and_undo "$export_tool" 60 23 ctrl+shift+z
