#!/usr/bin/env bash
# The program as a player starts it: options, a headless run, a real window under a virtual
# X server, the single-instance rule and a second start that raises the running window.
# Arguments: the vellomir binary, the build directory.
set -euo pipefail

game=${1:?usage: program_run.sh VELLOMIR BUILD_DIR}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "program_run: $*" >&2; exit 1; }

"$game" --version | grep -q '^Vellomir - Book One ' || fail "--version"
"$game" --help | grep -q -- '--headless' || fail "--help lists the options"
"$game" --help | grep -q 'Per-user folder:' || fail "--help names the per-user folder"
if "$game" --no-such-option 2>/dev/null; then fail "an unknown option is refused"; fi

# A headless run of 800 ticks ends by itself with 0 and leaves the settings in the user folder.
"$game" --headless --ticks 800 --user-dir "$work/user" || fail "--headless --ticks 800"
[ -f "$work/user/vm_game.ini" ] || fail "the settings file was not copied on first start"
[ -f "$work/user/vm_users.ini" ] || fail "the players file was not created"
[ ! -e "$work/user/vellomir.lock" ] || fail "the instance lock was left behind"
if ls "$work/user" | grep -q '\.tmp'; then fail "temporary files were left behind: $(ls "$work/user")"; fi

# A script: its dumps reach standard output at their ticks.
printf '5 dump nothing-here\n' > "$work/script.txt"
out=$("$game" --headless --ticks 10 --user-dir "$work/user" --script "$work/script.txt")
grep -q '== dump nothing-here at tick 5 ==' <<<"$out" || fail "script dump: $out"

if ! command -v xvfb-run >/dev/null; then
  echo "program_run: xvfb-run is missing; window checks skipped" >&2
  exit 77
fi
[ -n "${XDG_RUNTIME_DIR:-}" ] || export XDG_RUNTIME_DIR="$work"
cat > "$work/window.sh" <<INNER
#!/usr/bin/env bash
set -eu
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy
# The first instance runs for 4 s (320 ticks) and takes a screenshot at tick 100.
"$game" --user-dir "$work/win" --screenshot-at 100 "$work/shot.png" --quit-at 320 &
first=\$!
for i in \$(seq 50); do [ -S "$work/win/vellomir.sock" ] && break; sleep 0.1; done
[ -S "$work/win/vellomir.sock" ] || { echo "no instance socket"; exit 1; }
# The second start finds it, asks it to come forward and ends at once with 0.
timeout 20 "$game" --user-dir "$work/win" 2> "$work/second.err"
grep -q 'already running' "$work/second.err"
wait \$first
INNER
chmod +x "$work/window.sh"
xvfb-run -a -s "-screen 0 1024x768x24" "$work/window.sh" || fail "window run or second start"
[ -s "$work/shot.png" ] || fail "no screenshot from the window"
echo "program_run: ok"
