#!/usr/bin/env bash
# The native Windows program under Wine, on the current X display: the picture grabbed with the
# pointer (xdotool, through SetCapture): B, undone with Ctrl+Z and redone with Ctrl+Y, then A1, a
# pan and the wheel; each picture the Linux export's.
# usage: grab-picture.sh PROGRAM.exe LINUX-EXPORT-TOOL WINE-PREFIX
set -euo pipefail
program=$1 reference=$2
. "$(dirname "$0")/wine-test.sh" "$3" # its own prefix and Wine server, ended here
. "$(dirname "$0")/../transform-window-steps.sh"
. "$(dirname "$0")/../grab-picture-steps.sh"

start_program 1 "${run[@]}" "$program"
grab_and_undo "$reference" 46 23 ctrl+y
drag_pan_and_zoom "$reference"
