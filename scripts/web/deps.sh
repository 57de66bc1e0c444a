#!/usr/bin/env bash
# Makes sure what the browser build needs is installed: Debian's emscripten, the tools the
# library builds use, the source lists that `apt-get source` reads, and chromium (the browser
# test drives it headless). As root it installs what is missing; otherwise it prints the
# commands to run.
set -euo pipefail

PACKAGES=(emscripten cmake ninja-build dpkg-dev tcl python3 fonts-dejavu-core chromium)
SOURCES_FILE=/etc/apt/sources.list.d/ringside-src.sources

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
# apt-get source needs deb-src entries for the archive the machine installs from.
need_sources=0
if ! apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Version:'; then
  need_sources=1
fi
((${#missing[@]} == 0 && need_sources == 0)) && exit 0

# The deb-src entries mirror the machine's own deb entries (deb822 .sources files or
# one-line sources.list entries).
source_entries() {
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [[ -f "$f" && "$f" != "$SOURCES_FILE" ]] || continue
    awk 'BEGIN{RS=""; ORS="\n\n"} /Types:([^\n]* )?deb( |\n|$)/ {sub(/Types:[^\n]*/, "Types: deb-src"); print}' "$f"
  done
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -f "$f" ]] || continue
    grep -E '^deb ' "$f" | sed 's/^deb /deb-src /' | awk '{print "#line " $0}'
  done
}

if [[ $(id -u) -ne 0 ]]; then
  echo "The browser build needs a few Debian packages. Run this once, then try again:"
  if ((need_sources)); then
    echo "  (apt-get source needs deb-src lines: a deb-src copy of each 'deb' line of your apt sources)"
  fi
  echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}"
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
if ((need_sources)); then
  echo "Adding deb-src entries ($SOURCES_FILE, and sources.list.d/ringside-src.list)"
  source_entries | grep -v '^#line ' >"$SOURCES_FILE" || true
  source_entries | sed -n 's/^#line //p' >/etc/apt/sources.list.d/ringside-src.list || true
  [[ -s "$SOURCES_FILE" ]] || rm -f "$SOURCES_FILE"
  [[ -s /etc/apt/sources.list.d/ringside-src.list ]] || rm -f /etc/apt/sources.list.d/ringside-src.list
fi
apt-get -o DPkg::Lock::Timeout=900 update -qq
if ((${#missing[@]} > 0)); then
  echo "Installing: ${missing[*]}"
  apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}"
fi
