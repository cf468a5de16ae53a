#!/usr/bin/env bash
# Runs the real game window under a virtual X server with Mesa's software GL and prints what
# a player on such a machine gets: ticks a second, CPU of one core, frames presented a second,
# bytes presented a frame, peak resident memory, and the time from exec to the first pixel.
#
#   scripts/measure.sh [-b BUILD_DIR] [-c CORES] [-s SECONDS] [-n FIRST_PIXEL_RUNS] [-r RENDERER]
#
# RENDERER (auto, opengl or software) is passed to the game as --renderer; by default the game
# chooses by itself (auto: the software device on this virtual X server, which has no direct
# rendering). OpenGL runs with LIBGL_ALWAYS_SOFTWARE=1, Mesa's llvmpipe.
# CORES (default 0,1) is the taskset list for the game and the X server; LP_NUM_THREADS is
# set to the number of those cores. Three runs: level 2-1 in play with a move every 1.5 s
# (120 ticks), a start tip waiting for its click, and the pause screen (window deactivated).
# Each measures SECONDS (default 30; the still screens a third of it) once the screen is up.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build="$here/build"
cores=0,1
seconds=30
runs=5
renderer=""
while getopts "b:c:s:n:r:" opt; do
  case $opt in
    b) build=$OPTARG ;;
    c) cores=$OPTARG ;;
    s) seconds=$OPTARG ;;
    n) runs=$OPTARG ;;
    r) renderer=$OPTARG ;;
    *) sed -n 2,16p "$0"; exit 2 ;;
  esac
done
game="$build/vellomir"
probe="$build/tools/firstpixel/firstpixel"
data="$build/gamedata"
for f in "$game" "$probe"; do
  [ -x "$f" ] || { echo "measure: $f is not built" >&2; exit 1; }
done
command -v Xvfb >/dev/null || { echo "measure: Xvfb is missing" >&2; exit 1; }

. "$here/scripts/software-gl.sh"
use_software_gl "$cores"
renderer_options=()
if [ -n "$renderer" ]; then
  case $renderer in auto | opengl | software) ;; *) echo "measure: -r takes auto, opengl or software" >&2; exit 2 ;; esac
  renderer_options=(--renderer "$renderer")
fi
# GL is Mesa's llvmpipe on this X server anyway; left to choose, the game decides by the
# display alone.
[ "$renderer" = opengl ] || unset LIBGL_ALWAYS_SOFTWARE

work=$(mktemp -d)
xpid=""
cleanup() {
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

for n in $(seq 90 199); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=":$n"; break; }
done
taskset -c "$cores" Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xpid=$!
export DISPLAY=$display
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.05; done

run_game() {  # user-dir, then game options
  local user=$1
  shift
  rm -rf "$user"
  exec taskset -c "$cores" "$game" --data "$data" --user-dir "$user" "${renderer_options[@]}" "$@"
}

# The first pixel, then the runs (a run waits for the start tick; the pause stops ticking).
# Exec to the first pixel that is not black and to a plainly visible picture, median of the
# runs: a plain start (the first logo) and a start straight into level 2-1.
median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
first_pixels() {  # label, then game options
  local label=$1 firsts=() visibles=() out
  shift
  for i in $(seq "$runs"); do
    rm -rf "$work/u$i"
    out=$(taskset -c "$cores" "$probe" "$game" --data "$data" --user-dir "$work/u$i" --quit-at 800 "${renderer_options[@]}" "$@" || true)
    firsts+=("$(awk '/first-pixel-ms/ {print $2}' <<<"$out")")
    visibles+=("$(awk '/visible-ms/ {print $2}' <<<"$out")")
    sleep 0.5
  done
  echo "first pixel after exec ($label): median $(median "${firsts[@]}") ms of ${firsts[*]}; visible: median $(median "${visibles[@]}") ms of ${visibles[*]}"
}
firsts_plain=$(first_pixels "plain start")
firsts_level=$(first_pixels "--level 2-1" --level 2-1)

