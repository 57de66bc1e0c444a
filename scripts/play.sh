#!/usr/bin/env bash
# Builds the game and plays it: a window when a display exists, otherwise a bot-played
# career in the terminal (in a folder of its own: the player's saves are left alone). Extra
# arguments go to the game (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh

jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset release -DRINGSIDE_TESTS=OFF -DRINGSIDE_BENCH=OFF >/dev/null
cmake --build --preset release -j "$jobs" --target ringside

if [[ $# -gt 0 ]]; then
  exec ./build/release/ringside "$@"
elif [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  exec ./build/release/ringside
else
  exec ./build/release/ringside --headless --autoplay 3
fi
