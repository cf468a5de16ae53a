#!/usr/bin/env bash
# The X server dies under a game in play: the game saves and stops (see display_lost.py).
set -euo pipefail
game=${1:?usage: display_lost.sh VELLOMIR BUILD_DIR}
build=${2:?}
command -v Xvfb >/dev/null || { echo "display_lost: Xvfb is missing" >&2; exit 77; }
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
python3 "$(dirname "$0")/display_lost.py" "$game" "$build/gamedata"
