#!/usr/bin/env bash
# Checks the format and the content, then builds the game in the Release and the sanitizer
# configuration and runs every test in both. A failed check is reported at the end, after the
# builds and tests have run too.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh --test

failed_checks=()
echo "=== format"
bash scripts/check-format.sh || failed_checks+=("format (fix: bash scripts/check-format.sh --fix)")
echo "=== content"
bash tools/check-assets.sh || failed_checks+=("content (regenerate: bash tools/regenerate.sh)")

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
# The browser build (RINGSIDE_WEB=0 skips it): the page into build/web, the unit tests built for
# wasm and run under node, then the page's own test in headless chromium. The libraries it
# needs are built once into a cache outside the checkout (scripts/web/env.sh says where).
if [[ "${RINGSIDE_WEB:-1}" != "0" ]]; then
  echo "=== web: the page, the wasm unit tests, the browser test"
  bash scripts/web.sh --build-only
  bash scripts/web/test.sh
  if [[ -f tests/web/run.sh ]]; then
    bash tests/web/run.sh
  fi
fi
if ((${#failed_checks[@]} > 0)); then
  printf '=== failed: %s\n' "${failed_checks[@]}"
  exit 1
fi
echo "=== all tests passed"
