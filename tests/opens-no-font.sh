#!/usr/bin/env bash
# The picture's glyphs are built in: the export tool links neither FreeType nor fontconfig and
# opens no font file or font configuration; the desktop program reaches fonts only through Qt,
# for its controls, and links neither itself.
# usage: opens-no-font.sh EXPORT-TOOL [PROGRAM] [--trace]  (--trace: run the tool under strace)
set -euo pipefail
tool=$1
shift
binaries=("$tool")
trace=0
for arg in "$@"; do
  if [ "$arg" = --trace ]; then trace=1; else binaries+=("$arg"); fi
done
status=0
for binary in "${binaries[@]}"; do
  needed=$(readelf -d "$binary" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
  [ -n "$needed" ] || { echo "FAIL: no shared libraries listed for $binary"; exit 1; }
  if grep -Ei 'freetype|fontconfig' <<<"$needed"; then
    echo "FAIL: $(basename "$binary") links a font library itself"
    status=1
  fi
done
if [ $trace -eq 1 ]; then
  command -v strace >/dev/null || { echo "FAIL: strace is missing (apt-get install strace)"; exit 1; }
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  # LeakSanitizer cannot run under ptrace; the leak checks run in the other tests.
  ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 \
    strace -f -qq -e trace=open,openat,openat2 -o "$work/trace" "$tool" --presses 2 "$work/out.png"
  grep -q 'openat(.*out\.png' "$work/trace" || { echo "FAIL: the trace saw no file opened"; exit 1; }
  if grep -Ei '\.(ttf|otf|ttc|pcf|pfa|pfb|woff2?)"|fonts\.conf|fontconfig|/fonts/' "$work/trace"; then
    echo "FAIL: the export tool opened a font or a font configuration"
    status=1
  fi
fi
[ $status -eq 0 ] && echo "1 passed, 0 failed"
exit $status
