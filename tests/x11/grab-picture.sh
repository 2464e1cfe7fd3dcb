#!/usr/bin/env bash
# The Qt program on a real X server: the picture grabbed with the pointer (xdotool): B, A1, a pan
# and the wheel, undone and redone from the keyboard, each picture the export's.
# usage: grab-picture.sh PROGRAM EXPORT-TOOL   (on an X display, with no window manager)
set -euo pipefail
program=$1 export_tool=$2
. "$(dirname "$0")/x11-test.sh"
. "$(dirname "$0")/../transform-window-steps.sh"
. "$(dirname "$0")/../grab-picture-steps.sh"

start_program 0.3 "$program"
grab_and_undo "$export_tool" 60 23 ctrl+shift+z
drag_pan_and_zoom "$export_tool"
