#!/usr/bin/env bash
# Time from exec to the first non-black pixel of the game's window under a virtual X server
# with software OpenGL, on a fresh per-user folder each run; prints each run and the median.
# usage: scripts/first-pixel.sh [VELLOMIR] [RUNS]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
game=${1:-$here/build/vellomir}
runs=${2:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cc -O2 -o "$work/firstpixel" "$here/tools/firstpixel/firstpixel.c" -lX11
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
times=()
for ((i = 0; i < runs; i++)); do
  t=$(xvfb-run -a -s "-screen 0 1024x768x24" \
        "$work/firstpixel" "$game" --user-dir "$work/user$i" --quit-at 400)
  echo "run $((i + 1)): $t ms"
  times+=("$t")
done
printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR] = $1} END {print "median: " a[int((NR + 1) / 2)] " ms"}'
