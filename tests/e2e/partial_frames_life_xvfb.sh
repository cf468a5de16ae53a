#!/usr/bin/env bash
# The life-lost slide of partial_frames_xvfb.py in a test of its own, so that it runs beside the bursts: partial frames equal full frames while stones are placed until a life is lost, in a real window with OpenGL (Mesa's software GL here).
set -euo pipefail
game=${1:?usage: partial_frames_life_xvfb.sh VELLOMIR BUILD_DIR}
build=${2:?}
command -v xvfb-run >/dev/null || { echo "partial_frames_life: xvfb-run is missing" >&2; exit 77; }
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
python3 "$(dirname "$0")/partial_frames_xvfb.py" "$game" "$build/gamedata" opengl --life-only
