#!/usr/bin/env bash
# Regenerates every generated asset, in the order the generators depend on each other. The run
# order table in tools/README.md lists these steps in this order; tools/check-assets.sh checks it.
#   bash tools/regenerate.sh          # into assets/ (in place)
#   bash tools/regenerate.sh OUTDIR   # into OUTDIR, which may start empty
# Needs python3 and rsvg-convert (Debian: python3 librsvg2-bin). The hand-made assets listed in
# tools/hand-made.txt are no generator's output and are left alone.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-assets}"
mkdir -p "$out"
py="${PYTHON:-python3}"

step() {
  echo "--- $*"
  "$@" >/dev/null
}
# 1. The drawn sprites and, beside them, the fighter rig and the arena layout, which the
#    later steps read.
step "$py" tools/art/make_art.py --assets "$out"
# 2. The shape sprites and the sounds: standalone.
step "$py" tools/make_sprites.py --out "$out/Sprite"
step "$py" tools/make_sounds.py --out "$out/Audio"
# 3. From the rig (and the layout): the data sets, the match's templates, animations and
#    scene.
step "$py" tools/make_datasets.py --assets "$out"
step "$py" tools/make_fight_assets.py --assets "$out"
# 4. Every screen template: the in-match screens and the hub screens (tools/ui/README.md).
step "$py" tools/ui/make_match_screens.py --assets "$out"
step "$py" tools/ui/make_screens.py --assets "$out"
# 5. The engine demo, from the rig.
step "$py" tools/make_demo.py --assets "$out"
