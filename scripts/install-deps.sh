#!/usr/bin/env bash
# Installs the Debian packages that building and running need ("run", the default), those plus
# what the tests, benchmarks, fuzzers and packaging add ("test"), what cross-building for arm64
# adds ("arm64") and for 32-bit x86 ("i686"), what building for Windows and testing under Wine
# add ("windows"), what running the 32-bit Windows build adds where the kernel can
# ("win32-run"), what the web build and its browser tests add ("web"), or what the fresh-system
# check needs ("fresh").
# Names pin no compiler version, so one list serves Debian 12 and 13 and Ubuntu 24.04.
set -euo pipefail
need=${1:-run}

run_packages=(
  cmake ninja-build g++ pkg-config ccache
  qt6-base-dev qt6-wayland libgl-dev libx11-dev libxcb1-dev x11-utils
  libfreetype-dev fonts-dejavu-core
  libpng-dev libgif-dev zlib1g-dev libmpfr-dev libfast-float-dev libfmt-dev
)
test_packages=(
  libgtest-dev libbenchmark-dev libcairo2-dev
  xvfb xauth xdotool xclip imagemagick strace
  clang libclang-rt-dev hyperfine gettext locales
  mutter openbox weston dbus
  build-essential debhelper lintian desktop-file-utils appstream dpkg-dev
)
# Cross-building for arm64: Debian's cross compiler, the libraries for arm64, qemu to run them.
arm64_packages=(
  g++-aarch64-linux-gnu qemu-user
  libpng-dev:arm64 libgif-dev:arm64 zlib1g-dev:arm64
  libmpfr-dev:arm64 libgtest-dev:arm64
)
# 32-bit x86 Linux: the cross compiler, the i386 libraries, qemu to run them without the kernel.
i686_packages=(
  g++-i686-linux-gnu qemu-user
  libpng-dev:i386 libgif-dev:i386 zlib1g-dev:i386
  libmpfr-dev:i386 libgtest-dev:i386
)
# Windows: the mingw-w64 cross compilers, zlib for them, Wine to run the tests, GoogleTest's and
# libpng's sources to build for them.
windows_packages=(mingw-w64 libz-mingw-w64-dev wine wine64 googletest dpkg-dev cmake ninja-build
  debian-archive-keyring librsvg2-bin imagemagick nsis xvfb xauth xdotool x11-utils xclip)
# Running the 32-bit Windows build, where the kernel runs 32-bit code: the 32-bit Wine.
win32_run_packages=(wine32:i386)
# The browser: emscripten (with its ready-built system libraries), node to run the wasm tests,
# headless Chromium for the page tests (and the whole Chromium, whose installability check the
# headless shell lacks), the tools that fetch GMP's and MPFR's sources, and rsvg-convert for the
# web app's icons.
web_packages=(emscripten nodejs chromium-headless-shell chromium ca-certificates dpkg-dev
  debian-archive-keyring xz-utils m4 cmake ninja-build python3 librsvg2-bin)
# The fresh-system check lays a new Debian system with debootstrap.
fresh_packages=(debootstrap)
case $need in
run) packages=("${run_packages[@]}") ;;
test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
arm64) packages=("${arm64_packages[@]}") ;;
i686) packages=("${i686_packages[@]}") ;;
windows) packages=("${windows_packages[@]}") ;;
win32-run) packages=("${win32_run_packages[@]}") ;;
web)
  packages=("${web_packages[@]}")
  # npm for the page tests' driver, unless a node from elsewhere brought its own.
  command -v npm >/dev/null || packages+=(npm)
  ;;
fresh) packages=("${fresh_packages[@]}") ;;
*)
  echo "usage: $0 [run|test|arm64|i686|windows|win32-run|web|fresh]" >&2
  exit 2
  ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null || ! sudo -n true 2>/dev/null; then
    echo "Installing ${missing[*]} needs root: run this as root or as a user with sudo." >&2
    exit 1
  fi
  sudo=(sudo -n)
fi
echo "Installing: ${missing[*]}"
if [ "$need" = arm64 ] && ! dpkg --print-foreign-architectures | grep -qx arm64; then
  "${sudo[@]}" dpkg --add-architecture arm64
fi
if [[ $need == win32-run || $need == i686 ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
  "${sudo[@]}" dpkg --add-architecture i386
fi
"${sudo[@]}" apt-get update -qq
# Never stop to ask, not even about a configuration file changed on this machine: keep it.
log=$(mktemp)
if ! "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
  -o Dpkg::Options::=--force-confdef -o Dpkg::Options::=--force-confold "${missing[@]}" >"$log" 2>&1; then
  tail -n 30 "$log" >&2
  rm -f "$log"
  exit 1
fi
rm -f "$log"
