#!/usr/bin/env bash
# A damaged data folder: a missing or unreadable file the game cannot start without, or a
# folder of another version, ends the start with exit 1 and a message naming the file and
# the folder; a missing optional file (a sound) is skipped and the game runs.
# Arguments: the vellomir binary, the build directory.
set -euo pipefail

game=${1:?usage: data_folder.sh VELLOMIR BUILD_DIR}
data=$(cd "${2:?}/gamedata" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "data_folder: $*" >&2; exit 1; }

# A copy of the data folder made of links, so that one entry can be changed cheaply.
linked() {
  rm -rf "$work/data"
  mkdir "$work/data"
  for entry in "$data"/*; do ln -s "$entry" "$work/data/"; done
}

expect_refusal() {  # what was done, the text the message must hold
  if "$game" --headless --ticks 5 --data "$work/data" --user-dir "$work/user" 2>"$work/err"; then
    fail "$1: the game started"
  fi
  grep -qF "$2" "$work/err" || fail "$1: the message does not say '$2': $(cat "$work/err")"
  grep -qF "$work/data" "$work/err" || fail "$1: the message does not name the folder"
}

linked; rm "$work/data/vm_levels.ini"
expect_refusal "levels file removed" "missing vm_levels.ini"
linked; rm "$work/data/vm_map.ini"; mkdir "$work/data/vm_map.ini"
expect_refusal "map file made a folder" "cannot read vm_map.ini"
linked; rm "$work/data/pic"
expect_refusal "pictures removed" "missing the folder ./pic/"
linked; rm "$work/data/vellomir-data.version"; echo "0.0.1" > "$work/data/vellomir-data.version"
expect_refusal "another version" "belongs to version 0.0.1"

# Optional files may be missing: the first sound is gone and the game plays on.
linked; rm "$work/data/sound"; mkdir "$work/data/sound"
for f in "$data"/sound/*; do ln -s "$f" "$work/data/sound/"; done
first=$(ls "$work/data/sound" | head -1)
rm "$work/data/sound/$first"
"$game" --headless --ticks 200 --data "$work/data" --user-dir "$work/user2" ||
  fail "a missing sound ($first) stopped the game"
echo "data_folder: ok"
