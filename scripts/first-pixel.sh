#!/usr/bin/env bash
# Time from exec to the first non-black pixel of the game's window, and to a plainly visible
# picture, under a virtual X server with software OpenGL, on a fresh per-user folder each run;
# prints each run and the medians. The game, the probe and the X server share CORES (default
# 0,1; LP_NUM_THREADS follows), as in scripts/measure.sh.
# usage: scripts/first-pixel.sh [BUILD_DIR] [RUNS] [CORES]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
runs=${2:-5}
cores=${3:-0,1}
game="$build/vellomir"
probe="$build/tools/firstpixel/firstpixel"
for f in "$game" "$probe"; do
  [ -x "$f" ] || { echo "first-pixel: $f is not built" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export LP_NUM_THREADS=${LP_NUM_THREADS:-$(taskset -c "$cores" nproc)}
echo "cores $cores, LP_NUM_THREADS=$LP_NUM_THREADS, load $(cut -d' ' -f1-3 /proc/loadavg)"
firsts=()
visibles=()
for ((i = 0; i < runs; i++)); do
  out=$(taskset -c "$cores" xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" \
          "$probe" "$game" --data "$build/gamedata" --user-dir "$work/user$i" --quit-at 400)
  first=$(awk '/first-pixel-ms/ {print $2}' <<<"$out")
  visible=$(awk '/visible-ms/ {print $2}' <<<"$out")
  echo "run $((i + 1)): first pixel ${first:-none} ms, visible ${visible:-none} ms"
  firsts+=("${first:-99999}")
  visibles+=("${visible:-99999}")
done
median() { printf '%s\n' "$@" | sort -g | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
echo "median: first pixel $(median "${firsts[@]}") ms, visible $(median "${visibles[@]}") ms"
