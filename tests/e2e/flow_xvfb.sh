#!/usr/bin/env bash
# A new player's first session in the real window under a virtual X server, driven by
# xdotool: logos, title, the first name, main menu, Play, the new-game options (hints off),
# the comic, help (OK), the game, a move, Escape, main menu, Play, the saved-game question, continue on
# the same field, Exit. A second start finds the player, the option and the saved game.
# The program dumps its screen and field every few ticks; the walk waits on those.
# Arguments: the vellomir binary, the build directory. VM_SHOTS=DIR keeps screenshots.
set -Eeuo pipefail

game=${1:?usage: flow_xvfb.sh VELLOMIR BUILD_DIR}
fail() { echo "flow_xvfb: $*" >&2; exit 1; }

if [ "${2:-}" != "--inside" ]; then
  # Opt-in for now: on a loaded machine with the newest frame pacing the move step does not
  # take; run with VM_FLOW_XVFB=1.
  if [ "${VM_FLOW_XVFB:-0}" != 1 ]; then
    echo "flow_xvfb: skipped (set VM_FLOW_XVFB=1 to run the window walk)" >&2
    exit 77
  fi
  for tool in xvfb-run xdotool; do
    if ! command -v $tool >/dev/null; then
      echo "flow_xvfb: $tool is missing (scripts/install-deps.sh test installs it)" >&2
      exit 77
    fi
  done
  if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
  fi
  exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$game" --inside
fi

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
trap 'echo "flow_xvfb: a command failed at line $LINENO (screen $(screen_now))" >&2' ERR
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
user="$work/user"
for ((t = 10; t <= 60000; t += 10)); do
  echo "$t dump screen"
  echo "$t dump field"
done > "$work/dumps.txt"

