# Sourced by the full-screen tests on a real X server (the Qt program, and the Windows program
# under Wine), after transform-window-steps.sh: F11 shows the picture over the whole screen as
# the export's picture in whole blocks; B is dragged there (the pointer maps back to picture
# pixels); Escape returns to the window, which shows the drag too; F11 and F11 again go in and
# out as well.
# usage: . full-screen-steps.sh; full_screen_steps EXPORT-TOOL DRAW-X DRAW-Y
# The screen's height must be a whole multiple of the picture's 500 pixels, its width no less.

# The whole screen shows picture.png scaled k times in its middle, black around it, soon.
screen_shows() { # picture.png what
  local differing=
  convert -size "${screen_width}x${screen_height}" xc:black \( "$1" -sample "$((k * 100))%" \) \
    -geometry "+$left+0" -composite "$work/expected-screen.png"
  # Long enough for a machine busy with other work: the screen is compared many times.
  window_shows root 80 "$work/expected-screen.png" ||
    fail "$2: $differing pixels of the screen differ from the export in ${k}x$k blocks"
}

# A window's client: X, Y (its top-left corner on the screen), WIDTH and HEIGHT. From xwininfo,
# which under a reparenting window manager gives the client's place where xdotool may not.
client_of() { # window
  local info
  info=$(xwininfo -id "$1")
  X=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  WIDTH=$(sed -n 's/.*Width: *//p' <<<"$info")
  HEIGHT=$(sed -n 's/.*Height: *//p' <<<"$info")
}

full_screen_steps() { # export-tool draw-x draw-y
  local export_tool=$1
  read -r screen_width screen_height < <(xdotool getdisplaygeometry)
  k=$((screen_height / 500)) left=$(((screen_width - screen_height) / 2))
  client_of "$(window "Control Panel")"
  xdotool mousemove $((X + $2)) $((Y + $3)) click 1
  "$export_tool" "$work/design.png"
  same_picture "$work/design.png" "Draw"
  client_of "$drawing"
  local before="$X $Y $WIDTH $HEIGHT"
  # Away from the picture, so that no hover shows over it.
  xdotool mousemove 0 0
  xdotool key F11
  screen_shows "$work/design.png" "F11"
  echo "F11: the screen shows the export in ${k}x$k blocks"

  # B at picture pixel (273, 429), dropped near (318, 393): it snaps to (5, 2).
  local bx=$((left + 273 * k + k / 2)) by=$((429 * k + k / 2))
  xdotool mousemove "$bx" "$by" mousedown 1
  for step in 1 2 3 4; do
    xdotool mousemove $((bx + 45 * k * step / 4)) $((by - 36 * k * step / 4))
    sleep 0.05
  done
  xdotool mouseup 1
  xdotool mousemove 0 0
  "$export_tool" --triangle "0 0; 5 2; 1 4" "$work/dragged.png"
  screen_shows "$work/dragged.png" "dragging B on the full screen"
  echo "dragging B on the full screen: the export with that --triangle, in blocks"

  xdotool key Escape
  same_picture "$work/dragged.png" "Escape"
  client_of "$drawing"
  [ "$X $Y $WIDTH $HEIGHT" = "$before" ] || fail "the drawing window moved: $before, now $X $Y $WIDTH $HEIGHT"
  echo "Escape: back in the drawing window, as it was, with the drag"
  xdotool key ctrl+z
  same_picture "$work/design.png" "Ctrl+Z"
  xdotool key F11
  screen_shows "$work/design.png" "F11 again"
  xdotool key F11
  same_picture "$work/design.png" "F11 a third time"
  echo "F11 twice: in and out of full screen"
}
