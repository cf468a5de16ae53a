#!/usr/bin/env bash
# A new player's first session in the real window under a virtual X server, driven by
# xdotool: logos, title, the first name, main menu, Play, the new-game options (hints off),
# the comic, help (OK), the game, a move, Escape, main menu, Play, the saved-game question, continue on
# the same field, Exit. A second start finds the player, the option and the saved game.
# The program dumps its screen, field, menu bar and input every few ticks; the walk waits on
# those, not on the clock. Most clicks are made without moving the mouse first: a button that
# appears under a resting mouse must take the first click.
# Arguments: the vellomir binary, the build directory. VM_SHOTS=DIR keeps screenshots.
set -Eeuo pipefail

game=${1:?usage: flow_xvfb.sh VELLOMIR BUILD_DIR}
fail() { echo "flow_xvfb: $*" >&2; exit 1; }

if [ "${2:-}" != "--inside" ]; then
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
users="$user/vm_users.ini"
for ((t = 10; t <= 60000; t += 10)); do
  printf '%s\n' "$t dump screen" "$t dump field" "$t dump bar" "$t dump input"
done > "$work/dumps.txt"

log=""
pid=""
mx=-1
my=-1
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
alive() { kill -0 "$pid" 2>/dev/null; }
# Keys go to the window under the pointer (no window manager runs).
key() { xdotool key "$@"; }
# The body of the last whole dump of that name (one that the next dump's header follows).
dump_of() {
  tail -n 400 "$log" | awk -v want="== dump $1 at " '
    /^== dump / { if (on) done = block; on = index($0, want) == 1; block = ""; next }
    on { block = block $0 "\n" }
    END { printf "%s", done }'
}
screen_now() { dump_of screen | awk '$1 == "screen" {print $2}'; }
field_now() { dump_of field | awk 'NR > 1'; }  # rows and gun, without the state line
game_state() { dump_of field | awk 'NR == 1 {print $2}'; }
bar_now() { dump_of bar | tr '\n' ' '; }
focused() { [ "$(dump_of input | awk '$1 == "focus" {print $2}')" = edit ]; }
shot() {
  [ -n "${VM_SHOTS:-}" ] || return 0
  sleep 0.7  # the screen's fade, for the eye
  import -window root "$VM_SHOTS/$1.png" 2>/dev/null || true
}
# Puts the mouse on (x, y) of the game's screen, unless it is there already.
point() {
  if [ "$1" != "$mx" ] || [ "$2" != "$my" ]; then
    xdotool mousemove "$((ox + $1))" "$((oy + $2))"
    mx=$1
    my=$2
  fi
}
click() { point "$1" "$2"; xdotool click 1; }
# Waits until the command succeeds (polls ten times a second), failing with the message.
wait_until() {  # seconds message command...
  local seconds=$1 message=$2
  shift 2
  for ((i = 0; i < seconds * 10; i++)); do
    "$@" && return 0
    alive || fail "the program ended while waiting: $message"
    sleep 0.1
  done
  fail "$message (screen $(screen_now), $(bar_now)state $(game_state))"
}
on_screen() { [ "$(screen_now)" = "$1" ]; }
wait_for() { wait_until "${2:-30}" "no $1" on_screen "$1"; }
# Clicks (x, y) every half second, without moving the mouse again, until the state is reached.
click_until() {  # x y state [tries]
  for ((i = 0; i < ${4:-60}; i++)); do
    on_screen "$3" && return 0
    click "$1" "$2"
    for ((j = 0; j < 5; j++)); do
      on_screen "$3" && return 0
      sleep 0.1
    done
  done
  wait_for "$3" 2
}
selecting() { [ "$(game_state)" = GS_Selecting ]; }
# Closes the level's tip (its button) until the player is to move.
until_selecting() {
  for ((k = 0; k < 60; k++)); do
    selecting && return 0
    click 400 365
    alive || fail "the program ended while waiting for a move"
    for ((j = 0; j < 10; j++)); do selecting && return 0; sleep 0.1; done
  done
  fail "the game never waited for a move (state $(game_state))"
}
# The centre of the first hook of row 0 (a hook always takes the gun's stone).
hook_point() {
  field_now | awk 'NR == 1 {
    for (c = 0; c < 15; c++) if (substr($0, 2 * c + 1, 1) == "_") {
      printf "%d %d\n", int((580 * c + 280) / 14), 99; exit
    } }'
}
changed() { selecting && [ "$(field_now)" != "$before" ]; }
moved_away() { ! selecting || [ "$(field_now)" != "$before" ]; }
panel_active() { [[ "$(bar_now)" == *"panel active"* ]]; }
bar_free() { [[ "$(bar_now)" == "bar unlocked panel none "* ]]; }
# Escape opens the in-game menu once the bar takes it; the click chooses in it.
panel_choose() {  # x y
  wait_until 30 "the bar never took Escape" bar_free
  key Escape
  wait_until 20 "no in-game menu" panel_active
  click "$1" "$2"
}
wait_exit() {
  for ((i = 0; i < 100; i++)); do
    alive || { wait "$pid" || fail "the program failed"; return 0; }
    sleep 0.1
  done
  fail "the program did not end after Exit"
}
hints_off() { grep -q '^ShowHints=0$' "$users" 2>/dev/null; }

