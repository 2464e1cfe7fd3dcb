#!/usr/bin/env bash
# Builds what the Windows programs need and Debian does not package for mingw-w64: a static libpng
# and a static giflib, from Debian's own source packages, for x86_64 and i686. zlib comes from libz-mingw-w64-dev.
# The result goes to build/windows-deps/TRIPLET/{include,lib}, kept between runs and built again
# only when the source package's version changes.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD/build/windows-deps
for tool in x86_64-w64-mingw32-gcc-posix i686-w64-mingw32-gcc-posix cmake; do
  command -v "$tool" >/dev/null || { echo "build-windows-deps: $tool is missing (scripts/install-deps.sh windows)" >&2; exit 1; }
done

source=(bash scripts/debian-source.sh "$root/apt")
version=$("${source[@]}" libpng1.6 version)
gif_version=$("${source[@]}" giflib version)

for triplet in x86_64-w64-mingw32 i686-w64-mingw32; do
  prefix=$root/$triplet
  if [ "$(cat "$prefix/libpng.version" 2>/dev/null)" = "$version" ]; then
    echo "libpng $version for $triplet: kept"
    continue
  fi
  work=$root/work-$triplet
  rm -rf "$work" "$prefix"
  mkdir -p "$work"
  "${source[@]}" libpng1.6 unpack "$work/src"
  cmake -S "$work/src" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_SYSTEM_NAME=Windows -DCMAKE_C_COMPILER="$triplet-gcc-posix" \
    -DCMAKE_RC_COMPILER="$triplet-windres" -DCMAKE_FIND_ROOT_PATH="/usr/$triplet" \
    -DCMAKE_FIND_ROOT_PATH_MODE_LIBRARY=ONLY -DCMAKE_FIND_ROOT_PATH_MODE_INCLUDE=ONLY \
    -DCMAKE_FIND_ROOT_PATH_MODE_PROGRAM=NEVER -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DPNG_TOOLS=OFF \
    -DZLIB_USE_STATIC_LIBS=ON -DSKIP_INSTALL_PROGRAMS=ON >"$work/configure.log" 2>&1 ||
    { tail -20 "$work/configure.log" >&2; exit 1; }
  cmake --build "$work/build" >"$work/build.log" 2>&1 || { tail -20 "$work/build.log" >&2; exit 1; }
  cmake --install "$work/build" >/dev/null
  echo "$version" >"$prefix/libpng.version"
  rm -rf "$work"
  echo "libpng $version for $triplet: built"
done

for triplet in x86_64-w64-mingw32 i686-w64-mingw32; do
  prefix=$root/$triplet
  if [ "$(cat "$prefix/giflib.version" 2>/dev/null)" = "$gif_version" ]; then
    echo "giflib $gif_version for $triplet: kept"
    continue
  fi
  work=$root/work-gif-$triplet
  rm -rf "$work"
  mkdir -p "$work"
  "${source[@]}" giflib unpack "$work/src"
  bash scripts/build-giflib.sh "$work/src" "$prefix" "$triplet-gcc-posix" "$triplet-ar"
  echo "$gif_version" >"$prefix/giflib.version"
  rm -rf "$work"
  echo "giflib $gif_version for $triplet: built"
done
