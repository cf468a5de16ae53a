#!/usr/bin/env bash
# The players' screen as a player uses it, headless, through the program's own input path:
# typed characters reach the name box, clicks reach the list panel's link and buttons and the
# boxes' words; what the screen applies is found in the users file.
# Arguments: the vellomir binary, the build directory.
set -euo pipefail

game=${1:?usage: players_screen.sh VELLOMIR BUILD_DIR}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "players_screen: $*" >&2; exit 1; }
users="$work/user/vm_users.ini"
run() { "$game" --headless --demo players --user-dir "$work/user" --script "$1" --ticks "$2" 2>"$work/err"; }
key() { sed -n "s/^$1=//p" "$users" | head -n 1; }

# A first start opens on the name: an empty name is refused, then "Dan" is taken.
printf '30 char 13\n40 text Dan\n41 char 13\n' > "$work/first.txt"
run "$work/first.txt" 120
[ "$(key CountUser)" = 1 ] || fail "the first player was not created: $(cat "$users")"
grep -q '^Name=Dan$' "$users" || fail "the first player's name: $(cat "$users")"
grep -q 'reported (0, 0, 0, 0)' "$work/err" || fail "the screen did not report once it applied"

# The "New player" link on the list, then a second name: it becomes the current player.
printf '40 click 470 80\n90 text Eve\n91 char 13\n' > "$work/second.txt"
run "$work/second.txt" 200
[ "$(key CountUser)" = 2 ] || fail "the second player was not added: $(cat "$users")"
[ "$(key LastActiveUser)" = 1 ] || fail "the new player is not current: $(cat "$users")"

# Delete (Eve is selected), "Yes", then OK on the list: Dan is left and current.
printf '40 click 632 445\n90 click 372 290\n150 click 480 500\n' > "$work/delete.txt"
run "$work/delete.txt" 260
[ "$(key CountUser)" = 1 ] || fail "the player was not deleted: $(cat "$users")"
[ "$(key LastActiveUser)" = 0 ] || fail "another player was not chosen: $(cat "$users")"
grep -q '^Name=Dan$' "$users" || fail "the wrong player was deleted: $(cat "$users")"
grep -q '^Name=Eve$' "$users" && fail "Eve is still there: $(cat "$users")"

# Cancel after a rename leaves the file as it was.
before=$(cat "$users")
printf '40 click 480 450\n90 text X\n91 char 13\n150 click 630 510\n' > "$work/cancel.txt"
run "$work/cancel.txt" 260
grep -q 'reported (0, 0, 0, 0)' "$work/err" || fail "cancel did not close the screen"
[ "$(cat "$users")" = "$before" ] || fail "cancel changed the users file: $(cat "$users")"
exit 0
