#!/usr/bin/env bash
# Builds what the Windows programs need and Debian does not package for mingw-w64: a static libpng,
# from Debian's own source package, for x86_64 and i686. zlib comes from libz-mingw-w64-dev.
# The result goes to build/windows-deps/TRIPLET/{include,lib}, kept between runs and built again
# only when the source package's version changes.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD/build/windows-deps
. /etc/os-release
suite=${VERSION_CODENAME:?}
for tool in x86_64-w64-mingw32-gcc-posix i686-w64-mingw32-gcc-posix cmake dpkg-source; do
  command -v "$tool" >/dev/null || { echo "build-windows-deps: $tool is missing (scripts/install-deps.sh windows)" >&2; exit 1; }
done

# Debian's source packages, through an apt configuration of our own: the machine's sources stay
# as they are.
mirror=$(cat /etc/apt/sources.list.d/*.sources /etc/apt/sources.list 2>/dev/null |
  sed -n 's/^URIs: *//p; s/^deb  *\(\[[^]]*\] *\)\{0,1\}\([^ ]*\) .*/\2/p' |
  grep -v security | head -n 1 || true)
[ -n "$mirror" ] || { echo "build-windows-deps: no Debian archive is configured in /etc/apt" >&2; exit 1; }
apt_dir=$root/apt
mkdir -p "$apt_dir/sources" "$apt_dir/lists/partial"
cat >"$apt_dir/sources/debian-src.sources" <<SOURCES
Types: deb-src
URIs: $mirror
Suites: $suite
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
apt_options=(-o Dir::Etc::sourcelist=/dev/null -o Dir::Etc::sourceparts="$apt_dir/sources"
  -o Dir::State::Lists="$apt_dir/lists" -o APT::Sandbox::User=root -qq)
apt-get "${apt_options[@]}" update
version=$(apt-cache "${apt_options[@]}" showsrc libpng1.6 | sed -n 's/^Version: //p' | head -n 1)
[ -n "$version" ] || { echo "build-windows-deps: Debian's libpng1.6 source was not found" >&2; exit 1; }

for triplet in x86_64-w64-mingw32 i686-w64-mingw32; do
  prefix=$root/$triplet
  if [ "$(cat "$prefix/libpng.version" 2>/dev/null)" = "$version" ]; then
    echo "libpng $version for $triplet: kept"
    continue
  fi
  work=$root/work-$triplet
  rm -rf "$work" "$prefix"
  mkdir -p "$work"
  (cd "$work" && apt-get "${apt_options[@]}" source --download-only "libpng1.6=$version" >/dev/null &&
    dpkg-source -x --no-check ./*.dsc src >/dev/null)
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
