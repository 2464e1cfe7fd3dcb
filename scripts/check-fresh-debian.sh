#!/usr/bin/env bash
# Proves the README's two commands on a freshly bootstrapped Debian SUITE (bookworm or trixie):
# a minimal system (cached between runs, rebuilt whenever missing), a clone of this project in
# it, the run command (no display there, so the export path), the test command, then the
# Debian package installed with apt on another fresh copy of the system. One line per step.
# LT_TEST_STAGES, LT_FUZZ_SECONDS and LT_CTEST_EXCLUDE are handed on to the test command.
set -uo pipefail
suite=${1:-}
case $suite in
bookworm | trixie) ;;
*)
  echo "usage: $0 bookworm|trixie" >&2
  exit 2
  ;;
esac
project=$(cd "$(dirname "$0")/.." && pwd)
cannot() {
  echo "Cannot build a fresh $suite system: $1"
  exit 1
}
[ "$(id -u)" -eq 0 ] || cannot "this needs root (debootstrap, chroot and mounts)"
"$project/scripts/install-deps.sh" fresh >&2 || cannot "debootstrap could not be installed"
# The Debian archive this machine's apt already uses.
mirror=$(sed -n 's/^URIs: *//p; s/^deb  *\(\[[^]]*\] *\)\{0,1\}\([^ ]*\) .*/\2/p' \
  /etc/apt/sources.list.d/*.sources /etc/apt/sources.list 2>/dev/null | grep -v security | head -n 1)
[ -n "$mirror" ] || cannot "no Debian archive is configured in /etc/apt"

cache=${LT_FRESH_CACHE:-/var/cache/linear-transform-fresh}
work=$(mktemp -d "${TMPDIR:-/var/tmp}/lt-fresh-$suite.XXXXXX")
log=$work/step.log
mounted=()
cleanup() {
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[$i]}" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

failed=0
step() {
  local name=$1
  shift
  local start=$SECONDS
  if "$@" >"$log" 2>&1; then
    printf 'passed  %-44s %5ds\n' "$name" $((SECONDS - start))
  else
    printf 'FAILED  %-44s %5ds\n' "$name" $((SECONDS - start))
    tail -n 60 "$log" | sed 's/^/    /'
    failed=1
  fi
}

base_system() {
  [ -s "$cache/$suite.tar" ] && return 0
  mkdir -p "$cache"
  local root=$work/bootstrap
  debootstrap --variant=minbase "$suite" "$root" "$mirror" || return 1
  tar -C "$root" -cf "$cache/$suite.tar.part" . && mv "$cache/$suite.tar.part" "$cache/$suite.tar"
  rm -rf "$root"
}

# A fresh copy of the base system at $1, ready to chroot into. The packages apt downloads and
# ccache's folder are kept between runs, outside the system: every package is still installed
# afresh, and ccache's own checks decide what a rebuild may reuse.
new_system() {
  local root=$1
  mkdir -p "$root" && tar -C "$root" -xf "$cache/$suite.tar" || return 1
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  # The system is thrown away after the check: dpkg need not wait for every file it unpacks to
  # reach the disk (what it installs is the same).
  echo force-unsafe-io >"$root/etc/dpkg/dpkg.cfg.d/unsafe-io"
  # This machine's own apt settings (those no package installed), so that the system reaches
  # the archive the same way.
  local conf
  for conf in /etc/apt/apt.conf.d/*; do
    dpkg -S "$conf" >/dev/null 2>&1 || cp "$conf" "$root/etc/apt/apt.conf.d/"
  done
  # Certificate authorities added on this machine (a network's proxy may need them), so that the
  # new system trusts what this one does once its ca-certificates is installed.
  if compgen -G "/usr/local/share/ca-certificates/*.crt" >/dev/null; then
    mkdir -p "$root/usr/local/share/ca-certificates"
    cp /usr/local/share/ca-certificates/*.crt "$root/usr/local/share/ca-certificates/"
  fi
  for fs in proc sys dev dev/pts; do
    mount --bind "/$fs" "$root/$fs" || return 1
    mounted+=("$root/$fs")
  done
  local kept
  for kept in "apt-archives:var/cache/apt/archives" "ccache:root/.cache/ccache"; do
    mkdir -p "$cache/$suite-${kept%%:*}" "$root/${kept#*:}" || return 1
    mount --bind "$cache/$suite-${kept%%:*}" "$root/${kept#*:}" || return 1
    mounted+=("$root/${kept#*:}")
  done
}

# node reads its own list of authorities, not the system's: it is told of the system's where this
# machine added some.
local_authorities=$(compgen -G "/usr/local/share/ca-certificates/*.crt" || true)
in_system() {
  local root=$1
  shift
  chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    ${local_authorities:+NODE_EXTRA_CA_CERTS=/etc/ssl/certs/ca-certificates.crt} \
    ${LT_TEST_STAGES:+LT_TEST_STAGES="$LT_TEST_STAGES"} \
    ${LT_FUZZ_SECONDS:+LT_FUZZ_SECONDS="$LT_FUZZ_SECONDS"} \
    ${LT_CTEST_EXCLUDE:+LT_CTEST_EXCLUDE="$LT_CTEST_EXCLUDE"} bash -c "$*"
}

clone_project() {
  git clone --quiet "$project" "$work/system/root/linear-transform"
}

run_command() {
  in_system "$work/system" 'cd /root/linear-transform && scripts/run.sh' || return 1
  test -s "$work/system/root/linear-transform/linear-transform.png"
}

test_command() {
  in_system "$work/system" 'cd /root/linear-transform && scripts/test.sh'
}

build_package() {
  in_system "$work/system" 'cd /root/linear-transform && scripts/build-package.sh'
}

# The package on a second fresh system: apt pulls in what it needs; the export writes the bytes
# the build tree's export writes; under Xvfb the program shows both windows.
install_package() {
  local root=$work/installed
  new_system "$root" || return 1
  cp "$work"/system/root/linear-transform/build/package/linear-transform_*.deb "$root/root/" &&
    in_system "$root" 'apt-get update -qq && DEBIAN_FRONTEND=noninteractive \
      apt-get install -y -qq ./root/linear-transform_*.deb xvfb xauth x11-utils >/dev/null' &&
    in_system "$root" 'linear-transform-export /root/out.png' &&
    in_system "$work/system" \
      'cd /root/linear-transform && build/program/linear-transform-export /root/out.png' &&
    cmp "$root/root/out.png" "$work/system/root/out.png" || return 1
  local windows
  windows=$(in_system "$root" \
    'xvfb-run -a sh -c "linear-transform & p=\$!; sleep 3; xwininfo -root -tree; kill \$p"') ||
    return 1
  echo "$windows"
  grep -q '"Linear Transform"' <<<"$windows" && grep -q '"Control Panel"' <<<"$windows"
}

step "$suite: base system" base_system || true
step "$suite: fresh copy" new_system "$work/system"
[ $failed -eq 0 ] || exit 1
step "$suite: clone the project" clone_project
step "$suite: run command (scripts/run.sh)" run_command
step "$suite: test command (scripts/test.sh${LT_TEST_STAGES:+, $LT_TEST_STAGES})" test_command
step "$suite: Debian package build" build_package
step "$suite: package installed with apt, export, windows" install_package
exit $failed
