#!/usr/bin/env bash
# The Challenges window of the native Windows program under Wine, as a learner and a screen reader
# meet it, for a user whose name no single code page holds: a level solved from the command line
# is kept under the user's application data, the window's controls are heard by name, the
# program is closed and started again with the level still solved; a garbled file is named in
# the window, never a crash, and kept beside the file the next level solved writes afresh.
# usage: challenges.sh PROGRAM.exe PROBE.exe WINE-PREFIX
set -euo pipefail
program=$1 probe=$2
# Wine names the user's profile folder after the Unix user.
export USER='Zoë-Ζωή-Зоя' LOGNAME='Zoë-Ζωή-Зоя'
. "$(dirname "$0")/wine-test.sh" "$3" # its own prefix and Wine server, ended here
folder="$WINEPREFIX/drive_c/users/$USER/AppData/Roaming/linear-transform"
shown='C:\users\'"$USER"'\AppData\Roaming\linear-transform\challenges.txt'
window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
probe() { "${run[@]}" "$probe" "$1" Challenges 2>/dev/null | tr -d '\r'; }

# Starts the program with ARGS and waits for its Challenges window.
start() {
  "${run[@]}" "$program" "$@" >"$work/out" 2>&1 &
  pid=$!
  for _ in $(seq 240); do
    [ -n "$(window Challenges)" ] && break
    kill -0 "$pid" 2>/dev/null || fail "the program ended at start: $(cat "$work/out")"
    sleep 0.25
  done
  [ -n "$(window Challenges)" ] || fail "the Challenges window did not appear"
  sleep 1
}
# Closes the drawing window as a user does, which ends the program.
close() {
  xdotool windowactivate --sync "$(window "Linear Transform")" key --clearmodifiers alt+F4
  for _ in $(seq 80); do kill -0 "$pid" 2>/dev/null || break; sleep 0.25; done
  kill -0 "$pid" 2>/dev/null && fail "the program did not end when its drawing window closed"
  wait "$pid" || fail "the program ended with status $?"
  pid=
}
solve_level_4() { start --challenge 4 --matrix "1 0 0; 0 1 0; 2 1 1"; }

# The prefix lasts from one run of the test to the next: its progress goes first.
rm -rf "$folder"
start --challenges
close
[ ! -e "$folder" ] || fail "the progress is written before any level is solved"
solve_level_4
[ "$(cat "$folder/challenges.txt" 2>/dev/null)" = "linear-transform challenges solved: 4" ] ||
  fail "level 4 was not kept in $folder: $(ls -la "$folder" 2>&1)"
probe controls >"$work/controls"
# Push buttons (43) by name, the level list's label, the group and the feedback, the link's
# field (text, 42) by its label with the link as its value, the level list (46) by its label
# with the level as its value, the feedback (static text, 41) described as such.
for line in 'role=43|name=Hint|value=' "role=43|name=Copy the challenge's link|value=" \
  'role=43|name=Previous|value=' 'role=43|name=Next|value=' 'role=43|name=Close|value=' \
  '|name=Level:|value=' '|name=Translations|value=' '|name=Met (the fewest is 1 step).|value=' \
  'role=42|name=Link:|value=index.html?challenge=4' \
  'role=46|name=Level:|value=4. Type the third row (solved)|' \
  'role=41|name=Met (the fewest is 1 step).|value=|description=Feedback'; do
  grep -qF "$line" "$work/controls" || fail "no control heard as $line: $(cat "$work/controls")"
done
echo "level 4 met from the command line, kept under the user's own folder; the controls heard by name"
close

start --challenges
probe items >"$work/items"
grep -qx 'item=4. Type the third row (solved)' "$work/items" || fail "level 4 is not marked at the next start: $(cat "$work/items")"
grep -qx 'item=1. Slide right' "$work/items" || fail "level 1 is marked: $(cat "$work/items")"
grep -qx 'chosen=0' "$work/items" || fail "the window does not open at the first level not solved: $(cat "$work/items")"
close
echo "started again: level 4 still solved, the window at level 1"

printf 'linear-transform challenges solved: 4 \377\001 1e9' >"$folder/challenges.txt"
start --challenges
probe items >"$work/items"
grep -qx 'item=4. Type the third row' "$work/items" || fail "a garbled file marks level 4: $(cat "$work/items")"
probe controls >"$work/controls"
grep -qF "|name=The solved challenges in $shown are damaged (it holds something other than level numbers) and are left aside." "$work/controls" ||
  fail "the garbled file is not named in the window: $(cat "$work/controls")"
close
cmp -s "$folder/challenges.txt" <(printf 'linear-transform challenges solved: 4 \377\001 1e9') ||
  fail "the garbled file was changed by a start that solved nothing"
solve_level_4
close
[ "$(cat "$folder/challenges.txt")" = "linear-transform challenges solved: 4" ] ||
  fail "the next level solved did not write the file afresh: $(cat "$folder/challenges.txt")"
cmp -s "$folder/challenges.damaged" <(printf 'linear-transform challenges solved: 4 \377\001 1e9') ||
  fail "the garbled file was not kept beside"
echo "a garbled file: named in the window, left aside, kept beside the new one"
echo "3 passed, 0 failed"
