#!/usr/bin/env bash
# A folder of src/ may include its own headers and those of the layers below it, never a
# layer above. The order is written here once, lowest first. Usage: layering.sh [ignored...]
# Also checks itself: a tree with a game file including a screen header must be refused.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
layers=(platform framework render scene particles sound anim ui config overlays game bonuslevel
        progress screens app)

# Prints every include of a higher layer under $1/src; returns 1 when there is one.
check_tree() {
  local src=$1/src
  grep -rEn '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^/"]+/' "$src" --include='*.cpp' --include='*.h' |
    awk -v src="$src/" -v order="${layers[*]}" '
      BEGIN { n = split(order, names, " "); for (i = 1; i <= n; i++) rank[names[i]] = i; bad = 0 }
      {
        file = $0; sub(/:.*/, "", file)
        line = $0; sub(/^[^:]*:[0-9]+:/, "", line)
        folder = substr(file, length(src) + 1); sub(/\/.*/, "", folder)
        target = line; sub(/^[^"]*"/, "", target); sub(/\/.*/, "", target)
        if (!(folder in rank)) { print file ": folder \047" folder "\047 is not in the layer list"; bad = 1; next }
        if ((target in rank) && rank[target] > rank[folder]) {
          print file ": \047" folder "\047 includes the higher layer \047" target "\047: " line; bad = 1
        }
      }
      END { exit bad }'
}

# Self-check on a deliberately wrong tree.
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/src/game/states" "$tmp/src/screens"
echo '#include "screens/Dispatcher.h"' >"$tmp/src/game/states/Wrong.cpp"
echo '#include "game/states/Game.h"' >"$tmp/src/screens/Right.cpp"
if check_tree "$tmp" >/dev/null; then echo "layering check accepted a game file including a screen" >&2; exit 1; fi

if ! out=$(check_tree "$root"); then
  echo "includes reaching a higher layer:" >&2
  echo "$out" >&2
  exit 1
fi
