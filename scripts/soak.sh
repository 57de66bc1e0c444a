#!/usr/bin/env bash
# A long career under the sanitizer build: the bot plays MATCHES matches (default 200) on a fresh
# data folder, then the saves are checked against what the run printed:
#   - AddressSanitizer and UBSan report nothing (any report fails the run);
#   - the wallet's coins are the 50 per win plus the 2,000 of every league reward, no more, no
#     less, after every match and in currency_data.xml at the end;
#   - in league_data.xml every row's wins + losses = match, and points = 3 x wins.
#   bash scripts/soak.sh            # 200 matches, seed 1
#   MATCHES=500 SEED=7 bash scripts/soak.sh
# The bot keeps its coins and leaves the daily reward, the wheel and the quests alone, so that
# the wallet is the wins and the league rewards alone. Takes a few minutes; it is not part of
# the test command.
set -euo pipefail
cd "$(dirname "$0")/.."
matches=${MATCHES:-200}
seed=${SEED:-1}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}

cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs" --target ringside
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
echo "=== soak: $matches matches, seed $seed, data in $data"
start=$(date +%s)
if ! ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ./build/asan/ringside --headless --no-spend --no-rewards --autoplay "$matches" --seed "$seed" \
    --data-dir "$data" \
    >"$data/out.txt" 2>"$data/err.txt"; then
  tail -30 "$data/err.txt"
  echo "soak: the run failed"
  exit 1
fi
if grep -qE "runtime error|AddressSanitizer|LeakSanitizer" "$data/err.txt"; then
  grep -E -A20 "runtime error|AddressSanitizer|LeakSanitizer" "$data/err.txt" | head -40
  echo "soak: the sanitizers reported a fault"
  exit 1
fi

# Coins after every match: +50 for a win, +2,000 once when a season ends with the player first.
awk -v matches="$matches" '
  /^match [0-9]+: vs / {
    n = $2; sub(":", "", n); won = ($0 ~ / - WIN/)
    c = $0; sub(/.*coins /, "", c); sub(/,.*/, "", c)
    gain = c - prev; expect = won ? 50 : 0
    if (played > 0 && n == 1 && gain == expect + 2000) { rewards++; expect += 2000 }
    if (gain != expect) { printf "soak: match %d paid %d coins, expected %d\n", played + 1, gain, expect; bad = 1 }
    wins += won; prev = c; played++
  }
  END {
    if (played != matches) { printf "soak: %d of %d matches were played\n", played, matches; bad = 1 }
    if (prev != wins * 50 + rewards * 2000) { print "soak: the coins do not add up"; bad = 1 }
    printf "soak: %d matches, %d wins, %d league rewards, %d coins\n", played, wins, rewards, prev
    print prev > "'"$data"'/coins.txt"
    exit bad
  }' "$data/out.txt"

saved=$(sed -n 's:.*<coin>\(.*\)</coin>.*:\1:p' "$data/currency_data.xml")
if [[ "$saved" != "$(cat "$data/coins.txt")" ]]; then
  echo "soak: currency_data.xml holds $saved coins, the run ended with $(cat "$data/coins.txt")"
  exit 1
fi

# Every league row: wins + losses = matches of the season, 3 points a win.
awk '
  /<match>/ { m = $0; gsub(/[^0-9-]/, "", m) }
  /<champion>/ { name = $0; gsub(/ *<\/?champion>/, "", name) }
  /<win>/ { w = $0; gsub(/[^0-9-]/, "", w) }
  /<lose>/ { l = $0; gsub(/[^0-9-]/, "", l) }
  /<point>/ { p = $0; gsub(/[^0-9-]/, "", p); rows[++n] = name; W[n] = w; L[n] = l; P[n] = p }
  END {
    for (i = 1; i <= n; i++) {
      if (W[i] + L[i] != m) { printf "soak: %s has %d wins and %d losses after %d matches\n", rows[i], W[i], L[i], m; bad = 1 }
      if (P[i] != 3 * W[i]) { printf "soak: %s has %d points for %d wins\n", rows[i], P[i], W[i]; bad = 1 }
    }
    printf "soak: league of %d rows after match %d adds up\n", n, m
    exit bad
  }' "$data/league_data.xml"
echo "soak: passed in $(($(date +%s) - start)) s"
