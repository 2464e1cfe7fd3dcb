# Sourced by the tests that grab the picture on a real X server (the Qt program, and the Windows
# program under Wine), after transform-window-steps.sh: Draw, corner B dragged with the pointer
# from (4, 1) to (5, 2), undone and redone from the keyboard, each picture the export's.
# usage: . grab-picture-steps.sh; grab_and_undo EXPORT-TOOL DRAW-X DRAW-Y REDO-KEY

grab_and_undo() { # export-tool draw-x draw-y redo-key
  local export_tool=$1 redo=$4
  eval "$(xdotool getwindowgeometry --shell "$(window "Control Panel")")"
  xdotool mousemove $((X + $2)) $((Y + $3)) click 1
  "$export_tool" "$work/design.png"
  same_picture "$work/design.png" "Draw"
  eval "$(xdotool getwindowgeometry --shell "$drawing")"
  # B at picture pixel (273, 429); the drop near (318, 393) snaps to (5, 2).
  xdotool mousemove $((X + 273)) $((Y + 429)) mousedown 1
  for step in 1 2 3 4; do
    xdotool mousemove $((X + 273 + 45 * step / 4)) $((Y + 429 - 36 * step / 4))
    sleep 0.05
  done
  xdotool mouseup 1
  "$export_tool" --triangle "0 0; 5 2; 1 4" "$work/dragged.png"
  same_picture "$work/dragged.png" "dragging B"
  echo "dragging B: the picture equals the export with that --triangle"
  xdotool key ctrl+z
  same_picture "$work/design.png" "Ctrl+Z"
  xdotool key "$redo"
  same_picture "$work/dragged.png" "$redo"
  echo "Ctrl+Z and $redo: the design's picture, then the drag again"
}
