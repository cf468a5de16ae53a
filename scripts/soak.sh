#!/usr/bin/env bash
# Soak: the game played headless for 10 million ticks across levels in the sanitizer build
# (scripts/test-sanitizers.sh makes it), sampling resident memory every 100 000 ticks. Fails
# on a sanitizer report, an early end, or resident memory growing by 1 MB or more after the
# first million ticks. Not part of CI (it runs for a long time).
#   scripts/soak.sh [TICKS]        TICKS defaults to 10000000
#   VM_SOAK_GAME=build/vellomir scripts/soak.sh 2000000   # another build
# The player is the program's own bot when it has one (--bot), else a script that clicks
# random cells of the field and the buttons of the tips and the screens between levels.
set -euo pipefail
cd "$(dirname "$0")/.."
ticks=${1:-10000000}
game=${VM_SOAK_GAME:-build-asan/vellomir}
data=$(cd "$(dirname "$game")/gamedata" && pwd)
[ -x "$game" ] || { echo "soak.sh: no $game (run scripts/test-sanitizers.sh first)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
every=100000

# The dumps that mark each sample, and the player's clicks.
python3 - "$ticks" "$every" > "$work/script" <<'PY'
import random, sys
ticks, every = int(sys.argv[1]), int(sys.argv[2])
r = random.Random(7)
out = []
for t in range(every, ticks + 1, every):
    out += [f"{t} dump score", f"{t} dump screen"]
buttons = [(400, 365), (400, 450), (400, 520), (560, 540), (700, 560), (400, 300)]
for t in range(900, ticks, 40):
    if t % 400 == 0:
        x, y = r.choice(buttons)
    else:
        x, y = 18 + 42 * r.randrange(15), 97 + 43 * r.randrange(11)
    out += [f"{t} move {x} {y}", f"{t + 8} click {x} {y}"]
print("\n".join(out))
PY
player=(--script "$work/script")
if "$game" --help 2>/dev/null | grep -q -- '--bot'; then
  player=(--bot --script <(grep dump "$work/script"))
fi

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
mkfifo "$work/out"
start=$(date +%s)
"$game" --headless --data "$data" --user-dir "$work/user" --level 1-1 --seed 7 "${player[@]}" \
  --ticks "$ticks" > "$work/out" 2> "$work/err" &
pid=$!
base=""
last=""
levels=""
screens=""
while IFS= read -r line; do
  case $line in
    "== dump screen at tick "*)
      tick=${line#== dump screen at tick }
      tick=${tick% ==}
      rss=$(awk '/^VmRSS/ { print $2 }' "/proc/$pid/status" 2>/dev/null || echo 0)
      [ "$tick" = 1000000 ] && base=$rss
      last=$rss
      echo "tick $tick: resident ${rss} KB"
      ;;
    "level "*) case " $levels " in *" ${line#level } "*) ;; *) levels="$levels ${line#level }" ;; esac ;;
    "screen "*) case " $screens " in *" ${line#screen } "*) ;; *) screens="$screens ${line#screen }" ;; esac ;;
  esac
done < "$work/out"
rc=0
wait "$pid" || rc=$?
seconds=$(( $(date +%s) - start ))
echo "soak: $ticks ticks in ${seconds}s, exit $rc"
echo "soak: levels played:$levels"
echo "soak: screens seen:$screens"
fail=0
if grep -qE 'Sanitizer|runtime error' "$work/err"; then
  echo "soak: sanitizer report:" >&2; grep -m5 -E 'ERROR|runtime error' "$work/err" >&2; fail=1
fi
[ "$rc" = 0 ] || { echo "soak: the game ended with $rc: $(tail -n 3 "$work/err")" >&2; fail=1; }
if [ -n "$base" ]; then
  growth=$(( last - base ))
  echo "soak: resident memory after 1 000 000 ticks ${base} KB, at the end ${last} KB, growth ${growth} KB"
  [ "$growth" -lt 1024 ] || { echo "soak: resident memory grew by ${growth} KB" >&2; fail=1; }
fi
exit $fail
