#!/usr/bin/env bash
# Builds for WebAssembly what the web build needs and Debian does not package for it: zlib, a
# static libpng, a static giflib, and GNU MPFR on mini-gmp (GMP's own small C implementation,
# shipped in GMP's source, which spares GMP's slow configure under emscripten), all from Debian's
# own source packages. They are built once per machine and kept in the library cache
# (scripts/library-cache.sh), keyed by the source versions, emscripten's version and these scripts;
# build/web-deps/prefix points at them. Also copies emscripten's ready-built system libraries to a
# writable cache, build/emscripten-cache.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/library-cache.sh
root=$PWD/build/web-deps
cache=$PWD/build/emscripten-cache
toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
for tool in emcc emconfigure emmake node cmake ninja make m4; do
  command -v "$tool" >/dev/null || { echo "build-web-deps: $tool is missing (scripts/install-deps.sh web)" >&2; exit 1; }
done
[ -r "$toolchain" ] || { echo "build-web-deps: emscripten's CMake toolchain is missing (scripts/install-deps.sh web)" >&2; exit 1; }
# emscripten's tools need its JavaScript modules even under a node that is not Debian's.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH} EM_CACHE=$cache

emscripten_version=$(dpkg-query -W -f='${Version}' emscripten)
if [ "$(cat "$cache/debian-version" 2>/dev/null)" != "$emscripten_version" ]; then
  rm -rf "$cache"
  mkdir -p "$(dirname "$cache")"
  cp -a /usr/share/emscripten/cache "$cache"
  chmod -R u+w "$cache"
  echo "$emscripten_version" >"$cache/debian-version"
  echo "emscripten's system libraries: copied"
fi

source=(bash scripts/debian-source.sh "$root/apt")
declare -A version
for package in zlib libpng1.6 giflib gmp mpfr4; do
  version[$package]=$("${source[@]}" "$package" version)
done
scripts_digest=$(cat scripts/build-web-deps.sh scripts/build-giflib.sh scripts/library-cache.sh |
  sha256sum | cut -c1-16)
key="emscripten $emscripten_version; $(emcc --version 2>/dev/null | head -n 1); zlib ${version[zlib]}; libpng ${version[libpng1.6]}; giflib ${version[giflib]}; gmp ${version[gmp]}; mpfr ${version[mpfr4]}; scripts $scripts_digest"
entry=$(library_cache_entry web "$key")
if library_cache_valid "$entry" "$key"; then
  library_cache_link "$entry" "$root/prefix"
  echo "web libraries: kept ($entry)"
  exit 0
fi

work=$(library_cache_work web)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
mkdir -p "$prefix"
log=$work/build.log
fail() {
  echo "build-web-deps: $1 failed; the end of its log:" >&2
  tail -n 20 "$log" >&2
  exit 1
}
for package in zlib libpng1.6 giflib gmp mpfr4; do
  "${source[@]}" "$package" unpack "$work/$package"
done

cmake_build() { # name, source folder, extra options
  local name=$1 src=$2
  shift 2
  cmake -S "$src" -B "$work/$name-build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" "$@" >>"$log" 2>&1 || fail "$name's configure"
  cmake --build "$work/$name-build" >>"$log" 2>&1 || fail "$name's build"
  cmake --install "$work/$name-build" >>"$log" 2>&1 || fail "$name's install"
}
# zlib's own build files expect Windows resources Debian's source leaves out: its library is
# simply its C files (not the gz* file functions, which nothing here uses).
mkdir -p "$work/zlib-build" "$prefix/lib" "$prefix/include"
(cd "$work/zlib-build" &&
  for c in adler32 compress crc32 deflate infback inffast inflate \
    inftrees trees uncompr zutil; do emcc -O2 -c "$work/zlib/$c.c" -o "$c.o" || exit 1; done &&
  emar rcs "$prefix/lib/libz.a" ./*.o) >>"$log" 2>&1 || fail "zlib's build"
cp "$work/zlib/zlib.h" "$work/zlib/zconf.h" "$prefix/include/"
cmake_build libpng "$work/libpng1.6" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
  -DPNG_EXECUTABLES=OFF -DPNG_TOOLS=OFF -DSKIP_INSTALL_PROGRAMS=ON -DPNG_HARDWARE_OPTIMIZATIONS=OFF \
  -DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a"
bash scripts/build-giflib.sh "$work/giflib" "$prefix" emcc emar >>"$log" 2>&1 || fail "giflib's build"

mkdir -p "$work/mpfr-build"
(cd "$work/mpfr-build" &&
  emconfigure "$work/mpfr4/configure" --host=none --build=x86_64-pc-linux-gnu --disable-shared \
    --enable-static --with-mini-gmp="$work/gmp/mini-gmp" --prefix="$prefix" CFLAGS=-O2) >>"$log" 2>&1 ||
  fail "MPFR's configure"
emmake make -C "$work/mpfr-build/src" -j "$(nproc)" >>"$log" 2>&1 || fail "MPFR's build"
emmake make -C "$work/mpfr-build/src" install >>"$log" 2>&1 || fail "MPFR's install"

rm -rf "$prefix/bin" "$prefix/share"
library_cache_store "$prefix" "$entry" "$key"
rm -rf "$work"
trap - EXIT
library_cache_link "$entry" "$root/prefix"
echo "web libraries: built ($entry)"