echo "cores $cores, LP_NUM_THREADS=$LP_NUM_THREADS, $(grep -c ^processor /proc/cpuinfo) on the machine, load $(cut -d' ' -f1-3 /proc/loadavg)"
# The play script: the start tips are clicked away, then a stone is placed every 120 ticks.
start_tick=800
play_ticks=$((seconds * 80 + 400))
{
  for t in 560 620 680 740; do echo "$t click 400 365"; done
  col=0
  for ((t = start_tick; t < start_tick + play_ticks; t += 120)); do
    x=$((18 + 42 * col)); y=$((97 + 43 * 3))
    echo "$t move $x $y"
    echo "$((t + 10)) click $x $y"
    col=$(((col + 3) % 15))
  done
} >"$work/play.txt"
# The pause screen: the tips clicked away, then the window loses the focus.
{
  for t in 560 620 680 740; do echo "$t click 400 365"; done
  echo "790 activate 0"
} >"$work/pause.txt"
: >"$work/tip.txt"

# Runs the game with frame statistics; measures from the first line at or after the start
# tick, plus SETTLE milliseconds, for the given seconds; prints the figures. Peak RSS is read
# while it runs.
measure() {  # name, script, start tick, seconds[, settle ms]
  local name=$1 script=$2 from=$3 secs=$4 settle=${5:-0} log="$work/$1.log"
  (run_game "$work/user-$name" --level 2-1 --seed 5 --script "$script" --frame-stats 2>"$log" >/dev/null) &
  local pid=$!
  local hwm=0 xcpu0="" started="" reached=""
  while kill -0 "$pid" 2>/dev/null; do
    sleep 0.5
    local line
    line=$(grep '^frame-stats' "$log" | tail -1 || true)
    [ -n "$line" ] || continue
    local ticks
    ticks=$(sed 's/.* ticks=\([0-9]*\).*/\1/' <<<"$line")
    if [ -z "$reached" ] && [ "$ticks" -ge "$from" ]; then
      reached=$(sed 's/.* ms=\([0-9]*\).*/\1/' <<<"$line")
    fi
    if [ -z "$started" ] && [ -n "$reached" ]; then
      local at
      at=$(sed 's/.* ms=\([0-9]*\).*/\1/' <<<"$line")
      if [ $((at - reached)) -ge "$settle" ]; then
        started=$at
        xcpu0=$(awk '{print $14 + $15}' "/proc/$xpid/stat")
      fi
    fi
    if [ -n "$started" ]; then
      local now
      now=$(sed 's/.* ms=\([0-9]*\).*/\1/' <<<"$line")
      if [ $((now - started)) -ge $((secs * 1000)) ]; then
        hwm=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
        local xcpu1
        xcpu1=$(awk '{print $14 + $15}' "/proc/$xpid/stat")
        kill "$pid"
        wait "$pid" || true
        awk -v name="$name" -v from="$started" -v hwm="$hwm" -v xcpu=$((xcpu1 - xcpu0)) \
            -v hz="$(getconf CLK_TCK)" '
          /^frame-stats/ {
            for (i = 2; i <= NF; i++) { split($i, kv, "="); v[kv[1]] = kv[2] }
            if (v["ms"] >= from && !have) { have = 1; for (k in v) a[k] = v[k] }
            if (have) for (k in v) b[k] = v[k]
          }
          END {
            s = (b["ms"] - a["ms"]) / 1000.0
            f = b["presented"] - a["presented"]
            printf "%-6s ticks/s %.1f  cpu %.1f%% of a core  presented/s %.1f  drawn/s %.1f", \
              name, (b["ticks"] - a["ticks"]) / s, (b["cpu_ms"] - a["cpu_ms"]) / s / 10.0, f / s, \
              (b["frames"] - a["frames"]) / s
            printf "  bytes/presented frame %.0f  peak RSS %.1f MB  (X server %.1f%%, %.0f s)\n", \
              (f > 0 ? (b["pixels"] - a["pixels"]) * 4 / f : 0), hwm / 1024.0, xcpu / hz / s * 100, s
          }' "$log"
        return 0
      fi
    fi
  done
  echo "measure: the $name run ended early:" >&2
  tail -5 "$log" >&2
  return 1
}

echo "$firsts_plain"
echo "$firsts_level"
measure play "$work/play.txt" "$start_tick" "$seconds"
grep -h '^vellomir: drawing with' "$work/play.log" || true
measure tip "$work/tip.txt" 400 $((seconds / 3))
# The pause screen stops the ticks: measured from the last ticks before it, once the switch
# into the pause (3 s) is over.
measure pause "$work/pause.txt" 780 $((seconds / 3)) 3000
