#!/usr/bin/env bash
# Heap profiles of the game with heaptrack: the peak heap, the peak RSS without heaptrack, and
# the largest holders at the peak (the deepest frame of our own code that allocated them).
#
#   scripts/heap-profile.sh [-b BUILD_DIR] [-n TOP] [-o OUT_DIR] [headless|episode|window] [-- GAME_OPTIONS]
#
# headless: a first session (logos, title with the loading screen, a name, the main menu, the
#   new-game options, the comic pages, help, the first level, the in-game menu);
# episode: episode 1 played through to the map, with the statistics, the store and the magpie
#   (tests/e2e/episode_walk.py);
# window: level 2-1 in play for about 35 s in a window under Xvfb (Mesa's software GL unless
#   GAME_OPTIONS choose otherwise, e.g. -- --renderer software).
# Without a run named, all three. heaptrack comes with scripts/install-deps.sh profile.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build="$here/build"
top=15
out=""
while getopts "b:n:o:" opt; do
  case $opt in
    b) build=$OPTARG ;;
    n) top=$OPTARG ;;
    o) out=$OPTARG ;;
    *) sed -n 2,13p "$0"; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
runs=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do runs+=("$1"); shift; done
[ "${1:-}" = "--" ] && shift
[ ${#runs[@]} -gt 0 ] || runs=(headless episode window)
game="$build/vellomir"
data="$build/gamedata"
[ -x "$game" ] || { echo "heap-profile: $game is not built" >&2; exit 1; }
command -v heaptrack >/dev/null || { echo "heap-profile: heaptrack is missing (scripts/install-deps.sh profile)" >&2; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out=${out:-$work}
mkdir -p "$out"

# The first session's clicks (button centres as tests/e2e/flow_walk.sh names them).
cat >"$work/first.txt" <<'SCRIPT'
520 click 400 574
600 text Ann
610 char 13
700 click 518 361
770 click 592 322
790 click 400 401
880 click 696 559
960 click 696 559
1040 click 696 559
1120 click 696 559
1200 click 696 559
1300 click 656 473
1500 click 400 365
1560 click 400 365
1620 click 400 365
1700 move 18 97
1710 click 18 97
1900 key 27
SCRIPT
# Level 2-1: the start tips clicked away, then a stone every 120 ticks.
{
  for t in 560 620 680 740; do echo "$t click 400 365"; done
  col=0
  for ((t = 800; t < 3600; t += 120)); do
    echo "$t move $((18 + 42 * col)) 226"
    echo "$((t + 10)) click $((18 + 42 * col)) 226"
    col=$(((col + 3) % 15))
  done
} >"$work/play.txt"

# Sums the peak's stacks by holder: the deepest frame that is not the standard library, the
# allocator or an image/sound library's inside.
report() {  # name, heaptrack file, peak RSS in kB without heaptrack
  local name=$1 file=$2 rss=$3
  heaptrack_print -f "$file" -p 0 -a 0 -T 0 --flamegraph-cost-type peak -F "$out/$name.stacks" \
    >"$out/$name.summary" 2>/dev/null
  echo "== $name: $(grep -o 'peak heap memory consumption: .*' "$out/$name.summary"), peak RSS without heaptrack $((rss / 1024)) MB"
  python3 - "$out/$name.stacks" "$top" <<'PY'
import collections, re, sys
inner = re.compile(r'^(std::|__gnu|operator new|stbi|malloc|calloc|realloc|0x|void std::|<unresolved)')
held = collections.Counter()
for line in open(sys.argv[1]):
    stack, _, count = line.rstrip('\n').rpartition(' ')
    if not stack:
        continue
    frames = [f for f in stack.split(";") if f and not inner.match(f)]
    holder = re.sub(r'\(.*', '', frames[-1]).strip() if frames else stack
    held[holder] += int(count)
for holder, size in held.most_common(int(sys.argv[2])):
    print(f"{size / 1e6:8.2f} MB  {holder}")
PY
}

for run in "${runs[@]}"; do
  user="$work/user-$run"
  rm -rf "$user"
  case $run in
    headless)
      args=(--headless --seed 3 --data "$data" --user-dir "$user" --script "$work/first.txt" --quit-at 2000 "$@")
      heaptrack -o "$out/$run" "$game" "${args[@]}" >/dev/null 2>&1
      rm -rf "$user"
      /usr/bin/time -f %M -o "$work/rss" "$game" "${args[@]}" >/dev/null 2>&1
      ;;
    episode)
      printf '#!/bin/sh\nexec heaptrack -o "%s" "%s" "$@"\n' "$out/$run" "$game" >"$work/traced"
      printf '#!/bin/sh\nexec /usr/bin/time -f %%M -o "%s" "%s" "$@"\n' "$work/rss" "$game" >"$work/timed"
      chmod +x "$work/traced" "$work/timed"
      python3 "$here/tests/e2e/episode_walk.py" "$work/traced" "$data" >/dev/null
      python3 "$here/tests/e2e/episode_walk.py" "$work/timed" "$data" >/dev/null
      ;;
    window)
      command -v xvfb-run >/dev/null || { echo "heap-profile: xvfb-run is missing" >&2; continue; }
      args=(--data "$data" --user-dir "$user" --level 2-1 --seed 5 --script "$work/play.txt" --quit-at 3600 "$@")
      export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
      xvfb-run -a -s "-screen 0 1024x768x24" heaptrack -o "$out/$run" "$game" "${args[@]}" >/dev/null 2>&1
      rm -rf "$user"
      xvfb-run -a -s "-screen 0 1024x768x24" /usr/bin/time -f %M -o "$work/rss" "$game" "${args[@]}" >/dev/null 2>&1
      ;;
    *) echo "heap-profile: no run named $run" >&2; exit 2 ;;
  esac
  report "$run" "$out/$run.zst" "$(cat "$work/rss")"
done