# First session.
start 1
wait_for DS_Logo_First 20
shot logo1
wait_for DS_Title 30
shot title
click_until 400 574 DS_Profile
wait_until 20 "the name box never took the keyboard" focused
shot name
xdotool type --delay 60 "Ann"
# The mouse waits where the main menu's Play button will appear.
point 518 361
key Return
wait_for DS_Menu 10
shot menu
click_until 518 361 DS_Advanced 10
shot advanced
for ((n = 0; n < 3; n++)); do
  hints_off && break
  click 592 322
  for ((j = 0; j < 30; j++)); do hints_off && break; sleep 0.1; done
done
hints_off || fail "the hints box did not take the click"
click_until 400 401 DS_Comix 10
shot comix
click_until 696 559 DS_Help 40
shot help
click_until 656 473 DS_Game 10
until_selecting
shot game
before=$(field_now)
read -r hx hy < <(hook_point) || fail "no hook in the first row:
$before"
for ((n = 0; n < 3; n++)); do
  changed && break
  click "$hx" "$hy"
  for ((j = 0; j < 50; j++)); do moved_away && break; sleep 0.1; done
  wait_until 30 "the move did not end" selecting
done
changed || fail "the move changed nothing"
moved=$(field_now)
# Escape opens the in-game menu and Escape again closes it.
wait_until 30 "the bar never took Escape" bar_free
key Escape
wait_until 20 "no in-game menu" panel_active
shot panel
key Escape
wait_until 20 "the in-game menu did not close" bar_free
panel_choose 400 361
wait_for DS_Menu 10
click_until 518 361 DS_Ask 10
shot ask
click_until 400 197 DS_Game 10
until_selecting
continued=$(field_now)
[ "$moved" = "$continued" ] || fail "continuing did not give the same field:
$moved
---
$continued"
panel_choose 400 525
wait_exit

grep -q '^Name=Ann$' "$users" || fail "the player was not written"
hints_off || fail "the hints option was not written"
grep -q '^GameSession=1$' "$users" || fail "no saved game"

# Second start: the main menu, not the name; Play asks; continue gives the same field.
mx=-1
start 2
wait_for DS_Title 30
click_until 400 574 DS_Menu
shot menu2
click_until 518 361 DS_Ask 10
click_until 400 197 DS_Game 10
until_selecting
[ "$(field_now)" = "$continued" ] || fail "the second start did not continue the same field"
panel_choose 400 525
wait_exit
hints_off || fail "the hints option was lost"
echo "flow_xvfb: ok"
