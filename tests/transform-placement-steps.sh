# Sourced by the placement tests on a real X server (the Qt program, and the Windows program under
# Wine), after transform-window-steps.sh, once the program runs with --explore: where the
# Transform window opened, as a row of the geometry table. It lies wholly on the screen, its frame
# and title bar included; clear of every pixel of the drawing window's client; and on a screen of
# 1280 x 720 or more, with its whole client shown (nothing to scroll to). On a smaller screen it
# still lies wholly on the screen, with a client cut to fit, whose controls scroll.
# usage: . transform-placement-steps.sh; check_transform_placement
client() { # window id -> "x y width height" of its client area on the screen
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /^  Width/ {w=$NF} /^  Height/ {h=$NF} END {print x, y, w, h}'
}
extents() { # window id -> "left right top bottom" of its frame, all 0 without one
  local e
  e=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ',')
  echo "${e:-0 0 0 0}"
}

# The Transform window, opened (by --explore) on this screen: a row of the table, or a failure.
check_transform_placement() {
  read -r screen_width screen_height < <(xdotool getdisplaygeometry)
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
  if [ "$screen_width" -lt 1280 ] || [ "$screen_height" -lt 720 ]; then
    [ "$th" -lt 600 ] || fail "$row: the Transform window's client was not cut to fit the screen"
    echo "on screen, cut to fit, scrolling: $row"
    return
  fi
  if [ $((tx + tw)) -gt "$dx" ] && [ "$tx" -lt $((dx + dw)) ] && [ $((ty + th)) -gt "$dy" ] &&
    [ "$ty" -lt $((dy + dh)) ]; then
    fail "$row: the Transform window covers the drawing window's client"
  fi
  [ "$tw" = 530 ] && [ "$th" = 600 ] || fail "$row: the Transform window's client is not its whole 530 x 600"
  echo "on screen, clear of the picture, nothing cut: $row"
}
