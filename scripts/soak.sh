#!/usr/bin/env bash
# Soak: the game played headless for 10 million ticks across levels in the sanitizer build
# (scripts/test-sanitizers.sh makes it), sampling resident memory every 100 000 ticks. Fails
# on a sanitizer report, an early end, or resident memory growing by 1 MB or more after the
# first million ticks. Not part of CI (it runs for a long time).
#   scripts/soak.sh [TICKS]        TICKS defaults to 10000000
#   VM_SOAK_GAME=build/vellomir scripts/soak.sh 2000000   # another build
# Prints the levels and games played, and resident memory at 1 000 000 ticks and at the end;
# each sample also gives the anonymous part (the heap, and the sanitizer's own memory).
#
# AddressSanitizer runs without its quarantine of freed blocks (quarantine_size_mb=0), so
# that resident memory follows the game's own memory rather than the sanitizer's. With a
# quarantine, the allocator must hold, in each block size, the live blocks plus whatever the
# quarantine holds of that size at the moment, and that high-water mark creeps up as long as
# the mix of freed blocks changes: +2.9 MB in the second million ticks with 16 MB, +35 MB over
# 8 million with the default 256 MB, while the live bytes the sanitizer counts stayed at
# 25.0-25.7 MB. Without it, a freed block is reused at once and resident memory follows the
# live bytes. Still caught: reads and writes past a block (red zones), use of a freed block
# until it is handed out again, undefined behaviour, and leaks at the exit. A use after free of
# a block already reused is not; the sanitizer suite (scripts/test-sanitizers.sh, default
# quarantine) catches those, and its e2e_bot_levels plays every level with the bot. A
# reachable leak of 1 KB a game (about 1.2 MB over the run) fails this soak.
set -euo pipefail
cd "$(dirname "$0")/.."
ticks=${1:-10000000}
game=${VM_SOAK_GAME:-build-asan/vellomir}
data=$(cd "$(dirname "$game")/gamedata" && pwd)
[ -x "$game" ] || { echo "soak.sh: no $game (run scripts/test-sanitizers.sh first)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
every=100000

# The player is the program's own bot: every level in turn, a fresh game of each with the
# next seed, round after round, in one process. A script's dumps mark the samples; the game
# plays on for one more sampling step after the last, so that it is still there to be read
# (a fast build used to end first, and the lost sample passed as 0 KB).
for ((t = every; t <= ticks; t += every)); do echo "$t dump screen"; done > "$work/script"
player=(--bot --games 1000000 --seed 7 --script "$work/script")

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:quarantine_size_mb=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
mkfifo "$work/out"
start=$(date +%s)
"$game" --headless --data "$data" --user-dir "$work/user" "${player[@]}" \
  --ticks "$((ticks + every))" > "$work/out" 2> "$work/err" &
pid=$!
base=""
last=""
lastTick=0
unread=0
levels=""
games=0
won=0
screens=""
while IFS= read -r line; do
  case $line in
    "== dump screen at tick "*)
      tick=${line#== dump screen at tick }
      tick=${tick% ==}
      rss=$(awk '/^VmRSS/ { print $2 }' "/proc/$pid/status" 2>/dev/null || true)
      anon=$(awk '/^Anonymous/ { print $2 }' "/proc/$pid/smaps_rollup" 2>/dev/null || true)
      [ -n "$rss" ] || { echo "soak: no resident memory to read at tick $tick" >&2; unread=1; rss=0; }
      [ "$tick" = 1000000 ] && base=$rss
      last=$rss
      lastTick=$tick
      echo "tick $tick: resident ${rss} KB (anonymous ${anon} KB)"
      ;;
    '{"bot":"level"'*)
      games=$((games + 1))
      case $line in *'"won":true'*) won=$((won + 1)) ;; esac
      level=${line#*\"level\":\"}
      level=${level%%\"*}
      case " $levels " in *" $level "*) ;; *) levels="$levels $level" ;; esac
      case $line in *'"timedOut":true'*) echo "soak: a game did not end: $line" >&2 ;; esac
      ;;
    "screen "*) case " $screens " in *" ${line#screen } "*) ;; *) screens="$screens ${line#screen }" ;; esac ;;
  esac
done < "$work/out"
rc=0
wait "$pid" || rc=$?
seconds=$(( $(date +%s) - start ))
echo "soak: $lastTick of $ticks ticks in ${seconds}s, exit $rc"
echo "soak: $games games ($won won) on $(wc -w <<< "$levels") levels:$levels"
echo "soak: screens seen:$screens"
fail=$unread
if grep -qE 'Sanitizer|runtime error' "$work/err"; then
  echo "soak: sanitizer report:" >&2; grep -m5 -E 'ERROR|runtime error' "$work/err" >&2; fail=1
fi
[ "$lastTick" = "$ticks" ] || { echo "soak: the game ended early, at tick $lastTick" >&2; fail=1; }
[ "$rc" = 0 ] || { echo "soak: the game ended with $rc: $(tail -n 3 "$work/err")" >&2; fail=1; }
if [ -n "$base" ]; then
  growth=$(( last - base ))
  echo "soak: resident memory after 1 000 000 ticks ${base} KB, at the end ${last} KB, growth ${growth} KB"
  [ "$growth" -lt 1024 ] || { echo "soak: resident memory grew by ${growth} KB" >&2; fail=1; }
fi
exit $fail
