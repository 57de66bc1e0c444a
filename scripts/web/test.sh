#!/usr/bin/env bash
# The unit and scenario tests built for wasm and run under node: the tests that need no window
# and start no process (cmake/WebTests.cmake says which are left out and why). The tests run in
# shards, one node process each, like ctest -j; a failed shard prints its output.
#
#   bash scripts/web/test.sh [--gtest_filter=...]
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/web/env.sh
ringside_web_env

echo "=== web: libraries for the tests (cache: $RINGSIDE_WEB_CACHE)"
bash scripts/web/libs.sh --with-tests

echo "=== web: unit tests, build"
ringside_web_configure ON
build=$RINGSIDE_WEB_BUILD
cmake --build "$build" -j "$(ringside_web_jobs)" --target ringside_tests -- -k 0

# Left out under node, each for its reason:
#   EventonTest.ConcurrentSubscriptionsAreNeitherLostNorDoubled  starts threads; the page
#       build has none (SDL and the game run on the page's one thread);
#   XmlPathTest.FailedSaveMidWriteKeepsThePreviousFile  cuts a write short with a file size
#       limit (setrlimit), which the wasm C library does not enforce;
#   MatchFrameAllocationTest.*  counts heap allocations per frame: built for wasm (libc++ 13,
#       32 bits) about one frame in eighty allocates two to seven blocks of 16 to 32 bytes
#       around a hit, which the desktop build's frames do not (the likeliest cause: callables
#       that fit libstdc++'s 16-byte std::function buffer but not libc++'s 12 bytes on wasm32;
#       not yet traced to the line). The desktop run keeps the rule for the game's code.
#   FortuneCoolDownTest.EachSecondsSaveIntoTheFileStoreAllocatesNothing  the same kind of count
#       over the wheel's once-a-second save: in wasm each save makes one operator new that the
#       desktop build does not (likely a key longer than libc++'s 10-character short string on
#       wasm32, where libstdc++ keeps 15; not yet traced). The desktop run keeps the rule.
excluded="EventonTest.ConcurrentSubscriptionsAreNeitherLostNorDoubled"
excluded+=":XmlPathTest.FailedSaveMidWriteKeepsThePreviousFile:MatchFrameAllocationTest.*"
excluded+=":FortuneCoolDownTest.EachSecondsSaveIntoTheFileStoreAllocatesNothing"

echo "=== web: unit tests under node"
shards=$(ringside_web_jobs)
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
start=$SECONDS
pids=()
for ((i = 0; i < shards; i++)); do
  GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$i \
    node "$build/ringside_tests.js" --gtest_brief=1 --gtest_color=no "--gtest_filter=-$excluded" \
    "$@" >"$logs/$i.log" 2>&1 &
  pids+=($!)
done
failed=0
for ((i = 0; i < shards; i++)); do
  if ! wait "${pids[$i]}"; then
    failed=1
    echo "--- shard $((i + 1)) of $shards failed:"
    cat "$logs/$i.log"
  fi
done
passed=$(cat "$logs"/*.log | grep -ho '\[  PASSED  \] [0-9]*' | awk '{n += $4} END {print n + 0}')
echo "=== web: $passed unit tests passed under node in $((SECONDS - start)) s"
exit $failed
