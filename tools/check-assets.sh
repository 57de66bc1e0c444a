#!/usr/bin/env bash
# Checks that the content is reproducible: regenerates every generated asset into an empty
# folder and compares it with assets/ byte for byte. Fails when a generated file differs or is
# missing from assets/, when a file under assets/ is neither generated nor listed in
# tools/hand-made.txt, or when a listed hand-made file is missing or made by a generator. It
# also holds the two content tables to what they describe: the run order in tools/README.md
# to tools/regenerate.sh, the screen templates in tools/ui/README.md to assets/Prefab/UI/.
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

# The run-order table of tools/README.md names the steps of tools/regenerate.sh, in its order.
steps_script=$(sed -n 's|^step "$py" tools/\([^ ]*\).*|\1|p' tools/regenerate.sh)
steps_readme=$(sed -n 's/^| [0-9]* | `\([^` ]*\)[^`]*` |.*/\1/p' tools/README.md)
if [[ "$steps_script" != "$steps_readme" ]]; then
  report "the run order in tools/README.md ($(echo $steps_readme)) is not that of tools/regenerate.sh ($(echo $steps_script))"
fi
# Every screen template has its row in tools/ui/README.md, and every row names a template.
rows=$(sed -n 's/^| `\([^`]*\.json\)` |.*/\1/p' tools/ui/README.md | LC_ALL=C sort)
templates=$(cd assets/Prefab/UI && find . -type f -name '*.json' | sed 's|^\./||' | LC_ALL=C sort)
while read -r f; do
  [[ -n "$f" ]] && report "a screen template missing from tools/ui/README.md: assets/Prefab/UI/$f"
done < <(LC_ALL=C comm -13 <(echo "$rows") <(echo "$templates"))
while read -r f; do
  [[ -n "$f" ]] && report "tools/ui/README.md lists a template that does not exist: assets/Prefab/UI/$f"
done < <(LC_ALL=C comm -23 <(echo "$rows") <(echo "$templates"))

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
