#!/usr/bin/env bash
# Builds the browser version of the game into build/web/ and serves it at http://127.0.0.1:8080/.
#
#   bash scripts/web.sh [--build-only] [--port N]
#
# It installs what it needs when run as root (emscripten, the tools the library builds use, the
# source lists for apt-get source, chromium for the browser test), else prints the apt-get line.
# The libraries come from Debian's source packages, built static for wasm once into
# ${RINGSIDE_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/ringside-web} (scripts/web/libs.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

serve=1
port=8080
while (($# > 0)); do
  case "$1" in
    --build-only) serve=0 ;;
    --port)
      port=${2:-}
      shift
      ;;
    --port=*) port=${1#--port=} ;;
    -h | --help)
      sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//'
      exit 0
      ;;
    *)
      echo "scripts/web.sh: unknown argument '$1' (try --help)" >&2
      exit 2
      ;;
  esac
  shift
done
if [[ ! "$port" =~ ^[0-9]+$ ]] || ((port < 1 || port > 65535)); then
  echo "scripts/web.sh: --port takes a number from 1 to 65535" >&2
  exit 2
fi

bash scripts/web/deps.sh
source scripts/web/env.sh
ringside_web_env

total=$SECONDS
echo "=== web: libraries (cache: $RINGSIDE_WEB_CACHE)"
bash scripts/web/libs.sh

echo "=== web: the game"
start=$SECONDS
ringside_web_configure OFF
build=$RINGSIDE_WEB_BUILD
cmake --build "$build" -j "$(ringside_web_jobs)" --target ringside -- -k 0
if [[ -f web/stamp.sh ]]; then
  bash web/stamp.sh build/web
fi
echo "=== web: built build/web in $((SECONDS - start)) s (all steps $((SECONDS - total)) s)"
for f in build/web/index.wasm build/web/index.data build/web/index.js; do
  [[ -f "$f" ]] && printf '    %-22s %6d KB (%d KB gzipped)\n' "$f" $(($(stat -c %s "$f") / 1024)) \
    $(($(gzip -9c "$f" | wc -c) / 1024))
done

if ((serve)); then
  echo "=== web: serving build/web at http://127.0.0.1:$port/ (Ctrl-C stops)"
  exec python3 scripts/web/serve.py --port "$port" build/web
fi
