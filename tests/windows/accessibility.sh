#!/usr/bin/env bash
# The picture of the native Windows program on Windows' accessibility interfaces, read under Wine
# from another process as a screen reader reads it: a graphic named "Picture" whose description
# says the picture is blank before Draw and equals the Linux export's --describe after a press,
# and a description-changed event after the press. The windows' controls as a screen reader
# hears them: each with its role, and named by its own name or its label. A drop-down list's chosen
# item too wide for its closed box ends there in dots, heard whole.
# usage: accessibility.sh PROGRAM.exe PROBE.exe LINUX-EXPORT-TOOL WINE-PREFIX
set -euo pipefail
program=$1 probe=$2 reference=$3
. "$(dirname "$0")/wine-test.sh" "$4" # its own prefix and Wine server, ended here
window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
# Each line that follows is heard, whole, among the controls of the window named first.
expect_controls() {
  local title=$1 line
  shift
  "${run[@]}" "$probe" controls "$title" 2>/dev/null | tr -d '\r' >"$work/controls"
  for line in "$@"; do
    grep -qxF "$line" "$work/controls" || fail "in $title no control heard as $line: $(cat "$work/controls")"
  done
}
read_picture() { "${run[@]}" "$probe" describe "Linear Transform" 2>/dev/null | tr -d '\r'; }
# The description: from its line to the end, as it may span lines.
description() { sed -n '/^description=/,$p' "$1" | sed '1s/^description=//'; }

"${run[@]}" "$program" >"$work/out" 2>&1 &
pid=$!
for _ in $(seq 240); do
  [ -n "$(window "Control Panel")" ] && [ -n "$(window "Linear Transform")" ] && break
  sleep 0.25
done
[ -n "$(window "Control Panel")" ] || fail "the windows did not appear"
sleep 1

read_picture >"$work/before"
grep -qx 'role=40' "$work/before" || fail "not a graphic (ROLE_SYSTEM_GRAPHIC): $(cat "$work/before")"
grep -qx 'name=Picture' "$work/before" || fail "not named Picture: $(cat "$work/before")"
expected=$("$reference" --presses 0 --describe)
[ "$(description "$work/before")" = "$expected" ] ||
  fail "before Draw the description is not the blank picture's: $(cat "$work/before")"
echo "before Draw: a graphic named Picture, described as blank"

"${run[@]}" "$probe" watch "Linear Transform" 20 >"$work/watch" 2>/dev/null &
watcher=$!
for _ in $(seq 80); do grep -q watching "$work/watch" 2>/dev/null && break; sleep 0.25; done
eval "$(xdotool getwindowgeometry --shell "$(window "Control Panel")")"
xdotool mousemove $((X + 46)) $((Y + 23)) click 1
status=0
wait "$watcher" || status=$?
[ $status -eq 0 ] || fail "no description-changed event after Draw: $(tr -d '\r' <"$work/watch")"
echo "Draw: the description-changed event reached a WinEvent hook in another process"

read_picture >"$work/after"
expected=$("$reference" --presses 1 --describe)
[ "$(description "$work/after")" = "$expected" ] ||
  fail "after Draw the description is not the export's: $(cat "$work/after")"
echo "after Draw: the description equals linear-transform-export --describe"
# Push buttons (43); static text (41) by what it shows, described by its own name.
expect_controls "Control Panel" 'role=43|name=Draw|value=|description=' \
  'role=43|name=Exit|value=|description=' 'role=41|name=©|value=|description=Copyright' \
  'role=41|name=Graph2d 2005|value=|description='
echo "the control panel: its buttons and texts heard"
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true

# Every field of the Transform window has its own name, the matrix cells beyond each row's first
# (which no label stands before) included.
"${run[@]}" "$program" --explore --show grid >"$work/out" 2>&1 &
pid=$!
for _ in $(seq 240); do [ -n "$(window "Transform")" ] && break; sleep 0.25; done
[ -n "$(window "Transform")" ] || fail "the Transform window did not appear"
"${run[@]}" "$probe" fields Transform 2>/dev/null | tr -d '\r' >"$work/fields"
expected="name=M row x, column x'"
for name in "M row x, column y'" "M row x, column w'" "M row y, column x'" "M row y, column y'" \
  "M row y, column w'" "M row 1, column x'" "M row 1, column y'" "M row 1, column w'" Steps \
  "A x" "A y" "B x" "B y" "C x" "C y" "x min" "x max" "y min" "y max" \
  "As a command line" "As a page address"; do
  expected+=$'\n'"name=$name"
done
[ "$(cat "$work/fields")" = "$expected" ] || fail "the fields are named: $(cat "$work/fields")"
echo "the Transform window: each of its 22 fields is named"
# Drop-down lists (46) by their labels (by its own name where it has one, "Vary"), with the
# chosen item as their value; check boxes (44), checked or not; labels and notes as static text
# (41), mnemonics read as letters, an empty note undescribed.
expect_controls Transform 'role=46|name=Add a step|value=|description=' \
  'role=46|name=Examples|value=The demonstration scene|description=' \
  "role=46|name=Vary|value=M row x, column x'|description=" \
  'role=46|name=Language|value=English|description=' \
  'role=44|name=Grid|value=|description=|checked' \
  'role=44|name=Corner names|value=|description=' \
  'role=44|name=Fit to the triangles|value=|description=' \
  'role=41|name=Triangle ABC|value=|description=' 'role=41|name=x min|value=|description=' \
  'role=41|name=|value=|description=' \
  'role=41|name=Play: each point moves straight to its image, as a reflection cannot be reached by turning: the plane flips over through a line.|value=|description=Motion'
echo "the Transform window: its lists, check boxes and texts heard by name"
# An item wider than its list's closed box is shown there ending in dots, and heard whole.
"${run[@]}" "$probe" choose Transform Examples >/dev/null 2>&1 || fail "the example could not be chosen"
sleep 1
"${run[@]}" "$probe" lists Transform 2>/dev/null | tr -d '\r' >"$work/lists"
grep -qxF 'list=Examples|value=w ≠ 1: a third column of 0.5, 0, 1 (w is not divided out)|ellipsis' \
  "$work/lists" || fail "the long example is not shown ending in dots and heard whole: $(cat "$work/lists")"
! grep -v '|whole$\||ellipsis$' "$work/lists" || fail "a list's item is cut off or out of view"
echo "the Transform window: a long chosen item ends in dots in its closed box, heard whole"
echo "4 passed, 0 failed"
