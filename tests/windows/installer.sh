#!/usr/bin/env bash
# The installer under Wine, silently: the programs in Program Files, the Start-menu entry and the
# uninstall key are there, the installed export tool draws the Linux build's picture, and the
# silent uninstall leaves nothing behind.
# usage: installer.sh SETUP.exe LINUX-EXPORT-TOOL WINE-PREFIX
set -euo pipefail
setup=$1 reference=$2
. "$(dirname "$0")/wine-test.sh" "$3" # its own prefix and Wine server, ended here
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\LinearTransform'
dir="$WINEPREFIX/drive_c/Program Files/Linear Transform"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
link="$menu/Linear Transform.lnk"
explore="$menu/Linear Transform - explore other transforms.lnk"

"${run[@]}" "$setup" /S
wineserver -w
for f in linear-transform.exe linear-transform-export.exe README.txt uninstall.exe; do
  [ -f "$dir/$f" ] || fail "$f was not installed"
done
[ -f "$link" ] || fail "no Start-menu entry"
[ -f "$explore" ] || fail "no Start-menu entry that opens the Transform window"
# The shortcut's arguments, as the shell link stores them: UTF-16.
strings -a -el "$explore" | grep -qx -- '--explore' || fail "the second Start-menu entry does not pass --explore"
"${run[@]}" reg query "$key" /v DisplayName 2>/dev/null | grep -q "Linear Transform" ||
  fail "no entry in Apps & features"
"${run[@]}" "$dir/linear-transform-export.exe" --presses 1 "$work/installed.png"
"$reference" --presses 1 "$work/expected.png"
cmp -s "$work/installed.png" "$work/expected.png" || fail "the installed export tool draws otherwise"
echo "installed: programs, Start-menu entry, uninstall key; the installed export draws the same bytes"

"${run[@]}" "$dir/uninstall.exe" /S
wineserver -w # the uninstaller starts a copy of itself and returns at once
[ ! -e "$dir" ] || fail "left behind: $(ls "$dir")"
[ ! -e "$link" ] || fail "the Start-menu entry was left behind"
[ ! -e "$explore" ] || fail "the second Start-menu entry was left behind"
! "${run[@]}" reg query "$key" >/dev/null 2>&1 || fail "the uninstall key was left behind"
echo "uninstalled: nothing left"
echo "1 passed, 0 failed"
