#!/usr/bin/env bash
# Builds the Debian package the Debian way and has lintian review it. The .deb lands in
# build/package/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
# dpkg-buildpackage works in the source tree and writes beside it: build in a copy, always at the
# same place in the clone, so that ccache (given the folder's path in the compiler's flags) finds
# the last build's objects; LT_JOBS compilers at once (default: the processors this may use).
work=$PWD/build/package-work
rm -rf "$work"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/src"
tar --exclude=./build --exclude=./.git -cf - . | tar -xf - -C "$work/src"
if command -v ccache >/dev/null; then
  export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
  # debhelper gives the build a HOME of its own, where ccache would start empty each time.
  CCACHE_DIR=$(ccache -k cache_dir)
  export CCACHE_DIR
fi
echo "== package: build"
if ! (cd "$work/src" && dpkg-checkbuilddeps &&
  dpkg-buildpackage -us -uc -b -J"${LT_JOBS:-$(nproc)}") >"$work/build.log" 2>&1; then
  tail -40 "$work/build.log"
  exit 1
fi
mkdir -p build/package
rm -f build/package/*.deb
cp "$work"/*.deb build/package/
deb=$(ls build/package/linear-transform_*.deb)
echo "built $deb"
echo "== package: lintian"
lintian --fail-on error --info "$deb"
echo "lintian: no errors"
