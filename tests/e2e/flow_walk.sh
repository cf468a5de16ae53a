#!/usr/bin/env bash
# A new player's first session, headless, on a fresh per-user folder: logos, title, the
# first name, main menu, Play, the new-game options (hints switched off), five comic pages,
# help before the game (OK), the game, a move, Escape, main menu, Play, the saved-game question, continue on the same
# field, Exit. A second start finds the player, the option and the saved game.
# Arguments: the vellomir binary, the build directory.
set -euo pipefail

game=${1:?usage: flow_walk.sh VELLOMIR BUILD_DIR}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "flow_walk: $*" >&2; exit 1; }

# Button centres: continue (258, 554) 284x40, Play (418, 316) 200x90, OK (353, 377) 94x48,
# the hints box (574, 304) 36x36, next (616, 533) 160x52, the panel's main menu (302, 331)
# and exit (302, 495) 196x60, the question's continue (275, 169) 250x56; the start tip's
# button around (400, 365); help's OK (586, 451) 140x44; the first stone of row 0 at (18, 97).
cat > "$work/first.txt" <<'SCRIPT'
140 dump screen
300 dump screen
520 click 400 574
540 dump screen
600 text Ann
610 char 13
660 dump screen
700 click 518 361
720 dump screen
770 click 592 322
790 click 400 401
830 dump screen
880 click 696 559
960 click 696 559
1040 click 696 559
1120 click 696 559
1200 click 696 559
1250 dump screen
1300 click 656 473
1340 dump screen
1500 click 400 365
1560 click 400 365
1620 click 400 365
1680 dump field
1700 move 18 97
1710 click 18 97
1880 dump field
1900 key 27
1970 click 400 361
2050 dump screen
2100 click 518 361
2130 dump screen
2180 click 400 197
2300 dump screen
2400 dump field
2450 key 27
2520 click 400 525
2700 dump screen
SCRIPT

user="$work/user"
out=$("$game" --headless --seed 3 --user-dir "$user" --script "$work/first.txt" --quit-at 4000) ||
  fail "the first session failed"
screens=$(grep -A1 '== dump screen' <<<"$out" | grep '^screen ' | cut -d' ' -f2 | tr '\n' ' ')
expected="DS_Logo_Second DS_Title DS_Profile DS_Menu DS_Advanced DS_Comix DS_Help DS_Game DS_Menu DS_Ask DS_Game "
[ "$screens" = "$expected" ] || fail "the screens went: $screens (expected $expected)"
! grep -q 'dump screen at tick 2700' <<<"$out" || fail "Exit in the in-game menu did not end the program"

field_at() { awk -v t="$1" '$0 ~ "== dump field at tick " t " ==" {on=1; next} /^==/ {on=0} on' <<<"$out"; }
before=$(field_at 1680)
moved=$(field_at 1880)
continued=$(field_at 2400)
[ -n "$moved" ] || fail "no field after the move"
[ "$before" != "$moved" ] || fail "the move changed nothing"
[ "$moved" = "$continued" ] || fail "continuing did not give the same field:
$moved
---
$continued"

users="$user/vm_users.ini"
grep -q '^Name=Ann$' "$users" || fail "the player was not written"
grep -q '^ShowHints=0$' "$users" || fail "the hints option was not written"
grep -q '^GameSession=1$' "$users" || fail "no saved game"
grep -q '^Game_Field=' "$users" || fail "no saved field"

# The second start: straight to the main menu, Play asks, continue gives the same field.
cat > "$work/second.txt" <<'SCRIPT'
520 click 400 574
560 dump screen
600 click 518 361
640 dump screen
700 click 400 197
900 dump screen
900 dump field
910 quit
SCRIPT
out=$("$game" --headless --seed 3 --user-dir "$user" --script "$work/second.txt") ||
  fail "the second session failed"
screens=$(grep -A1 '== dump screen' <<<"$out" | grep '^screen ' | cut -d' ' -f2 | tr '\n' ' ')
[ "$screens" = "DS_Menu DS_Ask DS_Game " ] || fail "the second start went: $screens"
again=$(field_at 900)
[ "$again" = "$continued" ] || fail "the second start did not continue the same field"
grep -q '^ShowHints=0$' "$users" || fail "the hints option was lost"
echo "flow_walk: ok"
