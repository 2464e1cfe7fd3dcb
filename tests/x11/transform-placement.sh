#!/usr/bin/env bash
# Where the Qt program's Transform window opens on this screen: the steps of
# transform-placement-steps.sh. The design's two windows stay where they were.
# usage: transform-placement.sh PROGRAM   (on an X display, under a window manager or none)
set -euo pipefail
program=$1
. "$(dirname "$0")/x11-test.sh"
. "$(dirname "$0")/../transform-window-steps.sh"
. "$(dirname "$0")/../transform-placement-steps.sh"

start_program 0.5 "$program" --explore
check_transform_placement
echo "1 passed, 0 failed"
