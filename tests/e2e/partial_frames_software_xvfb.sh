#!/usr/bin/env bash
# Partial frames of the level screen with its particles and bursts are the same as full
# frames, drawn by the software device in a real window whose surface is read back too (see
# partial_frames_xvfb.py). The life-lost run is left to the GL script: drawn in software with
# every frame verified it takes minutes more on a loaded machine, and its slide is drawn with
# the same quads and blend modes as the bursts.
set -euo pipefail
game=${1:?usage: partial_frames_software_xvfb.sh VELLOMIR BUILD_DIR}
build=${2:?}
command -v xvfb-run >/dev/null || { echo "partial_frames_software: xvfb-run is missing" >&2; exit 77; }
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
python3 "$(dirname "$0")/partial_frames_xvfb.py" "$game" "$build/gamedata" software --bursts-only
