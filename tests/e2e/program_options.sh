#!/usr/bin/env bash
# The run options: --list-players and --player read the installation's players without
# writing, --no-sound runs silently, --fullscreen and --windowed leave the saved setting,
# and relative paths on the command line (and in a script's screenshot lines) mean the folder
# the program was started from.
# Arguments: the vellomir binary, the build directory.
set -euo pipefail

game=${1:?usage: program_options.sh VELLOMIR BUILD_DIR}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "program_options: $*" >&2; exit 1; }

# Before any start there are no players, and listing them writes nothing.
out=$("$game" --list-players --user-dir "$work/fresh") || fail "--list-players on a fresh folder"
[ -z "$out" ] || fail "a fresh installation lists players: $out"
[ ! -e "$work/fresh" ] || fail "--list-players created the per-user folder"

# An installation with two players, the second the last active one.
"$game" --headless --ticks 5 --user-dir "$work/user" >/dev/null || fail "first start"
cat > "$work/user/vm_users.ini" <<'INI'
[User]
CountUser=2
LastActiveUser=1
[User0]
Name=Ann
LastEpisode=3
LastLevel=2
GameSession=1
Lifes=3
[User1]
Name=Bob
INI
before=$(md5sum < "$work/user/vm_users.ini")
out=$("$game" --list-players --user-dir "$work/user")
[ "$out" = "$(printf '  Ann\n* Bob')" ] || fail "--list-players printed: $out"
[ "$(md5sum < "$work/user/vm_users.ini")" = "$before" ] || fail "--list-players wrote the users file"

if "$game" --headless --ticks 5 --user-dir "$work/user" --player Carl 2> "$work/err"; then
  fail "an unknown player is accepted"
fi
grep -q 'no player "Carl"' "$work/err" || fail "unknown player message: $(cat "$work/err")"
grep -q 'Ann' "$work/err" || fail "the unknown player message lists the players"

# --player Ann plays as Ann (her record is the one dumped) and she becomes the last active.
printf '3 dump player\n3 dump sound\n4 screenshot shot.png\n' > "$work/script.txt"
out=$(cd "$work" && "$game" --headless --ticks 5 --user-dir user --player Ann --no-sound \
  --script script.txt) || fail "--player Ann with relative paths"
grep -q '^name Ann' <<<"$out" && grep -q '^episode 3' <<<"$out" || fail "Ann's record is not the one played: $out"
grep -q '^enabled 0' <<<"$out" || fail "--no-sound left the sound on: $out"
[ -s "$work/shot.png" ] || fail "a script's relative screenshot name is not meant from the start folder: $out"
grep -q '^LastActiveUser=0' "$work/user/vm_users.ini" || fail "Ann did not become the last active player"
out=$(cd "$work" && "$game" --headless --ticks 5 --user-dir "$work/user" --script "$work/script.txt")
grep -q '^enabled 1' <<<"$out" || fail "sound is off without --no-sound: $out"

# The start mode options do not write the setting.
grep -q '^Fullscreen=0' "$work/user/vm_game.ini" || fail "unexpected saved mode"
"$game" --headless --ticks 5 --user-dir "$work/user" --fullscreen >/dev/null || fail "--fullscreen"
grep -q '^Fullscreen=0' "$work/user/vm_game.ini" || fail "--fullscreen wrote the setting"
# The per-user folder follows the XDG rules: an empty or relative XDG_DATA_HOME is ignored;
# one where nothing can be created still plays, says progress is not kept, and writes nothing.
for xdg in "" "relative/data"; do
  rm -rf "$work/home"
  mkdir "$work/home"
  (cd "$work" && HOME="$work/home" XDG_DATA_HOME="$xdg" "$game" --headless --ticks 20) ||
    fail "XDG_DATA_HOME='$xdg' stopped the game"
  [ -f "$work/home/.local/share/Kestrune/VBKO_MC_ver01/vm_users.ini" ] ||
    fail "XDG_DATA_HOME='$xdg' did not fall back to ~/.local/share"
  [ ! -e "$work/relative" ] || fail "a relative XDG_DATA_HOME was used"
done
HOME="$work/home" XDG_DATA_HOME=/proc/no-such-folder "$game" --headless --ticks 20 2>"$work/err" ||
  fail "an XDG_DATA_HOME that cannot be created stopped the game"
grep -q 'progress will not be kept' "$work/err" || fail "no word that progress is not kept: $(cat "$work/err")"
# A relative --data means the folder the program was started from, too.
data_abs=$(cd "${2:?}/gamedata" && pwd)
(cd "$(dirname "$data_abs")" && "$game" --headless --ticks 5 --data gamedata --user-dir "$work/rel") ||
  fail "a relative --data was not found"
echo "program_options: ok"
