#!/usr/bin/env bash
# Plays every level with two builds of the game and the same seeds, and fails when any game
# ends differently (won, lives, moves, score, coins, bonuses, ticks): a change meant to make
# the game faster must leave every game as it was.
# usage: scripts/bot_compare.sh OLD_VELLOMIR NEW_VELLOMIR DATA_DIR [SEED...]   (default seeds 1 5)
set -euo pipefail
old=${1:?usage: bot_compare.sh OLD_VELLOMIR NEW_VELLOMIR DATA_DIR [SEED...]}
new=${2:?}
data=${3:?}
shift 3
seeds=("$@")
[ ${#seeds[@]} -gt 0 ] || seeds=(1 5)
jobs=${JOBS:-4}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 "$(dirname "$0")/list_levels.py" "$data/vm_levels.ini" > "$work/levels"
play() {  # the build, the folder for its results
  mkdir -p "$2"
  for s in "${seeds[@]}"; do while read -r l; do echo "$l $s"; done < "$work/levels"; done |
    xargs -P "$jobs" -n 2 sh -c \
      "'$1' --bot --data '$data' --level \$0 --seed \$1 --games 2 > '$2/'\$0_\$1.jsonl 2> /dev/null || [ \$? = 1 ]"
}
play "$old" "$work/old"
play "$new" "$work/new"
games=$(cat "$work"/old/*.jsonl | wc -l)
if ! diff -r "$work/old" "$work/new" > "$work/diff"; then
  echo "bot_compare: games differ:" >&2
  head -40 "$work/diff" >&2
  exit 1
fi
echo "bot_compare: $games games, all the same"
