#!/usr/bin/env bash
# Episode 1 played headless from its first level to the map and the magpie, with the
# statistics screens, one store visit and the player's record checked at the end.
set -euo pipefail
game=${1:?usage: episode_walk.sh VELLOMIR BUILD_DIR}
build=${2:?}
python3 "$(dirname "$0")/episode_walk.py" "$game" "$build/gamedata"
