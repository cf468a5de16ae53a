#!/usr/bin/env bash
# Starts that must fail cleanly or go on with what there is: a level that does not exist, a
# start without a display, a per-user folder that cannot be written, a stale lock file.
# Arguments: the vellomir binary, the build directory.
set -euo pipefail

game=${1:?usage: start_faults.sh VELLOMIR BUILD_DIR}
work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "start_faults: $*" >&2; exit 1; }

# --level names only levels that exist; a wrong one writes nothing and exits 2.
for level in 11-1 99-99 1-9 0-1; do
  rc=0
  "$game" --headless --ticks 5 --level "$level" --user-dir "$work/lv" 2> "$work/err" || rc=$?
  [ "$rc" = 2 ] || fail "--level $level: exit $rc"
  grep -q "vellomir: no level $level (episodes 1–10; episode 1 has levels 1–8)\|expected EPISODE-LEVEL" "$work/err" ||
    fail "--level $level: $(cat "$work/err")"
  [ -z "$(ls -A "$work/lv" 2>/dev/null)" ] || fail "--level $level wrote $(ls "$work/lv")"
done
"$game" --headless --ticks 5 --level 10-1 --user-dir "$work/lv" 2> "$work/err" || fail "--level 10-1"
grep -q 'LastEpisode=10' "$work/lv/vm_users.ini" || fail "--level 10-1 did not start episode 10"
# The player now has a game in progress: another --level says that it replaces it.
"$game" --headless --ticks 5 --level 1-2 --user-dir "$work/lv" 2> "$work/err" || fail "--level 1-2"
grep -q 'replaces the saved game' "$work/err" || fail "--level over a saved game is silent: $(cat "$work/err")"

# Without a display (over ssh) the start says so and exits 1 before it takes the lock.
rc=0
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 "$game" --user-dir "$work/nodisplay" \
  2> "$work/err" || rc=$?
[ "$rc" = 1 ] || fail "no display: exit $rc (124 means it kept running)"
grep -q '^vellomir: cannot open a display (' "$work/err" || fail "no display: $(cat "$work/err")"
[ ! -e "$work/nodisplay/vellomir.lock" ] && [ ! -e "$work/nodisplay/vellomir.sock" ] || fail "no display left a lock"

# A stale lock file (its process is gone) does not block a start.
mkdir -p "$work/stale" && : > "$work/stale/vellomir.lock"
"$game" --headless --ticks 5 --user-dir "$work/stale" 2> "$work/err" || fail "stale lock: $(cat "$work/err")"
grep -q 'already running' "$work/err" && fail "a stale lock blocked the start"

# A per-user folder that cannot be made: the shipped data is played (episode 1 has 4 ropes),
# and the player hears that nothing is kept.
: > "$work/afile"
printf '600 dump field\n' > "$work/script"
out=$("$game" --headless --ticks 600 --level 1-1 --user-dir "$work/afile/sub" --script "$work/script" 2> "$work/err") ||
  fail "unwritable folder: the game did not run: $(cat "$work/err")"
grep -q 'progress will not be kept' "$work/err" || fail "unwritable folder: nothing said: $(cat "$work/err")"
rows=$(sed -n '/== dump field/,$p' <<<"$out" | grep -c '^[^=a-z]')
[ "$rows" = 4 ] || fail "unwritable folder: $rows ropes instead of episode 1's 4: $out"
# The same with a read-only folder (root may write anywhere, so only for other users).
if [ "$(id -u)" != 0 ]; then
  mkdir -p "$work/ro" && chmod 555 "$work/ro"
  "$game" --headless --ticks 5 --user-dir "$work/ro" 2> "$work/err" || fail "read-only folder"
  grep -q 'progress will not be kept' "$work/err" || fail "read-only folder: nothing said"
  [ -z "$(ls -A "$work/ro")" ] || fail "read-only folder: files appeared"
fi
echo "start_faults: ok"
