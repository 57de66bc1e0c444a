#!/usr/bin/env bash
# Checks that the content is reproducible: regenerates every generated asset into an empty
# folder and compares it with assets/ byte for byte. Fails when a generated file differs or is
# missing from assets/, when a file under assets/ is neither generated nor listed in
# tools/hand-made.txt, or when a listed hand-made file is missing or made by a generator.
set -euo pipefail
cd "$(dirname "$0")/.."

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
bash tools/regenerate.sh "$tmp/assets" >/dev/null

list() { (cd "$1" && find . -type f | sed 's|^\./||' | LC_ALL=C sort); }
list "$tmp/assets" >"$tmp/generated"
list assets >"$tmp/present"
grep -v '^#' tools/hand-made.txt | sed '/^$/d' | LC_ALL=C sort >"$tmp/hand-made"

problems=0
report() {
  echo "check-assets: $*" >&2
  problems=$((problems + 1))
}
while read -r f; do
  if [[ ! -f "assets/$f" ]]; then
    report "generated but not in assets/: $f"
  elif ! cmp -s "$tmp/assets/$f" "assets/$f"; then
    report "differs from what its generator makes now: assets/$f"
  fi
done <"$tmp/generated"
while read -r f; do
  report "neither generated nor listed in tools/hand-made.txt: assets/$f"
done < <(LC_ALL=C comm -23 "$tmp/present" <(LC_ALL=C sort -m "$tmp/generated" "$tmp/hand-made"))
while read -r f; do
  [[ -f "assets/$f" ]] || report "listed as hand-made but missing: assets/$f"
done <"$tmp/hand-made"
while read -r f; do
  report "listed as hand-made but a generator makes it: assets/$f"
done < <(LC_ALL=C comm -12 "$tmp/generated" "$tmp/hand-made")

# The data sets are tuned for the punch rules' critical-hit factor: the generator's copy of it
# must be the game's.
crit_game=$(sed -n 's/^inline constexpr float kCritFactor = \([0-9.]*\);.*/\1/p' game/fight/PunchRules.h)
crit_tool=$(sed -n 's/^CRIT_FACTOR = \([0-9.]*\)$/\1/p' tools/make_datasets.py)
if [[ -z "$crit_game" || "$crit_game" != "$crit_tool" ]]; then
  report "kCritFactor in game/fight/PunchRules.h (${crit_game:-none}) differs from CRIT_FACTOR in tools/make_datasets.py (${crit_tool:-none})"
fi

if ((problems > 0)); then
  echo "check-assets: $problems problem(s); regenerate with: bash tools/regenerate.sh" >&2
  exit 1
fi
echo "check-assets: $(wc -l <"$tmp/generated") generated files match, $(wc -l <"$tmp/hand-made") hand-made"
