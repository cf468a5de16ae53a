#!/usr/bin/env bash
# The bot plays every level of the shipped levels file with a few seeds, two processes at a
# time: a level that is never won, or won without a move (its field empty at the start), fails.
# Then 80 games in one process, and the bot's bad input: a level that does not exist, no
# games, a level file whose level has no colours and whose episode has no rows.
set -euo pipefail
game=${1:?usage: bot_levels.sh VELLOMIR BUILD_DIR}
build=${2:?}
data="$build/gamedata"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "bot_levels: $*" >&2; exit 1; }

python3 "$(dirname "$0")/../../scripts/list_levels.py" "$data/vm_levels.ini" > "$work/levels"
[ -s "$work/levels" ] || fail "no level listed in $data/vm_levels.ini"
# The last episodes' levels are the longest games: they start first, the short ones fill in.
tac "$work/levels" | xargs -P 2 -I{} sh -c \
  "'$game' --bot --data '$data' --level {} --seed 7 --games 3 > '$work/level{}.jsonl' 2> '$work/level{}.err'" \
  || fail "the bot failed: $(cat "$work"/*.err)"
cat "$work"/level*.jsonl > "$work/all.jsonl"
python3 - "$work/all.jsonl" "$work/levels" <<'PY'
import collections, json, sys
expected = open(sys.argv[2]).read().split()
games = collections.defaultdict(list)
for line in open(sys.argv[1]):
    g = json.loads(line)
    games[g["level"]].append(g)
problems = []
for level in expected:
    played = games.get(level, [])
    if len(played) != 3:
        problems.append(f"{level}: {len(played)} games instead of 3")
    elif not any(g["won"] for g in played):
        problems.append(f"{level}: never won in {len(played)} games")
    problems += [f"{level}: won with no move (seed {g['seed']})" for g in played if g["won"] and g["moves"] == 0]
print(f"bot_levels: {len(expected)} levels, {sum(len(v) for v in games.values())} games, "
      f"{sum(g['won'] for v in games.values() for g in v)} won")
if problems:
    sys.exit("bot_levels: " + "; ".join(problems))
PY

# One process plays game after game: nothing the last game opened stays behind.
out=$("$game" --bot --data "$data" --level 1-1 --seed 1 --games 80 2>&1) || fail "80 games in one process: exit $?: $(tail -n 3 <<<"$out")"
[ "$(grep -c '"won":true' <<<"$out")" = 80 ] || fail "80 games of 1-1 in one process: $(grep -v '"bot"' <<<"$out" | head -n 3)"

expect_error() {  # message, then the bot's options
  local message=$1 rc=0
  shift
  "$game" --bot --data "$data" "$@" > /dev/null 2> "$work/err" || rc=$?
  [ "$rc" = 2 ] && grep -q -- "$message" "$work/err" || fail "$*: exit $rc: $(cat "$work/err")"
}
expect_error "no level 11-1" --level 11-1
expect_error "no episode 12" --episode 12
expect_error "--games: expected a number from 1: 0" --games 0 --level 1-1

# A level without colours and an episode without rows play on the game's own bounds (one
# colour, one row) instead of failing.
cp -r "$data" "$work/data"
python3 - "$work/data/vm_levels.ini" <<'PY'
import re, sys
text = open(sys.argv[1]).read()
text = re.sub(r"(\[episode1\][^\[]*?)rows=\d+", r"\1rows=0", text, count=1)
text = re.sub(r"(\[level1-1\][^\[]*?)colors=\d+", r"\1colors=0", text, count=1)
open(sys.argv[1], "w").write(text)
PY
grep -q "^rows=0" "$work/data/vm_levels.ini" && grep -q "^colors=0" "$work/data/vm_levels.ini" || fail "the broken level file was not made"
out=$("$game" --bot --data "$work/data" --level 1-1 --seed 3 --games 2) || fail "a level with 0 colours and 0 rows: exit $?"
[ "$(grep -c '"bot":"level"' <<<"$out")" = 2 ] || fail "a level with 0 colours and 0 rows: $out"
echo "bot_levels: ok"
