#!/usr/bin/env bash
# The browser test of the web build: Debian's chromium, headless, driven by puppeteer-core.
#
#   bash tests/web/run.sh [BUILD_DIR]          (default: build/web; scripts/web.sh --build-only makes it)
#   bash tests/web/run.sh --bench [BUILD_DIR]  the web figures instead (tests/web/bench.sh)
#
# As root it installs chromium (and node) when they are missing; otherwise it prints the apt-get
# line. The npm packages come from tests/web/package-lock.json, with npm's cache outside the
# checkout. The test serves the build on 127.0.0.1 at a free port of its own. RINGSIDE_CHROMIUM
# names another chromium; RINGSIDE_WEB_SHOTS=DIR keeps a screenshot of each screen it passes.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
script=test.mjs
if [[ "${1:-}" == --bench ]]; then
  script=bench.mjs
  shift
fi
build="${1:-$repo/build/web}"
cache="${RINGSIDE_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/ringside-web}"

missing=()
if [[ -z "${RINGSIDE_CHROMIUM:-}" ]] && ! command -v chromium >/dev/null 2>&1; then
  missing+=(chromium)
fi
command -v node >/dev/null 2>&1 || missing+=(nodejs)
command -v npm >/dev/null 2>&1 || missing+=(npm)
if ((${#missing[@]})); then
  if [[ $(id -u) -eq 0 ]]; then
    echo "--- installing ${missing[*]}"
    apt-get -o DPkg::Lock::Timeout=900 update -qq
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install -y -qq "${missing[@]}" >/dev/null
  else
    echo "the browser test needs: sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
fi

if [[ ! -f "$build/index.html" ]]; then
  echo "no browser build in $build: run bash scripts/web.sh --build-only first" >&2
  exit 1
fi

# npm ci only when the lock file changed since the last install.
lock_sum="$(sha256sum "$here/package-lock.json" | cut -d' ' -f1)"
if [[ "$(cat "$here/node_modules/.ringside-lock" 2>/dev/null)" != "$lock_sum" ]]; then
  echo "--- npm ci in tests/web"
  mkdir -p "$cache/npm"
  (cd "$here" && npm ci --cache "$cache/npm" --prefer-offline --no-audit --no-fund --loglevel=error)
  echo "$lock_sum" > "$here/node_modules/.ringside-lock"
fi

cd "$here"
if [[ $script == test.mjs ]]; then
  echo "--- browser test: $build in $(chromium --version 2>/dev/null || echo "${RINGSIDE_CHROMIUM:-chromium}")"
fi
exec node "$script" "$build"
