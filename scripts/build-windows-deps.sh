#!/usr/bin/env bash
# Builds what the Windows programs need and Debian does not package for mingw-w64, from Debian's
# own source packages, for x86_64 and i686: a static libpng, a static giflib, and GNU MPFR on
# mini-gmp (GMP's own small C implementation, shipped in GMP's source). zlib comes from
# libz-mingw-w64-dev. Each triplet's libraries are built once per machine and kept in the library
# cache (scripts/library-cache.sh), keyed by the source versions, the compiler and these scripts;
# build/windows-deps/TRIPLET points at them.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/library-cache.sh
root=$PWD/build/windows-deps
for tool in x86_64-w64-mingw32-gcc-posix i686-w64-mingw32-gcc-posix cmake make m4; do
  command -v "$tool" >/dev/null || { echo "build-windows-deps: $tool is missing (scripts/install-deps.sh windows)" >&2; exit 1; }
done

source=(bash scripts/debian-source.sh "$root/apt")
declare -A version
for package in libpng1.6 giflib mpfr4 gmp; do
  version[$package]=$("${source[@]}" "$package" version)
done
scripts_digest=$(cat scripts/build-windows-deps.sh scripts/build-giflib.sh scripts/library-cache.sh |
  sha256sum | cut -c1-16)
zlib_version=$(dpkg-query -W -f='${Version}' libz-mingw-w64-dev)

for triplet in x86_64-w64-mingw32 i686-w64-mingw32; do
  cc=$triplet-gcc-posix
  cflags=-O2
  [ "$triplet" = i686-w64-mingw32 ] && cflags="-O2 -msse2 -mfpmath=sse"
  key="$triplet; $($cc --version | head -n 1); cflags $cflags; zlib $zlib_version; libpng ${version[libpng1.6]}; giflib ${version[giflib]}; mpfr ${version[mpfr4]}; gmp ${version[gmp]}; scripts $scripts_digest"
  entry=$(library_cache_entry "windows-$triplet" "$key")
  if library_cache_valid "$entry" "$key"; then
    library_cache_link "$entry" "$root/$triplet"
    echo "libraries for $triplet: kept ($entry)"
    continue
  fi
  work=$(library_cache_work "windows-$triplet")
  trap 'rm -rf "$work"' EXIT
  prefix=$work/prefix
  log=$work/build.log
  fail() {
    echo "build-windows-deps: $1 failed for $triplet; the end of its log:" >&2
    tail -n 20 "$log" >&2
    exit 1
  }
  for package in libpng1.6 giflib mpfr4 gmp; do
    "${source[@]}" "$package" unpack "$work/$package"
  done
  cmake -S "$work/libpng1.6" -B "$work/libpng-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_SYSTEM_NAME=Windows -DCMAKE_C_COMPILER="$cc" \
    -DCMAKE_RC_COMPILER="$triplet-windres" -DCMAKE_FIND_ROOT_PATH="/usr/$triplet" \
    -DCMAKE_FIND_ROOT_PATH_MODE_LIBRARY=ONLY -DCMAKE_FIND_ROOT_PATH_MODE_INCLUDE=ONLY \
    -DCMAKE_FIND_ROOT_PATH_MODE_PROGRAM=NEVER -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DPNG_TOOLS=OFF \
    -DZLIB_USE_STATIC_LIBS=ON -DSKIP_INSTALL_PROGRAMS=ON >>"$log" 2>&1 || fail "libpng's configure"
  cmake --build "$work/libpng-build" >>"$log" 2>&1 || fail "libpng's build"
  cmake --install "$work/libpng-build" >>"$log" 2>&1 || fail "libpng's install"
  # shellcheck disable=SC2086 # the flags are words
  bash scripts/build-giflib.sh "$work/giflib" "$prefix" "$cc" "$triplet-ar" $cflags >>"$log" 2>&1 ||
    fail "giflib's build"
  mkdir -p "$work/mpfr-build"
  (cd "$work/mpfr-build" &&
    "$work/mpfr4/configure" --host="$triplet" --build=x86_64-pc-linux-gnu --disable-shared \
      --enable-static --with-mini-gmp="$work/gmp/mini-gmp" --prefix="$prefix" CC="$cc" \
      CFLAGS="$cflags") >>"$log" 2>&1 || fail "MPFR's configure"
  make -C "$work/mpfr-build/src" -j "$(nproc)" >>"$log" 2>&1 || fail "MPFR's build"
  make -C "$work/mpfr-build/src" install >>"$log" 2>&1 || fail "MPFR's install"
  # What the programs do not link: the libraries' own tool scripts and documentation.
  rm -rf "$prefix/bin" "$prefix/share"
  library_cache_store "$prefix" "$entry" "$key"
  rm -rf "$work"
  trap - EXIT
  library_cache_link "$entry" "$root/$triplet"
  echo "libraries for $triplet: built ($entry)"
done
