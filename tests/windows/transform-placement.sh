#!/usr/bin/env bash
# Where the Windows program's Transform window opens under Wine on this screen: the steps of
# transform-placement-steps.sh. On a screen smaller than 1280 x 720, where its client scrolls,
# Tab also reaches every control, each wholly in view when it has the focus. No control covers
# another, and no text is broken into more lines than its box holds.
# usage: transform-placement.sh PROGRAM.exe WINE-PREFIX [PROBE.exe]   (on an X display)
set -euo pipefail
program=$1 probe=${3:-}
. "$(dirname "$0")/wine-test.sh" "$2" # its own prefix and Wine server, ended here
. "$(dirname "$0")/../transform-window-steps.sh"
. "$(dirname "$0")/../transform-placement-steps.sh"

start_program 1 "${run[@]}" "$program" --explore
check_transform_placement
passed=1
if [ -n "$probe" ]; then
  layout=$("${run[@]}" "$probe" layout Transform 2>/dev/null | tr -d '\r')
  echo "$layout" | grep -q '^controls=[1-9][0-9]* problems=0$' || fail "the Transform window's layout: $layout"
  echo "no control covers another, no text is cut: ${layout%% *}"
  passed=2
fi
read -r screen_width screen_height < <(xdotool getdisplaygeometry)
if [ -n "$probe" ] && { [ "$screen_width" -lt 1280 ] || [ "$screen_height" -lt 720 ]; }; then
  focus() { "${run[@]}" "$probe" focus Transform 2>/dev/null | tr -d '\r'; }
  xdotool windowactivate --sync "$(window Transform)" 2>/dev/null || true
  sleep 0.5
  stops=$(focus | sed 's/.*stops=//')
  [ "${stops:-0}" -gt 10 ] || fail "the Transform window has ${stops:-no} tab stops"
  : >"$work/reached"
  for _ in $(seq $((stops + 4))); do
    line=$(focus)
    read -r left top right bottom < <(echo "$line" | sed -n 's/^focus=\([-0-9]*\),\([-0-9]*\),\([-0-9]*\),\([-0-9]*\) .*/\1 \2 \3 \4/p')
    [ -n "${left:-}" ] || fail "no control of the Transform window has the focus: $line"
    read -r width height < <(echo "$line" | sed -n 's/.*client=\([0-9]*\),\([0-9]*\) .*/\1 \2/p')
    [ "$left" -ge 0 ] && [ "$top" -ge 0 ] && [ "$right" -le "$width" ] && [ "$bottom" -le "$height" ] ||
      fail "a control out of view when it has the focus: $line"
    echo "$line" | sed 's/.* id=\([0-9]*\) .*/\1/' >>"$work/reached"
    xdotool key --clearmodifiers Tab
    sleep 0.3
  done
  reached=$(sort -u "$work/reached" | wc -l)
  [ "$reached" -eq "$stops" ] || fail "Tab reached $reached of the $stops controls"
  echo "Tab reaches each of the $stops controls, each in view"
  passed=$((passed + 1))
fi
echo "$passed passed, 0 failed"
