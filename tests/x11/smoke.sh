#!/usr/bin/env bash
# The program on a real X server, with or without a window manager: the frames stand where the
# design puts them and no window ever reached the screen in another state; click "Draw" with the
# mouse, compare the window with the export, close the windows the way a window manager's close
# box does, and press "Exit".
# usage: smoke.sh PROGRAM EXPORT-TOOL SEND-DELETE-WINDOW WATCH-WINDOWS   (on an X display)
set -euo pipefail
program=$1 export_tool=$2 send_delete=$3 watch=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR=$work/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
fi
watcher=
fail() {
  [ -n "$watcher" ] && kill "$watcher" 2>/dev/null
  [ -s "$work/maps.txt" ] && { echo "--- what reached the screen:" >&2; cat "$work/maps.txt" >&2; }
  echo "FAIL: $*" >&2
  for out in "$work"/run*.out; do
    [ -s "$out" ] && { echo "--- the program's output ($(basename "$out")):" >&2; cat "$out" >&2; }
  done
  exit 1
}

# The program's own visible window of that caption, not a frame that a window manager captions
# alike.
find_window() { # title
  local id
  for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
    xprop -id "$id" WM_CLASS 2>/dev/null | grep -q '= "linear-transform"' && { echo "$id"; return; }
  done
}
# Deadlines are generous: under a sanitizer on a loaded machine start-up takes seconds.
wait_for_window() { # title
  for _ in $(seq 300); do
    id=$(find_window "$1")
    [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.1
  done
  fail "no window \"$1\""
}
origin() { # window id -> "x y" of its client area on the screen
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}'
}
size() { # window id -> "width height" of its client area
  xwininfo -id "$1" | awk '/^  Width/ {w=$NF} /^  Height/ {h=$NF} END {print w, h}'
}
extents() { # window id -> "left right top bottom" of its frame, all 0 without one
  local e
  e=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ',')
  echo "${e:-0 0 0 0}"
}
# Left and Top place the outer frame; the drawing window keeps a 500 x 500 client, the panel an
# outer size of 205 x 121. Prints the client's expected "x y width height".
expect_client() { # window id, left, top, client width or -outer width, likewise height
  local l r t b w=$4 h=$5
  read -r l r t b < <(extents "$1")
  [ "$w" -lt 0 ] && w=$((-w - l - r))
  [ "$h" -lt 0 ] && h=$((-h - t - b))
  echo "$(($2 + l)) $(($3 + t)) $w $h"
}
check_frame() { # window id, name, left, top, width, height (as expect_client)
  local want x y w h
  want=$(expect_client "$1" "$3" "$4" "$5" "$6")
  read -r x y < <(origin "$1")
  read -r w h < <(size "$1")
  [ "$x $y $w $h" = "$want" ] ||
    fail "$2: client at $x,$y size ${w}x$h, frame $(extents "$1"); wanted $want"
  echo "\"$2\" $want" >>"$work/expected.txt"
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

# Run 1: frames and what reached the screen; Draw; then close the panel (the program goes on),
# then the drawing window (it ends).
"$watch" linear-transform >"$work/maps.txt" &
watcher=$!
for _ in $(seq 100); do grep -q ready "$work/maps.txt" 2>/dev/null && break; sleep 0.05; done
"$program" >"$work/run1.out" 2>&1 &
pid=$!
draw=$(wait_for_window "Linear Transform")
panel=$(wait_for_window "Control Panel")
wait_until_shows "$draw" "$work/white.png" # up and painted: ready for the click
sleep 0.5                                  # frame extents that come late have come
check_frame "$draw" "Linear Transform" 220 40 500 500
check_frame "$panel" "Control Panel" 14 41 -205 -121
read -r px py < <(origin "$panel")
read -r dx _ < <(origin "$draw")
read -r _ r _ _ < <(extents "$panel")
read -r l _ _ _ < <(extents "$draw")
read -r pw _ < <(size "$panel")
[ $((px + pw + r)) -le $((dx - l)) ] || fail "the windows overlap"
kill "$watcher"
wait "$watcher" 2>/dev/null || true
watcher=
# Each window reached the screen once, already with its caption, place and size.
maps=$(grep -c '^map ' "$work/maps.txt" || true)
[ "$maps" -eq 2 ] || fail "$maps windows were mapped, not 2"
! grep -q '^title ' "$work/maps.txt" || fail "a caption changed on the screen"
while read -r want; do
  awk -v want="$want" '/^map / { sub(/^map [0-9]+ /, ""); if ($0 == want) found = 1 }
    END { exit !found }' "$work/maps.txt" || fail "not first shown as $want"
done <"$work/expected.txt"
click_at $((px + 7 + 39)) $((py + 7 + 16))  # Button1 "Draw": 7,7 78x33
wait_until_shows "$draw" "$work/export.png"

"$send_delete" "$panel"
for _ in $(seq 300); do
  [ -z "$(find_window "Control Panel")" ] && break
  sleep 0.1
done
[ -z "$(find_window "Control Panel")" ] || fail "the panel is still shown"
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