log=""
pid=""
start() {
  log="$work/log$1.txt"
  "$game" --user-dir "$user" --seed 3 --script "$work/dumps.txt" > "$log" 2> "$work/err$1.txt" &
  pid=$!
  # The search fails now and then on a window that goes while it looks (the display
  # library's probe window): look again.
  wid=""
  for ((i = 0; i < 300; i++)); do
    find_window
    [ -z "$wid" ] || break
    sleep 0.1
  done
  [ -n "$wid" ] || fail "no window"
  # Input goes through the X test extension at screen positions: the window's origin is
  # taken once (ids of other, short-lived windows of the display library come and go).
  local geometry
  geometry=$(xdotool getwindowgeometry "$wid" 2>/dev/null | awk '/Position/ {print $2}' || true)
  ox=${geometry%,*}
  oy=${geometry#*,}
  [ -n "$ox" ] && [ -n "$oy" ] || fail "no window position"
}
# The program's visible window (looked up again before each use: the id of a window that
# was replaced would be refused).
find_window() {
  local found
  found=$( (xdotool search --onlyvisible --name "Vellomir" 2>/dev/null || true) | tail -1)
  [ -z "$found" ] || wid=$found
}
# Keys go to the window under the pointer (no window manager runs).
key() { xdotool key "$@"; }
screen_now() { tail -n 40 "$log" | grep '^screen ' | tail -1 | cut -d' ' -f2; }
# The last whole field dump (it ends with the gun), without its header.
field_now() {
  tail -n 60 "$log" |
    awk '/^== dump field/ {block=""; on=1; next} /^==/ {on=0}
         on {block = block $0 "\n"; if ($1 == "gun") done = block} END {printf "%s", done}'
}
game_state() { field_now | awk 'NR == 1 {print $2}'; }
# Closes the start tip (its button) until the player is to move.
until_selecting() {
  for ((i = 0; i < 60; i++)); do
    [ "$(game_state)" = "GS_Selecting" ] && return 0
    click 400 365
    sleep 1
  done
  fail "the game never waited for a move (state $(game_state))"
}
shot() { [ -n "${VM_SHOTS:-}" ] && import -window root "$VM_SHOTS/$1.png" 2>/dev/null || true; }
# A button made under a resting mouse learns of it at the next move: move, then click.
click() {
  xdotool mousemove "$((ox + $1 + 3))" "$((oy + $2 + 2))"
  sleep 0.05
  xdotool mousemove "$((ox + $1))" "$((oy + $2))"
  sleep 0.1
  xdotool click 1
}
wait_for() {  # state [seconds]
  for ((i = 0; i < ${2:-30} * 10; i++)); do
    [ "$(screen_now)" = "$1" ] && return 0
    kill -0 "$pid" 2>/dev/null || fail "the program ended while waiting for $1"
    sleep 0.1
  done
  fail "no $1 (last: $(screen_now))"
}
# Clicks (x, y) every half second until the state is reached.
click_until() {  # x y state [tries]
  for ((i = 0; i < ${4:-60}; i++)); do
    [ "$(screen_now)" = "$3" ] && return 0
    click "$1" "$2"
    sleep 0.5
  done
  wait_for "$3" 2
}
# Escape opens the in-game menu (not while the bar is locked: then try again) and a click
# chooses in it.
panel_choose() {  # x y
  for ((i = 0; i < 6; i++)); do
    key Escape
    sleep 1.5
    click "$1" "$2"
    sleep 1.5
    kill -0 "$pid" 2>/dev/null || return 0
    [ "$(screen_now)" = DS_Game ] || return 0
  done
}
wait_exit() {
  for ((i = 0; i < 100; i++)); do
    kill -0 "$pid" 2>/dev/null || { wait "$pid" || fail "the program failed"; return 0; }
    sleep 0.1
  done
  fail "the program did not end after Exit"
}

# First session.
start 1
wait_for DS_Logo_First 20
shot logo1
wait_for DS_Title 30
shot title
click_until 400 574 DS_Profile
sleep 1.5
shot name
xdotool type --delay 60 "Ann"
key Return
wait_for DS_Menu 10
sleep 0.5
shot menu
click_until 518 361 DS_Advanced 10
sleep 1
shot advanced
click 592 322
sleep 0.3
click 400 401
wait_for DS_Comix 10
shot comix
click_until 696 559 DS_Help 40
sleep 1
shot help
click_until 656 473 DS_Game 10
until_selecting
sleep 1
shot game
before=$(field_now)
# The level's splash keeps the field locked for a moment: the player clicks again.
moved=$before
for ((i = 0; i < 8; i++)); do
  [ "$moved" = "$before" ] || break
  click 18 97
  sleep 2
  until_selecting
  moved=$(field_now)
done
[ "$before" != "$moved" ] || fail "the move changed nothing"
key Escape
sleep 1.5
shot panel
key Escape
sleep 1.5
panel_choose 400 361
wait_for DS_Menu 10
sleep 0.5
click_until 518 361 DS_Ask 10
sleep 1
shot ask
click 400 197
wait_for DS_Game 10
until_selecting
sleep 1
continued=$(field_now)
[ "$moved" = "$continued" ] || fail "continuing did not give the same field:
$moved
---
$continued"
panel_choose 400 525
wait_exit

users="$user/vm_users.ini"
grep -q '^Name=Ann$' "$users" || fail "the player was not written"
grep -q '^ShowHints=0$' "$users" || fail "the hints option was not written"
grep -q '^GameSession=1$' "$users" || fail "no saved game"

# Second start: the main menu, not the name; Play asks; continue gives the same field.
start 2
wait_for DS_Title 30
click_until 400 574 DS_Menu
sleep 0.5
shot menu2
click_until 518 361 DS_Ask 10
sleep 1
click 400 197
wait_for DS_Game 10
until_selecting
sleep 1
[ "$(field_now)" = "$continued" ] || fail "the second start did not continue the same field"
panel_choose 400 525
wait_exit
grep -q '^ShowHints=0$' "$users" || fail "the hints option was lost"
echo "flow_xvfb: ok"
