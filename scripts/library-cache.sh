# Sourced by the scripts that build libraries from source for other targets. Keeps each build
# once per machine, outside the clone, under a name made from everything that goes into it (the
# source packages' versions, the compiler's version, the flags, the scripts):
#   LT_LIBRARY_CACHE, by default ${XDG_CACHE_HOME:-~/.cache}/linear-transform/libraries
# An entry is made in a temporary folder and renamed into place whole, with a manifest of every
# file's SHA-256; an entry whose key or manifest does not match is removed and built again.
library_cache_root=${LT_LIBRARY_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/linear-transform/libraries}

# library_cache_entry NAME KEY: prints the entry's folder (which may not exist yet).
library_cache_entry() {
  echo "$library_cache_root/$1-$(printf '%s' "$2" | sha256sum | cut -c1-24)"
}

# library_cache_valid ENTRY KEY: whether ENTRY is whole and was built from KEY.
library_cache_valid() {
  local entry=$1 key=$2
  [ -d "$entry" ] && [ -f "$entry/MANIFEST.sha256" ] || return 1
  [ "$(cat "$entry/key" 2>/dev/null)" = "$key" ] || return 1
  # Every file listed and matching, and no file beside them.
  local listed present
  listed=$(wc -l <"$entry/MANIFEST.sha256")
  present=$(cd "$entry" && find . -type f ! -name MANIFEST.sha256 | wc -l)
  [ "$listed" -eq "$present" ] || return 1
  (cd "$entry" && sha256sum --quiet --strict -c MANIFEST.sha256 >/dev/null 2>&1)
}

# library_cache_store BUILT ENTRY KEY: makes the finished prefix BUILT the entry.
library_cache_store() {
  local built=$1 entry=$2 key=$3
  printf '%s' "$key" >"$built/key"
  (cd "$built" && find . -type f ! -name MANIFEST.sha256 -print0 | sort -z |
    xargs -0 sha256sum >MANIFEST.sha256)
  rm -rf "$entry"
  mv "$built" "$entry"
}

# library_cache_link ENTRY LINK: LINK (a path under build/) points at ENTRY.
library_cache_link() {
  mkdir -p "$(dirname "$2")"
  rm -rf "$2"
  ln -s "$1" "$2"
}

# library_cache_work NAME: a new empty folder beside the entries, on the same file system so that
# the entry moves into place in one step.
library_cache_work() {
  mkdir -p "$library_cache_root"
  mktemp -d "$library_cache_root/.work-$1-XXXXXX"
}
