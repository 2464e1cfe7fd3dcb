#!/usr/bin/env bash
# On an X display without a window manager: waits for the control panel, then presses "Draw"
# (at its design place, 14 + 7 + 39, 41 + 7 + 16).
set -euo pipefail
for _ in $(seq 300); do
  xdotool search --onlyvisible --name "^Control Panel$" >/dev/null 2>&1 && break
  sleep 0.1
done
sleep 0.3
xdotool mousemove 60 64 click 1
sleep 0.5
