#!/usr/bin/env bash
# The real program started headless on a data folder where one kind of file at a time is
# empty, truncated, random bytes, a folder, a symbolic link to itself, or absurdly large (a
# 20000 x 20000 PNG header, a frame file of a million frames, an effect file of a million
# emitters, an INI file of a hundred thousand lines). Each start must end with a clear message or play
# on with a safe default: no crash, no sanitizer report, within a bounded time and memory.
# Arguments: the vellomir binary, the build directory.
set -euo pipefail

game=${1:?usage: hostile_data.sh VELLOMIR BUILD_DIR}
build=${2:?usage: hostile_data.sh VELLOMIR BUILD_DIR}
data=$build/gamedata
[ -f "$data/vm_game.ini" ] || { echo "hostile_data: no generated data in $data" >&2; exit 77; }
[ -x /usr/bin/time ] || { echo "hostile_data: /usr/bin/time missing (package time)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "hostile_data: $*" >&2; exit 1; }

max_seconds=60     # per start, sanitizer builds included
max_rss_kb=1500000 # likewise

# A saved level in progress, for the starts that continue it.
saved_users() {
  printf '[User]\nCountUser=1\nLastActiveUser=0\n[User0]\nName=Ann\nGameSession=1\n'
  printf 'LevelSession=1\nLastEpisode=1\nLastLevel=1\nLastScore=10\nLifes=3\n'
  printf 'Game_shTimer=900\nGame_lvTimer=3000\nGame_balltoshoot_cm=1\nGame_balltoshoot_cn=2\n'
  printf 'Game_Field='
  for i in $(seq 0 74); do
    if [ $((i % 15)) -lt 3 ]; then printf '%d %d 0 ' "$i" $((i % 3)); elif [ $((i % 15)) = 3 ]; then printf '%d 9 0 ' "$i"; else printf '%d 11 0 ' "$i"; fi
  done
  printf '\n'
}

# Many copies of one line: a million, or a hundred thousand for INI files (a hundred times
# the largest real one: every settings write rewrites the whole file).
lines() { awk -v line="$1" -v n="${2:-1000000}" 'BEGIN { for (i = 0; i < n; i++) print line }'; }

# Writes the damaged form of file $1 (variant $2, kind $3).
damage() {
  local file=$1 variant=$2 kind=$3
  local original
  original=$(mktemp -p "$work")
  if [ -e "$file" ]; then cat "$file" > "$original"; fi
  rm -rf "$file"
  case $variant in
    empty) : > "$file" ;;
    truncated) head -c $(( $(stat -c %s "$original") / 2 )) "$original" > "$file" ;;
    random) python3 -c 'import random,sys; r=random.Random(sys.argv[1]); sys.stdout.buffer.write(bytes(r.randrange(256) for _ in range(8192)))' "$file" > "$file" ;;
    folder) mkdir "$file" ;;
    loop) ln -s "$(basename "$file")" "$file" ;;
    huge)
      case $kind in
        png) python3 - "$file" <<'PY'
import struct, sys, zlib
def chunk(t, d): return struct.pack('>I', len(d)) + t + d + struct.pack('>I', zlib.crc32(t + d))
png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', 20000, 20000, 8, 6, 0, 0, 0))
png += chunk(b'IDAT', zlib.compress(b'\0' * 4096)) + chunk(b'IEND', b'')
open(sys.argv[1], 'wb').write(png)
PY
          ;;
        map) lines 'texture 0 0 16 16' > "$file" ;;
        fx) { cat "$original"; lines 'Emitter Texture flame.png ParticlesPerEmit 1000'; } > "$file" ;;
        *) { cat "$original"; lines 'Filler=0123456789' 100000; } > "$file" ;;
      esac ;;
  esac
  rm -f "$original"
}

# Starts the game; passes when it ends cleanly or with a clear message, in bounds.
start() {
  local what=$1
  shift
  local rc=0
  /usr/bin/time -f '%e %M' -o "$work/usage" timeout "$max_seconds" "$game" --headless --seed 5 "$@" \
    > "$work/out" 2> "$work/err" || rc=$?
  local seconds rss
  read -r seconds rss < <(tail -n 1 "$work/usage")
  if grep -qE 'Sanitizer|runtime error|LeakSanitizer' "$work/err"; then
    fail "$what: sanitizer report: $(grep -m3 -E 'ERROR|runtime error' "$work/err")"
  fi
  [ "$rc" != 124 ] || fail "$what: still running after ${max_seconds}s"
  [ "$rc" -lt 128 ] || fail "$what: killed by signal $((rc - 128)): $(tail -n 5 "$work/err")"
  [ "$rss" -le "$max_rss_kb" ] || fail "$what: used ${rss} KB of memory"
  if [ "$rc" != 0 ]; then
    grep -qE '^(vellomir|Error|Fatal Error): .+' "$work/err" ||
      fail "$what: exit $rc without a message: $(tail -n 5 "$work/err")"
  fi
  printf '%-28s exit %d  %5.1fs  %7d KB  %s\n' "$what" "$rc" "$seconds" "$rss" \
    "$(grep -m1 -E '^(vellomir|Error|Fatal Error): ' "$work/err" | cut -c1-80 || true)"
}

# kind | file below the data folder ("user/" = the per-user folder) | extra options
cases=(
  "ini|vm_game.ini|--ticks 300"
  "ini|vm_levels.ini|--ticks 300 --level 1-1"
  "ini|vm_map.ini|--ticks 300"
  "ini|vm_texts.loc|--ticks 300"
  "ini|user/vm_users.ini|--ticks 300"
  "ini|user/saved/vm_users.ini|--ticks 300 --continue"
  "png|pic/_cursor.png|--ticks 200"
  "map|pic/_cursor.map|--ticks 200"
  "fx|fx/demo_fire.fx|--ticks 200 --demo particles"
)
variants=(empty truncated random folder loop huge)
runs=0
for entry in "${cases[@]}"; do
  IFS='|' read -r kind file options <<< "$entry"
  for variant in "${variants[@]}"; do
    # A fresh data folder of links to the generated one, and a fresh per-user folder.
    dd=$work/data
    ud=$work/user
    rm -rf "$dd" "$ud"
    cp -rs "$(cd "$data" && pwd)" "$dd"
    mkdir -p "$ud"
    case $file in
      user/saved/*) saved_users > "$ud/vm_users.ini"; target=$ud/vm_users.ini ;;
      user/*)
        "$game" --headless --ticks 5 --data "$dd" --user-dir "$ud" > /dev/null 2>&1 ||
          fail "the undamaged start failed"
        target=$ud/${file#user/} ;;
      *)
        # A link is replaced by a copy, so that the damage never reaches the generated data.
        if [ -L "$dd/$file" ]; then cp --remove-destination "$(readlink -f "$dd/$file")" "$dd/$file"; fi
        target=$dd/$file ;;
    esac
    damage "$target" "$variant" "$kind"
    # shellcheck disable=SC2086
    start "$file $variant" --data "$dd" --user-dir "$ud" $options
    runs=$((runs + 1))
  done
done
echo "hostile_data: ok ($runs starts)"
