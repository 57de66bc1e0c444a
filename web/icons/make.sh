#!/usr/bin/env bash
# Makes the page's and the manifest's icons from the game's own icon drawing.
# Needs rsvg-convert (Debian: librsvg2-bin). Run it again after packaging/icons/ringside.svg changes.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
svg="$here/../../packaging/icons/ringside.svg"
for size in 192 512; do
  rsvg-convert --width "$size" --height "$size" --output "$here/ringside-$size.png" "$svg"
done
