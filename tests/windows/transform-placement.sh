#!/usr/bin/env bash
# Where the Windows program's Transform window opens under Wine on this screen: the steps of
# transform-placement-steps.sh.
# usage: transform-placement.sh PROGRAM.exe WINE-PREFIX   (on an X display)
set -euo pipefail
program=$1
. "$(dirname "$0")/wine-test.sh" "$2" # its own prefix and Wine server, ended here
. "$(dirname "$0")/../transform-window-steps.sh"
. "$(dirname "$0")/../transform-placement-steps.sh"

start_program 1 "${run[@]}" "$program" --explore
check_transform_placement
echo "1 passed, 0 failed"
