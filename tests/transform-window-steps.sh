# Sourced by the Transform window's tests on a real X server (the Qt program, and the Windows
# program under Wine): the steps both take. Needs fail MESSAGE and work (a scratch folder); the
# picture's X window is $drawing.
# usage: . transform-window-steps.sh

# The program's own window of that title (the Qt program's or Wine's), not a frame that a window
# manager's frames client titles alike.
window() {
  local id
  for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
    xprop -id "$id" WM_CLASS 2>/dev/null | grep -q '"linear-transform' && { echo "$id"; return; }
  done
}

# Starts the program (a command and its arguments) with its output in $work/out, waits for both
# of the design's windows, and sets pid and drawing; then lets the windows settle for a while.
start_program() { # settle-seconds command...
  local settle=$1
  shift
  "$@" >"$work/out" 2>&1 &
  pid=$!
  wait_for "Linear Transform"
  wait_for "Control Panel"
  drawing=$(window "Linear Transform")
  sleep "$settle"
}

wait_for() { # title
  for _ in $(seq 120); do
    [ -n "$(window "$1")" ] && return 0
    sleep 0.25
  done
  fail "no window \"$1\" appeared"
}

# Opens the Transform window from the picture's menu ("t" for "Change the transform…"), after a
# pause for the menu to show, and sets transform.
open_transform_from_menu() { # menu-seconds
  eval "$(xdotool getwindowgeometry --shell "$drawing")"
  xdotool mousemove $((X + 250)) $((Y + 250)) click 3
  sleep "$1"
  xdotool key t
  wait_for "Transform"
  transform=$(window "Transform")
}

# How many pixels of two pictures differ (or why they cannot be compared).
pixels_differ() { compare -metric AE "$1" "$2" null: 2>&1 || true; }

# A window (root: the whole screen) shows exactly expected.png within tries quarter seconds; the
# caller's differing is then the last count of pixels that differ.
window_shows() { # window tries expected.png
  for _ in $(seq "$2"); do
    import -window "$1" "$work/shown.png"
    differing=$(pixels_differ "$work/shown.png" "$3")
    [ "$differing" = 0 ] && return 0
    sleep 0.25
  done
  return 1
}

# The drawing window shows exactly expected.png, soon.
same_picture() { # expected.png what
  local differing=
  window_shows "$drawing" 40 "$1" || fail "$2: $differing pixels differ from the export"
}

# The clipboard, read as TYPE (image/png, image/bmp), holds exactly expected.png, soon.
clipboard_holds() { # type expected.png
  local differing=none
  for _ in $(seq 20); do
    sleep 0.25
    xclip -selection clipboard -t "$1" -o >"$work/clipboard" 2>/dev/null || continue
    differing=$(pixels_differ "$work/clipboard" "$2")
    [ "$differing" = 0 ] && return 0
  done
  fail "the clipboard's picture differs: $differing"
}

# The saved file appears and is expected.png's bytes.
saved_as() { # saved.png expected.png
  for _ in $(seq 100); do [ -s "$1" ] && break; sleep 0.1; done
  cmp -s "$1" "$2" || fail "the saved file is not the export's bytes"
}

# The picture differs from expected.png within tries tenths of a second.
picture_moves() { # expected.png tries
  for _ in $(seq "$2"); do
    import -window "$drawing" "$work/shown.png"
    [ "$(pixels_differ "$work/shown.png" "$1")" != 0 ] && return 0
    sleep 0.1
  done
  return 1
}

# F8 plays the motion in the drawing window: the picture moves, then ends on expected.png. Played
# again, Escape stops it at once on expected.png. The keys go to the active window.
plays_and_stops() { # expected.png
  xdotool key F8
  picture_moves "$1" 10 || fail "F8: the picture did not move"
  same_picture "$1" "the end of the play"
  xdotool key F8
  picture_moves "$1" 10 || fail "F8 again: the play did not start again"
  xdotool key Escape
  sleep 0.3
  import -window "$drawing" "$work/shown.png"
  [ "$(pixels_differ "$work/shown.png" "$1")" = 0 ] ||
    fail "Escape did not stop the play on the still picture"
}

# Gives a window the keyboard, as a window manager does for a window clicked. Without one, as
# here, Wine 10 leaves the X focus where it was on a click.
give_keys_to() { # window
  if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
    xdotool windowactivate --sync "$1" 2>/dev/null || true
  else
    xdotool windowfocus --sync "$1" 2>/dev/null || true
  fi
}

# A click on the control panel beside its buttons: it becomes the active window.
activate_control_panel() {
  local panel
  panel=$(window "Control Panel")
  eval "$(xdotool getwindowgeometry --shell "$panel")"
  xdotool mousemove $((X + 150)) $((Y + 70)) click 1
  give_keys_to "$panel"
  sleep 0.5
}

# Escape in an open list (Alt+E, the examples; Alt+Down opens it) closes the list only.
escape_closes_only_an_open_list() {
  give_keys_to "$transform"
  sleep 0.5
  xdotool key alt+e
  sleep 0.3
  xdotool key alt+Down
  sleep 0.5
  xdotool key Escape
  sleep 0.5
  xwininfo -id "$transform" 2>/dev/null | grep -q IsViewable ||
    fail "Escape in the open list of examples closed the Transform window"
}

# Escape in the Transform window's first field closes the window; the program runs on.
escape_closes_transform() {
  eval "$(xdotool getwindowgeometry --shell "$transform")"
  xdotool mousemove $((X + 60)) $((Y + 69)) click 1 # into the first field
  give_keys_to "$transform"
  sleep 0.5
  xdotool key Escape
  for _ in $(seq 40); do
    xwininfo -id "$transform" 2>/dev/null | grep -q IsViewable || break
    sleep 0.25
  done
  ! xwininfo -id "$transform" 2>/dev/null | grep -q IsViewable ||
    fail "Escape did not close the Transform window"
  kill -0 "$pid" 2>/dev/null || fail "the program ended"
}
