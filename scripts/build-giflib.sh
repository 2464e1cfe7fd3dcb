#!/usr/bin/env bash
# Builds a static giflib from its unpacked source with a cross compiler: the library's own C files
# as its Makefile lists them, no programs. giflib's Makefile builds shared libraries and tools as
# well, which a cross build does not want.
#   build-giflib.sh SOURCE PREFIX CC AR [CFLAGS...]  installs PREFIX/{include/gif_lib.h,lib/libgif.a}
set -euo pipefail
src=$1 prefix=$2 cc=$3 ar=$4
shift 4
sources=$(sed -n '/^SOURCES *=/,/[^\\]$/p' "$src/Makefile" | sed 's/^SOURCES *=//; s/\\$//' | tr -s ' \n' ' ')
[ -n "$sources" ] || { echo "build-giflib: no SOURCES in $src/Makefile" >&2; exit 1; }
objects=()
for file in $sources; do
  object=$src/${file%.c}.o
  "$cc" -O2 -std=gnu99 "$@" -c "$src/$file" -o "$object"
  objects+=("$object")
done
mkdir -p "$prefix/include" "$prefix/lib"
rm -f "$prefix/lib/libgif.a"
"$ar" rcs "$prefix/lib/libgif.a" "${objects[@]}"
cp "$src/gif_lib.h" "$prefix/include/"
