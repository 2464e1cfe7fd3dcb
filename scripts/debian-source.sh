#!/usr/bin/env bash
# Fetches Debian's own source package, through an apt configuration of our own under STATE (the
# machine's apt sources stay as they are), for the release this machine runs.
#   debian-source.sh STATE PACKAGE version      prints the newest version that can be fetched
#   debian-source.sh STATE PACKAGE unpack DIR   unpacks that version's source into DIR
set -euo pipefail
state=$(realpath -m "$1") package=$2 action=$3
. /etc/os-release
suite=${VERSION_CODENAME:?}
for tool in apt-get dpkg-source; do
  command -v "$tool" >/dev/null || { echo "debian-source: $tool is missing (apt-get install dpkg-dev)" >&2; exit 1; }
done
[ -r /usr/share/keyrings/debian-archive-keyring.gpg ] ||
  { echo "debian-source: Debian's archive keys are missing (apt-get install debian-archive-keyring)" >&2; exit 1; }
mirror=$(cat /etc/apt/sources.list.d/*.sources /etc/apt/sources.list 2>/dev/null |
  sed -n 's/^URIs: *//p; s/^deb  *\(\[[^]]*\] *\)\{0,1\}\([^ ]*\) .*/\2/p' |
  grep -v security | head -n 1 || true)
[ -n "$mirror" ] || { echo "debian-source: no Debian archive is configured in /etc/apt" >&2; exit 1; }
mkdir -p "$state/sources" "$state/lists/partial"
cat >"$state/sources/debian-src.sources" <<SOURCES
Types: deb-src
URIs: $mirror
Suites: $suite
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
apt_options=(-o Dir::Etc::sourcelist=/dev/null -o Dir::Etc::sourceparts="$state/sources"
  -o Dir::State::Lists="$state/lists" -o APT::Sandbox::User=root -qq)
# The index is read once per hour at most.
if [ -z "$(find "$state/lists" -maxdepth 1 -name '*Sources*' -mmin -60 2>/dev/null)" ]; then
  apt-get "${apt_options[@]}" update
fi
# The newest version whose files can be fetched: a mirror may list a version before it holds it.
# Its files are kept under STATE, so each version is downloaded once.
fetched=""
for version in $(apt-cache "${apt_options[@]}" showsrc "$package" | sed -n 's/^Version: //p' | sort -Vr -u); do
  files=$state/files/$package/$version
  if [ ! -f "$files/.complete" ]; then
    rm -rf "$files"
    mkdir -p "$files"
    if (cd "$files" && apt-get "${apt_options[@]}" source --download-only "$package=$version") >/dev/null 2>&1; then
      touch "$files/.complete"
    elif compgen -G "$files/*.orig.tar.*" >/dev/null; then
      # The mirror lacks Debian's own part of it: the upstream source as Debian ships it will do
      # (apt keeps only files whose checksums matched).
      echo "debian-source: $package $version: Debian's changes could not be fetched; using its upstream source" >&2
      touch "$files/.complete" "$files/.upstream-only"
    else
      rm -rf "$files"
      continue
    fi
  fi
  fetched=$version
  break
done
[ -n "$fetched" ] || { echo "debian-source: no version of Debian's $package source could be fetched" >&2; exit 1; }
case $action in
version) echo "$fetched" ;;
unpack)
  dest=$4 files=$state/files/$package/$fetched
  rm -rf "$dest"
  if [ -f "$files/.upstream-only" ]; then
    mkdir -p "$dest"
    tar -xf "$(compgen -G "$files/*.orig.tar.*" | head -n 1)" -C "$dest" --strip-components=1
  else
    dpkg-source -x --no-check "$files"/*.dsc "$dest" >/dev/null
  fi
  ;;
*)
  echo "usage: $0 STATE PACKAGE version|unpack DIR" >&2
  exit 2
  ;;
esac
