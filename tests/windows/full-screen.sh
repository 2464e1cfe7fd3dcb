#!/usr/bin/env bash
# The native Windows program's full screen under Wine, on the current X display: the steps of
# full-screen-steps.sh (the popup over the monitor, the picture in whole blocks, the pointer
# through it, Escape and F11).
# usage: full-screen.sh PROGRAM.exe LINUX-EXPORT-TOOL WINE-PREFIX
set -euo pipefail
program=$1 reference=$2
. "$(dirname "$0")/wine-test.sh" "$3" # its own prefix and Wine server, ended here
. "$(dirname "$0")/../transform-window-steps.sh"
. "$(dirname "$0")/../full-screen-steps.sh"

start_program 1 "${run[@]}" "$program"
full_screen_steps "$reference" 46 23
echo "1 passed, 0 failed"
