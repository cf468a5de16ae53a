#!/usr/bin/env bash
# The end of the whole game: the last level won, the statistics, both win screens, the top ten.
set -euo pipefail
game=${1:?usage: game_win.sh VELLOMIR BUILD_DIR}
build=${2:?}
python3 "$(dirname "$0")/game_win.py" "$game" "$build/gamedata" ${VM_SHOTS:+"$VM_SHOTS"}
