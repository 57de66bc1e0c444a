#!/usr/bin/env bash
# Kills the game at every write step of a bot's first three matches with its rewards on (the daily
# reward, five spins, quest claims), one kill per run from a fresh folder, for many seeds: each
# claim must be paid once with its claim or not at all. About 90 kills a seed; the default twelve
# seeds make over a thousand. Not part of the test command (several minutes).
#
#   bash scripts/crash-soak.sh               # seeds 1..12
#   SEEDS="1 2 3" bash scripts/crash-soak.sh
set -euo pipefail
cd "$(dirname "$0")/.."
export CMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}
cmake --preset release -DRINGSIDE_TESTS=ON >/dev/null
cmake --build --preset release -j"${JOBS:-6}" --target ringside ringside_tests
# The run works on copies, so the build can go on meanwhile.
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp build/release/ringside build/release/ringside_tests "$copy/"
RINGSIDE_TEST_GAME="$copy/ringside" RINGSIDE_CRASH_SEEDS="${SEEDS:-$(seq -s ' ' 1 12)}" \
    "$copy/ringside_tests" --gtest_filter='ClaimKills.*'
