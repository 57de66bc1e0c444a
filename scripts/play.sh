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
  cat <<'EOF_NOTE'
No display was found (DISPLAY and WAYLAND_DISPLAY are not set), so no window can open.
A bot now plays three matches of a throwaway career of its own and prints what happened,
the purchases it makes included; your own saves are not touched.
To play yourself, run `bash scripts/play.sh` in a desktop session (or wherever DISPLAY or
WAYLAND_DISPLAY names a display).

EOF_NOTE
  exec ./build/release/ringside --headless --autoplay 3
fi
