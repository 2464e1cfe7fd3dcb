#!/usr/bin/env bash
# Each .exe runs from a USB stick: it may import nothing but Windows' own DLLs. Each carries its
# version information.
# usage: imports-only-windows.sh OBJDUMP PROGRAM.exe...
set -euo pipefail
objdump=$1
shift
system='^(kernel32|user32|gdi32|comctl32|comdlg32|advapi32|shell32|ole32|oleaut32|oleacc|uxtheme|dwmapi|shcore|msvcrt|ws2_32|bcrypt|version|imm32|uuid)\.dll$'
status=0
for exe in "$@"; do
  dlls=$("$objdump" -p "$exe" | sed -n 's/^\s*DLL Name: //p')
  [ -n "$dlls" ] || { echo "FAIL: $exe imports nothing at all (not a Windows program?)"; exit 1; }
  while read -r dll; do
    if ! tr '[:upper:]' '[:lower:]' <<<"$dll" | grep -Eq "$system"; then
      echo "FAIL: $(basename "$exe") imports $dll, which Windows does not have"
      status=1
    fi
  done <<<"$dlls"
  # The version information a user sees in the file's properties.
  if ! strings -e l "$exe" | grep -qx "ProductVersion"; then
    echo "FAIL: $(basename "$exe") carries no version information"
    status=1
  fi
  echo "$(basename "$exe"): $(tr '\n' ' ' <<<"$dlls")"
done
[ $status -eq 0 ] && echo "1 passed, 0 failed"
exit $status
