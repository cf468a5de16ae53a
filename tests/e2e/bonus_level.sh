#!/usr/bin/env bash
# The bonus level played headless through the interactive script: shots hit the bugs, a
# godcow flies past, the round ends.
set -euo pipefail
game=${1:?usage: bonus_level.sh VELLOMIR BUILD_DIR}
build=${2:?}
python3 "$(dirname "$0")/bonus_player.py" "$game" "$build/gamedata"
