#!/usr/bin/env bash
# The Transform window of the native Windows program under Wine, on the current X display: a
# right click on the picture and the menu's "t" open it; typing a rotation into the matrix's
# fields redraws the picture as the Linux export draws that matrix; Ctrl+C puts the picture on
# the clipboard (read back as the BMP Wine offers for CF_DIB); Ctrl+S and the save dialog write
# the export's bytes; F8 plays the motion and Escape stops it; Ctrl+Z and Ctrl+Y on a button
# undo and redo; Escape closes the window.
# With client-area animation turned off in the system's settings, F8 shows the still picture at
# once. The focus stays on its control while another window is active.
# usage: transform-window.sh PROGRAM.exe LINUX-EXPORT-TOOL WINE-PREFIX MOTION-SETTING.exe
set -euo pipefail
program=$1 reference=$2 motion_setting=$4
. "$(dirname "$0")/wine-test.sh" "$3" # its own prefix and Wine server, ended here
. "$(dirname "$0")/../transform-window-steps.sh"

start_program 1 "${run[@]}" "$program"

open_transform_from_menu 1
xdotool windowfocus --sync "$transform" 2>/dev/null || true
sleep 0.5
# The first field has the focus; Tab goes through the matrix row by row.
for value in 0 1 0 -1 0 0 0 0 1; do
  xdotool key End shift+Home
  xdotool type -- "$value"
  xdotool key Tab
done
"$reference" --matrix "0 1 0; -1 0 0; 0 0 1" "$work/rotation.png"
same_picture "$work/rotation.png" "typing a rotation"
echo "typing a rotation: the picture equals the export with that --matrix"

activate_control_panel
xdotool key ctrl+c
clipboard_holds image/bmp "$work/rotation.png"
echo "Ctrl+C: the clipboard holds the picture (CF_DIB)"

xdotool key ctrl+s
wait_for "Save picture as"
xdotool windowfocus "$(window "Save picture as")"
sleep 1.5 # the dialog reads its folder first
xdotool key ctrl+a
xdotool type -- "Z:${work//\//\\}\\saved.png"
xdotool key Return
saved_as "$work/saved.png" "$work/rotation.png"
echo "Ctrl+S: the saved file is the export's, byte for byte"

activate_control_panel
plays_and_stops "$work/rotation.png"
echo "F8: the motion played (SetTimer) and ended on the picture; Escape stopped it at once"

# Back in the Transform window, the focus is on the control that had it: the button after the
# matrix, Transpose, which Space presses.
give_keys_to "$transform"
sleep 0.5
xdotool key space
"$reference" --matrix "0 -1 0; 1 0 0; 0 0 1" "$work/transposed.png"
same_picture "$work/transposed.png" "Space after coming back to the Transform window"
echo "coming back: the focus was still on Transpose, and Space pressed it"

# From the button, Ctrl+Z undoes the scene's last change and Ctrl+Y redoes it.
xdotool key ctrl+z
same_picture "$work/rotation.png" "Ctrl+Z on the Transpose button"
xdotool key ctrl+y
same_picture "$work/transposed.png" "Ctrl+Y on the Transpose button"
echo "Ctrl+Z and Ctrl+Y on a button: the scene undone and redone"

escape_closes_transform
echo "Escape: the Transform window closed, the program runs on"

# Less motion: the program started again with the system's client-area animation off.
kill "$pid"
wait "$pid" 2>/dev/null || true
"${run[@]}" "$motion_setting" off | grep -q "animation off" || fail "the setting could not be turned off"
"${run[@]}" "$program" --matrix "0 1 0; -1 0 0; 0 0 1" >"$work/out" 2>&1 &
pid=$!
wait_for "Control Panel"
sleep 1
drawing=$(window "Linear Transform")
activate_control_panel
xdotool key F8
same_picture "$work/rotation.png" "F8 with less motion"
! picture_moves "$work/rotation.png" 10 || fail "with less motion the picture still moved"
"${run[@]}" "$motion_setting" on >/dev/null
echo "less motion: F8 showed the still picture at once and nothing moved"
echo "1 passed, 0 failed"
