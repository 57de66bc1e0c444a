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

# RINGSIDE_JOBS caps the parallel jobs on a machine shared with others.
jobs=${RINGSIDE_JOBS:-$(nproc 2>/dev/null || echo 2)}

# --- compiler cache: outside the checkout, shared by every clone on this machine. Paths below
# the checkout are taken as relative, so a fresh clone in another folder reuses what an earlier
# run compiled; the folder a build ran in is left out of the key for the same reason.
launcher=()
if command -v ccache >/dev/null; then
  export CCACHE_DIR=${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/ringside-ccache}
  export CCACHE_BASEDIR=$PWD
  export CCACHE_NOHASHDIR=true
  export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-5G}
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  ccache --zero-stats >/dev/null
fi
werror=OFF
[[ "${CI:-}" == "true" ]] && werror=ON

presets=(release asan)
[[ -n "${RINGSIDE_PRESETS:-}" ]] && read -r -a presets <<<"$RINGSIDE_PRESETS"

for preset in "${presets[@]}"; do
  echo "=== $preset: configure and build"
  cmake --preset "$preset" -DRINGSIDE_WERROR=$werror -DRINGSIDE_TESTS=ON "${launcher[@]}" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "=== $preset: tests"
  # The window test needs a display; give it a virtual one when there is none.
  if [[ -z "${DISPLAY:-}" ]] && command -v xvfb-run >/dev/null; then
    xvfb-run -a -s "-screen 0 1280x720x24" ctest --preset "$preset" -j "$jobs"
  else
    ctest --preset "$preset" -j "$jobs"
  fi
done

# --- the permission tests as an unprivileged user. Root reads and writes whatever a file's
# mode says, so as root the tests of unreadable files and read-only folders skip themselves;
# here they run as "nobody", on a copy of the binaries and the content that user can read.
if [[ $(id -u) -eq 0 && " ${presets[*]} " == *" release "* ]]; then
  echo "=== release: permission tests as an unprivileged user"
  copy=$(mktemp -d /tmp/ringside-unprivileged-XXXXXX)
  cp build/release/ringside build/release/ringside_tests "$copy/"
  cp -r assets "$copy/assets"
  mkdir "$copy/home"
  chown nobody "$copy/home"
  chmod -R a+rX "$copy"
  log="$copy/home/tests.log"
  status=0
  (cd "$copy/home" && setpriv --reuid=nobody --regid=nogroup --clear-groups \
    env HOME="$copy/home" "$copy/ringside_tests" --gtest_brief=1 \
    --gtest_filter='XmlPathTest.*:HostileRecords.*') >"$log" 2>&1 || status=$?
  # A test that still skips here did not run at all: that counts as a failure too.
  if ((status != 0)) || grep -q "SKIPPED" "$log" || ! grep -q "PASSED" "$log"; then
    cat "$log"
    rm -rf "$copy"
    echo "=== failed: the permission tests as an unprivileged user"
    exit 1
  fi
  grep "PASSED" "$log"
  rm -rf "$copy"
fi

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
if ((${#launcher[@]} > 0)); then
  ccache --show-stats | grep -E "Hits|Misses" | sed "s/^/ccache: /" || true
fi
echo "=== all tests passed"
