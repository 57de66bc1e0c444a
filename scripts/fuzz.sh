#!/usr/bin/env bash
# Builds the fuzz targets (clang with libFuzzer, AddressSanitizer and UBSan, in build/fuzz) and
# runs each from its seed corpus in tests/fuzz/corpus/ for RINGSIDE_FUZZ_SECONDS (default 15).
#   RINGSIDE_FUZZ_SECONDS=600 bash scripts/fuzz.sh        # a longer hunt
# New inputs go to build/fuzz/found/<target> (the seed corpus is only read). A crash stops the
# run and leaves its input in build/fuzz/crashes/: mend it, then copy the input into the corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${RINGSIDE_FUZZ_SECONDS:-15}
jobs=${RINGSIDE_FUZZ_JOBS:-$(nproc 2>/dev/null || echo 2)}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

cmake -S tests/fuzz -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" >/dev/null
cmake --build build/fuzz -j "$jobs"
mkdir -p build/fuzz/crashes
for target in records content text; do
  mkdir -p "build/fuzz/found/$target"
  echo "=== fuzz $target for ${seconds}s"
  log="build/fuzz/$target.log"
  if ! "build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="build/fuzz/crashes/$target-" -print_final_stats=1 \
      "build/fuzz/found/$target" "tests/fuzz/corpus/$target" >"$log" 2>&1; then
    tail -40 "$log"
    echo "fuzz $target found a crash; its input is in build/fuzz/crashes/"
    exit 1
  fi
  grep -E "stat::number_of_executed_units" "$log" | sed "s/^/  $target /"
done
