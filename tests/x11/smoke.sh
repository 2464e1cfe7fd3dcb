#!/usr/bin/env bash
# The program on a real X server: click "Draw" with the mouse, compare the window with the export,
# close the windows the way a window manager does, and press "Exit".
# usage: smoke.sh PROGRAM EXPORT-TOOL SEND-DELETE-WINDOW   (inside xvfb-run)
set -euo pipefail
program=$1 export_tool=$2 send_delete=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
fail() {
  echo "FAIL: $*" >&2
  for out in "$work"/run*.out; do
    [ -s "$out" ] && { echo "--- the program's output ($(basename "$out")):" >&2; cat "$out" >&2; }
  done
  exit 1
}

# Deadlines are generous: under a sanitizer on a loaded machine start-up takes seconds.
wait_for_window() { # title
  for _ in $(seq 300); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || true
    [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.1
  done
  fail "no window \"$1\""
}
origin() { # window id -> "x y" of its client area on the screen
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}'
}
click_at() { xdotool mousemove "$1" "$2" click 1; }
alive() { kill -0 "$1" 2>/dev/null; }
differs() { # window id, expected png -> the number of differing pixels
  import -window "$1" "$work/shown.png"
  compare -metric AE "$work/shown.png" "$2" null: 2>&1 || true
}
wait_until_shows() { # window id, expected png
  for _ in $(seq 300); do
    [ "$(differs "$1" "$2")" = "0" ] && return
    sleep 0.1
  done
  fail "the window differs from $(basename "$2") in $(differs "$1" "$2") pixels"
}

"$export_tool" --presses 0 "$work/white.png"
"$export_tool" "$work/export.png"

# Run 1: Draw, then close the panel (the program goes on), then the drawing window (it ends).
"$program" >"$work/run1.out" 2>&1 &
pid=$!
draw=$(wait_for_window "Linear Transform")
panel=$(wait_for_window "Control Panel")
read -r px py < <(origin "$panel")
read -r dx dy < <(origin "$draw")
[ "$dx $dy" = "220 40" ] || fail "drawing window at $dx,$dy"
wait_until_shows "$draw" "$work/white.png" # up and painted: ready for the click
click_at $((px + 7 + 39)) $((py + 7 + 16))  # Button1 "Draw": 7,7 78x33
wait_until_shows "$draw" "$work/export.png"

"$send_delete" "$panel"
for _ in $(seq 300); do
  [ -z "$(xdotool search --onlyvisible --name '^Control Panel$' 2>/dev/null)" ] && break
  sleep 0.1
done
[ -z "$(xdotool search --onlyvisible --name '^Control Panel$' 2>/dev/null)" ] || fail "the panel is still shown"
sleep 0.3
alive $pid || fail "closing the control panel ended the program"
"$send_delete" "$draw"
status=0
wait $pid || status=$?
[ $status -eq 0 ] || fail "closing the drawing window ended with code $status"

# Run 2: "Exit" ends the program at once with code 0, printing nothing.
"$program" >"$work/run2.out" 2>&1 &
pid=$!
draw=$(wait_for_window "Linear Transform")
panel=$(wait_for_window "Control Panel")
wait_until_shows "$draw" "$work/white.png"
read -r px py < <(origin "$panel")
click_at $((px + 98 + 39)) $((py + 7 + 16))  # Button2 "Exit": 98,7 78x33
status=0
wait $pid || status=$?
[ $status -eq 0 ] || fail "Exit ended with code $status"
[ ! -s "$work/run2.out" ] || fail "Exit printed: $(cat "$work/run2.out")"
echo "1 passed, 0 failed"
