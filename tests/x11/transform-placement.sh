#!/usr/bin/env bash
# Where the Transform window opens on this screen, as a row of the geometry table: wholly on the
# screen, its frame and title bar included; clear of every pixel of the drawing window's client;
# and on a screen of 1280 x 720 or more, its whole client shown (nothing to scroll to). The
# design's two windows stay where they were.
# usage: transform-placement.sh PROGRAM   (on an X display, under a window manager or none)
set -euo pipefail
program=$1
. "$(dirname "$0")/x11-test.sh"
. "$(dirname "$0")/../transform-window-steps.sh"

client() { # window id -> "x y width height" of its client area on the screen
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /^  Width/ {w=$NF} /^  Height/ {h=$NF} END {print x, y, w, h}'
}
extents() { # window id -> "left right top bottom" of its frame, all 0 without one
  local e
  e=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ',')
  echo "${e:-0 0 0 0}"
}

read -r screen_width screen_height < <(xdotool getdisplaygeometry)
start_program 0.5 "$program" --explore
wait_for "Transform"
transform=$(window "Transform")
# The window manager's placement and late frame extents settle.
sleep 1
read -r dx dy dw dh < <(client "$drawing")
read -r tx ty tw th < <(client "$transform")
read -r l r t b < <(extents "$transform")
row="${screen_width}x$screen_height: drawing client $dx,$dy ${dw}x$dh; Transform client $tx,$ty ${tw}x$th, frame $l $r $t $b"
[ "$dw" = 500 ] && [ "$dh" = 500 ] || fail "$row: the drawing window's client is not 500 x 500"
[ $((tx - l)) -ge 0 ] && [ $((ty - t)) -ge 0 ] && [ $((tx + tw + r)) -le "$screen_width" ] &&
  [ $((ty + th + b)) -le "$screen_height" ] || fail "$row: the Transform window is not wholly on the screen"
if [ $((tx + tw)) -gt "$dx" ] && [ "$tx" -lt $((dx + dw)) ] && [ $((ty + th)) -gt "$dy" ] &&
  [ "$ty" -lt $((dy + dh)) ]; then
  fail "$row: the Transform window covers the drawing window's client"
fi
[ "$tw" = 530 ] && [ "$th" = 600 ] || fail "$row: the Transform window's client is not its whole 530 x 600"
echo "on screen, clear of the picture, nothing cut: $row"
echo "1 passed, 0 failed"
