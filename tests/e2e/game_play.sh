#!/usr/bin/env bash
# A level of episode 1 played by the headless program to a win and to a lost life.
set -euo pipefail
game=${1:?usage: game_play.sh VELLOMIR BUILD_DIR}
build=${2:?}
here=$(dirname "$0")
python3 "$here/game_player.py" "$game" "$build/gamedata" win 1-1
python3 "$here/game_player.py" "$game" "$build/gamedata" lose 1-1
python3 "$here/game_player.py" "$game" "$build/gamedata" win 1-2
python3 "$here/game_player.py" "$game" "$build/gamedata" continue 6-1
python3 "$here/game_player.py" "$game" "$build/gamedata" continue 5-1
