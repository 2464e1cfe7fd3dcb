#!/usr/bin/env bash
# The Transform window of the Qt program on a real X server: a right click on the picture and
# the menu's "t" open it; typing a rotation into the matrix's fields redraws the picture as the
# export draws that matrix; Ctrl+C on the control panel puts the picture on the clipboard (read
# back with xclip); Ctrl+S and the save dialog write the export's bytes; F8 plays the motion and
# Escape stops it; Escape closes the window.
# usage: transform-window.sh PROGRAM EXPORT-TOOL   (on an X display, with no window manager)
set -euo pipefail
program=$1 export_tool=$2
. "$(dirname "$0")/x11-test.sh"
. "$(dirname "$0")/../transform-window-steps.sh"

start_program 0.3 "$program"

open_transform_from_menu 0.5
sleep 0.3
# The first field has the focus; Tab goes through the matrix row by row.
for value in 0 1 0 -1 0 0 0 0 1; do
  xdotool key ctrl+a
  xdotool type -- "$value"
  xdotool key Tab
done
"$export_tool" --matrix "0 1 0; -1 0 0; 0 0 1" "$work/rotation.png"
same_picture "$work/rotation.png" "typing a rotation"
echo "typing a rotation: the picture equals the export with that --matrix"

eval "$(xdotool getwindowgeometry --shell "$(window "Control Panel")")"
xdotool mousemove $((X + 60)) $((Y + 23)) click 1 # Draw: the control panel takes the focus
"$export_tool" --presses 2 --matrix "0 1 0; -1 0 0; 0 0 1" "$work/rotation2.png"
same_picture "$work/rotation2.png" "Draw after typing"
xdotool key ctrl+c
clipboard_holds image/png "$work/rotation2.png"
echo "Ctrl+C: the clipboard holds the picture"

xdotool key ctrl+s
wait_for "Save picture as"
# The dialog reads its folder before it takes keys, slowly under a sanitizer on a busy machine:
# what was typed before then is lost, so it is typed again while the dialog stays.
for _ in 1 2 3 4; do
  sleep 1.5
  xdotool key ctrl+a
  xdotool type -- "$work/saved.png"
  xdotool key Return
  for _ in $(seq 30); do [ -s "$work/saved.png" ] && break; sleep 0.1; done
  [ -s "$work/saved.png" ] || [ -z "$(window "Save picture as")" ] && break
done
saved_as "$work/saved.png" "$work/rotation2.png"
echo "Ctrl+S: the saved file is the export's, byte for byte"

activate_control_panel
plays_and_stops "$work/rotation.png"
echo "F8: the motion played and ended on one press's picture; Escape stopped it at once"

escape_closes_only_an_open_list
echo "Escape in an open list: the list closed, the Transform window stays"
escape_closes_transform
echo "Escape: the Transform window closed, the program runs on"
echo "1 passed, 0 failed"
