#!/usr/bin/env bash
# Partial frames of the level screen with its particles and bursts are the same as full frames, in a real window with OpenGL (Mesa's software GL here; see partial_frames_xvfb.py). The life-lost run is partial_frames_life_xvfb.sh.
set -euo pipefail
game=${1:?usage: partial_frames_xvfb.sh VELLOMIR BUILD_DIR}
build=${2:?}
command -v xvfb-run >/dev/null || { echo "partial_frames: xvfb-run is missing" >&2; exit 77; }
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
python3 "$(dirname "$0")/partial_frames_xvfb.py" "$game" "$build/gamedata" opengl --bursts-only
