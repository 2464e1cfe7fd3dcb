# Sourced by the tests that grab the picture on a real X server (the Qt program, and the Windows
# program under Wine), after transform-window-steps.sh: Draw, corner B dragged with the pointer
# from (4, 1) to (5, 2), undone and redone from the keyboard; then A1, a pan and the wheel; each
# picture the export's.
# usage: . grab-picture-steps.sh; grab_and_undo EXPORT-TOOL DRAW-X DRAW-Y REDO-KEY;
#        drag_pan_and_zoom EXPORT-TOOL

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

# After grab_and_undo: A1 dragged to (7, 8.5) (M follows), empty space dragged (the view pans), a
# notch of the wheel (it zooms about the pointer), each picture the export's of the scene the
# program then has; four undos give the design's picture back.
drag_pan_and_zoom() { # export-tool
  local export_tool=$1
  local matrix="-2.22222222222222 -1.27777777777778 0; 0.555555555555556 1.44444444444444 0; 7 8.5 1"
  eval "$(xdotool getwindowgeometry --shell "$drawing")"
  drag_on_picture 318 250 409 161
  "$export_tool" --matrix "$matrix" --triangle "0 0; 5 2; 1 4" "$work/a1.png"
  same_picture "$work/a1.png" "dragging A1"
  drag_on_picture 450 60 400 100
  "$export_tool" --matrix "$matrix" --triangle "0 0; 5 2; 1 4" --window "-0.9 10.1 0.12 14.12" \
    "$work/pan.png"
  same_picture "$work/pan.png" "panning"
  xdotool mousemove $((X + 100)) $((Y + 300)) click 4
  "$export_tool" --matrix "$matrix" --triangle "0 0; 5 2; 1 4" --window "-0.46 8.34 1.24 12.44" \
    "$work/zoom.png"
  same_picture "$work/zoom.png" "the wheel"
  echo "A1, a pan and the wheel: each picture the export of the scene they make"
  xdotool key ctrl+z ctrl+z ctrl+z ctrl+z
  same_picture "$work/design.png" "four undos"
  echo "four undos: the design's picture"
}

drag_on_picture() { # from-x from-y to-x to-y, picture pixels; X and Y: the picture's corner
  xdotool mousemove $((X + $1)) $((Y + $2)) mousedown 1
  for step in 1 2 3 4; do
    xdotool mousemove $((X + $1 + ($3 - $1) * step / 4)) $((Y + $2 + ($4 - $2) * step / 4))
    sleep 0.05
  done
  xdotool mouseup 1
}
