#!/usr/bin/env bash
# A driver whose game never ends stops it with its xvfb-run and Xvfb (see driver_cleanup.py).
set -euo pipefail
game=${1:?usage: driver_cleanup.sh VELLOMIR BUILD_DIR}
build=${2:?}
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
python3 "$(dirname "$0")/driver_cleanup.py" "$game" "$build/gamedata"
