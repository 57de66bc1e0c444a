#!/usr/bin/env bash
# Finishes a browser build: puts the service worker, the web app manifest and the icons beside
# the built game, and stamps the build's version (a hash of everything the page loads) and the
# size of each file into the service worker and the page.
#
#   bash web/stamp.sh build/web
#
# Run it after every link; running it twice on the same build changes nothing.
set -euo pipefail

out="${1:?usage: stamp.sh OUTPUT_DIR (the folder holding index.html, index.js, index.wasm)}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

for need in index.html index.js index.wasm; do
  if [[ ! -f "$out/$need" ]]; then
    echo "stamp.sh: $out/$need is missing; build the game first" >&2
    exit 1
  fi
done

mkdir -p "$out/icons"
cp "$here/manifest.webmanifest" "$out/manifest.webmanifest"
cp "$here"/icons/ringside-*.png "$out/icons/"

# What the page loads, in order. index.data exists when the build preloads its content.
files=(index.html index.js index.wasm)
[[ -f "$out/index.data" ]] && files+=(index.data)
files+=(manifest.webmanifest icons/ringside-192.png icons/ringside-512.png)

# The page's stamp block goes back to its unstamped text before hashing, so a second run hashes
# (and writes) the same as the first.
unstamped='/*build*/{"version": "unstamped", "sizes": {}}/*build*/'
block_re='/\*build\*/.*/\*build\*/'
sed -i "s#$block_re#$unstamped#" "$out/index.html"
if ! grep -qF "$unstamped" "$out/index.html"; then
  echo "stamp.sh: $out/index.html has no build block; was it linked with --shell-file web/shell.html?" >&2
  exit 1
fi

version="$(cd "$out" && { cat "${files[@]}"; cat "$here/sw.js"; } | sha256sum | cut -c1-16)"

# index.html's own size changes with the stamp, so it is measured after it is written.
page_sizes=""
for f in index.js index.wasm index.data; do
  if [[ -f "$out/$f" ]]; then page_sizes+="${page_sizes:+, }\"$f\": $(stat -c %s "$out/$f")"; fi
done
sed -i "s#$block_re#/*build*/{\"version\": \"$version\", \"sizes\": {$page_sizes}}/*build*/#" "$out/index.html"

sizes=""
for f in "${files[@]}"; do
  sizes+="${sizes:+, }\"$f\": $(stat -c %s "$out/$f")"
done
sed -e "s#/\*version\*/.*/\*version\*/#'$version'#" \
    -e "s#/\*files\*/.*/\*files\*/#{$sizes}#" \
    "$here/sw.js" > "$out/sw.js"

echo "stamped $out: build $version ($(du -ch "${files[@]/#/$out/}" | tail -1 | cut -f1) in ${#files[@]} files)"
