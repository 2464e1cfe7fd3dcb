#!/usr/bin/env bash
# The Qt program's full screen on a real X server: the steps of full-screen-steps.sh.
# usage: full-screen.sh PROGRAM EXPORT-TOOL   (on an X display, under a window manager or none)
set -euo pipefail
program=$1 export_tool=$2
. "$(dirname "$0")/x11-test.sh"
. "$(dirname "$0")/../transform-window-steps.sh"
. "$(dirname "$0")/../full-screen-steps.sh"

start_program 1 "$program"
full_screen_steps "$export_tool" 60 23
echo "1 passed, 0 failed"
