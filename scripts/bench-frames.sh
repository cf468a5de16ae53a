#!/usr/bin/env bash
# Runs the frame benchmark of the level screen (bench_level_frames_gl) in a window of a
# virtual X server with Mesa's software GL, on the given cores as scripts/measure.sh does.
#
#   scripts/bench-frames.sh [-b BUILD_DIR] [-c CORES] [-r RENDERER] [-- BENCHMARK_OPTIONS...]
#
# RENDERER is opengl (the default) or software (the software device on the window's surface).
# CORES (default 0,1) is the taskset list for the benchmark and the X server; LP_NUM_THREADS
# is set to their number. Without xvfb-run, or without the benchmark built (-DVM_BENCH=ON and
# Google Benchmark installed), it says so and exits with 77 (skipped).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build="$here/build"
cores=0,1
while getopts "b:c:r:" opt; do
  case $opt in
    b) build=$OPTARG ;;
    c) cores=$OPTARG ;;
    r) export VM_BENCH_RENDERER=$OPTARG ;;
    *) sed -n 2,11p "$0"; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
bench="$build/bench/bench_level_frames_gl"
[ -x "$bench" ] || { echo "bench-frames: $bench is not built" >&2; exit 77; }
command -v xvfb-run >/dev/null || { echo "bench-frames: xvfb-run is missing" >&2; exit 77; }

. "$here/scripts/software-gl.sh"
use_software_gl "$cores"
export VELLOMIR_DATA=${VELLOMIR_DATA:-$build/gamedata}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
echo "cores $cores, LP_NUM_THREADS=$LP_NUM_THREADS, load $(cut -d' ' -f1-3 /proc/loadavg)"
taskset -c "$cores" xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$bench" "$@"
