#!/usr/bin/env bash
# A folder of src/ may include its own headers and those of the layers below it, never a
# layer above. The order is written here once, lowest first. Usage: layering.sh [ignored...]
# Also checks itself: a tree with a game file including a screen header must be refused.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
layers=(platform framework render scene particles sound anim ui config overlays game bonuslevel
        progress screens app)

rank() {
  local i
  for i in "${!layers[@]}"; do [ "${layers[$i]}" = "$1" ] && { echo "$i"; return; }; done
  echo -1
}

# Prints every include of a higher layer under $1/src; returns 1 when there is one.
check_tree() {
  local src=$1/src bad=0 file folder target line
  while IFS= read -r hit; do
    file=${hit%%:*}
    line=${hit#*:}; line=${line#*:}
    folder=${file#"$src"/}; folder=${folder%%/*}
    target=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^/"]+)\/.*/\1/' <<<"$line")
    local from to
    from=$(rank "$folder"); to=$(rank "$target")
    if [ "$from" -lt 0 ]; then echo "$file: folder '$folder' is not in the layer list"; bad=1; continue; fi
    if [ "$to" -gt "$from" ]; then echo "$file: '$folder' includes the higher layer '$target': $line"; bad=1; fi
  done < <(grep -rEn '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^/"]+/' "$src" --include='*.cpp' --include='*.h' || true)
  return $bad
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
