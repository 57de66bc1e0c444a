#!/usr/bin/env bash
# Measures the career curve with the autoplay bot: for each seed, a fresh career of SEASONS
# seasons played three ways (spending as the bot does by default, never spending, and idle:
# never touching the stick), in parallel, and the first match of a fresh career (against the
# first champion) played idle and steering on FIRST seeds. Prints one table row per seed and
# season (final rank, coins spent in that season, wins) and the idle-against-steering figures.
#
#   bash scripts/balance.sh                 # 10 seeds, 4 seasons, 20 first matches, 4 jobs
#   SEEDS=5 SEASONS=2 JOBS=2 bash scripts/balance.sh
#
# Uses an existing build (build/release/ringside, or BIN=...); KEEP=DIR keeps the raw logs.
set -euo pipefail
cd "$(dirname "$0")/.."

SEEDS=${SEEDS:-10}
SEASONS=${SEASONS:-4}
FIRST=${FIRST:-20}
JOBS=${JOBS:-4}
BIN=${BIN:-build/release/ringside}
[[ -x "$BIN" ]] || { echo "balance.sh: no game binary at $BIN (build it first)" >&2; exit 1; }
BIN=$(realpath "$BIN")
MATCHES=$(python3 -c 'import json,sys; print(len(json.load(open(sys.argv[1]))["champions"]))' \
  "assets/Dataset/League Dataset.json")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
logs=${KEEP:-$work/logs}
mkdir -p "$logs"

# One job per line: name, number of matches, options.
{
  for s in $(seq 1 "$SEEDS"); do
    echo "spend-$s $((MATCHES * SEASONS)) --seed $s"
    echo "nospend-$s $((MATCHES * SEASONS)) --seed $s --no-spend"
    echo "idle-$s $((MATCHES * SEASONS)) --seed $s --idle --no-spend"
  done
  for s in $(seq 1 "$FIRST"); do
    echo "first-idle-$s 1 --seed $s --idle --no-spend"
    echo "first-steer-$s 1 --seed $s --no-spend"
  done
} >"$work/jobs"

run_one() {  # name matches options...
  local name=$1 matches=$2
  shift 2
  local data
  data=$(mktemp -d "$WORK/data.XXXXXX")
  "$BIN" --headless --autoplay "$matches" --data-dir "$data" "$@" 2>/dev/null |
    grep -v '^\[' >"$LOGS/$name.txt" || true
  rm -rf "$data"
}
export -f run_one
export BIN WORK="$work" LOGS="$logs"
xargs -P "$JOBS" -L 1 bash -c 'run_one "$@"' _ <"$work/jobs"

python3 - "$logs" "$SEEDS" "$SEASONS" "$FIRST" "$MATCHES" <<'EOF'
import os, re, sys

logs, seeds, seasons, first, matches = sys.argv[1], *map(int, sys.argv[2:])
MATCH = re.compile(r"^match (\d+): vs (.+) - (WIN|LOSS)")
SEASON = re.compile(r"^season (\d+) over: rank (\d+), reward (\d+) coins")
BOUGHT = re.compile(r"^(?:bought|trained) .* for (\d+) coins")

def seasons_of(name):
    """[(rank, spent, wins, matches)] per finished season, and (opponent, won) per match."""
    rows, games, spent, wins, played = [], [], 0, 0, 0
    path = os.path.join(logs, name + ".txt")
    if not os.path.exists(path):
        return rows, games
    for line in open(path):
        if m := MATCH.match(line):
            won = m.group(3) == "WIN"
            games.append((m.group(2), won))
            wins += won
            played += 1
        elif m := BOUGHT.match(line):
            spent += int(m.group(1))
        elif m := SEASON.match(line):
            rows.append((int(m.group(2)), spent, wins, played))
            spent, wins, played = 0, 0, 0
    return rows, games

import json
first_champion = json.load(open(os.path.join("assets", "Dataset", "League Dataset.json")))["champions"][0]

print(f"career: {seeds} seeds x {seasons} seasons of {matches} matches")
print("per season: final rank / coins spent in it / wins")
header = "seed  mode     " + "".join(f"  season {k + 1:<10}" for k in range(seasons)) + "  won a season"
print(header)
summary = {"spend": [], "nospend": [], "idle": []}
first_season_rate = []
for s in range(1, seeds + 1):
    for mode in ("spend", "nospend", "idle"):
        rows, _ = seasons_of(f"{mode}-{s}")
        cells = "".join(f"  {r:>2} / {sp:>5} / {w:>2}    " for r, sp, w, _ in rows)
        won = next((k + 1 for k, row in enumerate(rows) if row[0] == 1), None)
        summary[mode].append((rows, won))
        if mode == "spend" and rows:
            first_season_rate.append(rows[0][2] / max(1, rows[0][3]))
        print(f"{s:>4}  {mode:<8}{cells}  {'season %d' % won if won else '-'}")

def climbs(rows, won):
    """Final rank improves (gets smaller) from season to season until the first won one."""
    ranks = [r for r, *_ in rows[: won if won else len(rows)]]
    return all(b < a for a, b in zip(ranks, ranks[1:]))

spend = summary["spend"]
print()
print(f"spending bot: won a season within {seasons} seasons on "
      f"{sum(1 for _, w in spend if w)} of {seeds} seeds; rank improving every season until "
      f"then on {sum(1 for rows, w in spend if climbs(rows, w))} of {seeds}")
if first_season_rate:
    print("spending bot, first season wins: " +
          " ".join(f"{100 * r:.0f}%" for r in first_season_rate) +
          f" (mean {100 * sum(first_season_rate) / len(first_season_rate):.0f}%)")
print(f"never-spending bot: won a season on {sum(1 for _, w in summary['nospend'] if w)} of {seeds} seeds")
print(f"idle bot: won a season on {sum(1 for _, w in summary['idle'] if w)} of {seeds} seeds")

idle_first = idle_later = idle_first_n = idle_later_n = 0
for s in range(1, seeds + 1):
    _, games = seasons_of(f"idle-{s}")
    for opponent, won in games:
        if opponent == first_champion:
            idle_first_n += 1; idle_first += won
        else:
            idle_later_n += 1; idle_later += won

def first_matches(kind):
    wins = n = 0
    for s in range(1, first + 1):
        _, games = seasons_of(f"first-{kind}-{s}")
        for _, won in games:
            n += 1; wins += won
    return wins, n

iw, ino = first_matches("idle")
sw, sno = first_matches("steer")
print()
print(f"first match of a fresh career, against {first_champion} (no spending):")
print(f"  idle     won {iw} of {ino}")
print(f"  steering won {sw} of {sno}")
print(f"idle through whole careers: won {idle_first} of {idle_first_n} against {first_champion}, "
      f"{idle_later} of {idle_later_n} against the later champions")
EOF
