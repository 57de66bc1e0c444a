#!/usr/bin/env bash
# Builds the game in the Release and the sanitizer configuration and runs every test in both.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh --test

jobs=$(nproc 2>/dev/null || echo 2)
werror=OFF
[[ "${CI:-}" == "true" ]] && werror=ON

presets=(release asan)
[[ -n "${RINGSIDE_PRESETS:-}" ]] && read -r -a presets <<<"$RINGSIDE_PRESETS"

for preset in "${presets[@]}"; do
  echo "=== $preset: configure and build"
  cmake --preset "$preset" -DRINGSIDE_WERROR=$werror -DRINGSIDE_TESTS=ON >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "=== $preset: tests"
  # The window test needs a display; give it a virtual one when there is none.
  if [[ -z "${DISPLAY:-}" ]] && command -v xvfb-run >/dev/null; then
    xvfb-run -a -s "-screen 0 1280x720x24" ctest --preset "$preset" -j "$jobs"
  else
    ctest --preset "$preset" -j "$jobs"
  fi
done
# Each fuzz target for a short fixed time (RINGSIDE_FUZZ_SECONDS; 0 skips them).
if [[ "${RINGSIDE_FUZZ_SECONDS:-15}" != "0" ]]; then
  RINGSIDE_FUZZ_SECONDS=${RINGSIDE_FUZZ_SECONDS:-15} RINGSIDE_FUZZ_JOBS=$jobs bash scripts/fuzz.sh
fi
echo "=== all tests passed"
