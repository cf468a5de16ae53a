#!/usr/bin/env bash
# The renderer choice in a real window under a virtual X server (no direct rendering there):
# left to choose, the game draws with the software device and maps no GL library at all;
# asked for OpenGL it draws with GL; the same level drawn by both looks the same.
# Arguments: the vellomir binary, the build directory. VM_SHOTS=DIR keeps the screenshots.
set -euo pipefail
game=${1:?usage: software_window_xvfb.sh VELLOMIR BUILD_DIR}
build=${2:?}
fail() { echo "software_window: $*" >&2; exit 1; }
for tool in xvfb-run compare; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh test installs it)"
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/run" SDL_AUDIODRIVER=dummy
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The display alone must decide.
unset LIBGL_ALWAYS_SOFTWARE GALLIUM_DRIVER

# Level 2-1 to tick 420 with a screenshot at tick 300; the libraries it maps are copied
# while it runs (name, then renderer options).
cat >"$work/run.sh" <<'SH'
set -euo pipefail
game=$1 data=$2 work=$3 name=$4
shift 4
"$game" --data "$data" --user-dir "$work/user-$name" --level 2-1 --seed 5 --frame-stats \
  --screenshot-at 300 "$work/$name.png" --quit-at 420 "$@" 2>"$work/$name.err" &
pid=$!
for _ in $(seq 600); do
  grep -q 'ticks=[1-9][0-9][0-9]' "$work/$name.err" 2>/dev/null && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
cp "/proc/$pid/maps" "$work/$name.maps" 2>/dev/null || true
wait "$pid"
SH
for run in "auto" "opengl --renderer opengl" "software --renderer software"; do
  read -r name options <<<"$run"
  # shellcheck disable=SC2086
  xvfb-run -a -s "-screen 0 1024x768x24" bash "$work/run.sh" "$game" "$build/gamedata" "$work" "$name" $options ||
    fail "the $name run failed: $(tail -3 "$work/$name.err")"
  [ -s "$work/$name.png" ] || fail "the $name run wrote no screenshot"
  [ -s "$work/$name.maps" ] || fail "the $name run ended before its libraries were looked at"
done
[ -n "${VM_SHOTS:-}" ] && mkdir -p "$VM_SHOTS" && cp "$work"/*.png "$VM_SHOTS/"

gl_libraries='libGL\.so|libGLX|libEGL|libLLVM|swrast_dri|libgallium|libglapi'
for name in auto software; do
  grep -q 'drawing with the software device' "$work/$name.err" || fail "$name: not drawn by the software device: $(head -3 "$work/$name.err")"
  if grep -E "$gl_libraries" "$work/$name.maps" >/dev/null; then
    fail "$name: GL libraries are mapped: $(grep -Eo "[^/]*($gl_libraries)[^ ]*" "$work/$name.maps" | sort -u | tr '\n' ' ')"
  fi
done
grep -q 'drawing with OpenGL' "$work/opengl.err" || fail "opengl: not drawn with OpenGL: $(head -3 "$work/opengl.err")"
grep -Eq 'libGLX|libGL\.so|libEGL' "$work/opengl.maps" || fail "opengl: no GL library is mapped"

# The software device against GL: pixels further apart than the fuzz are counted.
pixels=$((800 * 600))
for name in auto software; do
  differing=$(compare -metric AE -fuzz 8% "$work/$name.png" "$work/opengl.png" null: 2>&1 || true)
  differing=${differing%% *}
  [[ $differing =~ ^[0-9.e+]+$ ]] || fail "compare failed: $differing"
  share=$(awk -v d="$differing" -v n="$pixels" 'BEGIN {printf "%.3f", d * 100 / n}')
  awk -v s="$share" 'BEGIN {exit !(s <= 1.0)}' || fail "$name: $share % of the pixels differ from the GL picture"
  echo "software_window: $name: $share % of the pixels differ from GL by more than 8 %"
done
# A picture, not a black screen.
mean=$(convert "$work/auto.png" -colorspace Gray -format '%[fx:int(255*mean)]' info:)
[ "$mean" -gt 40 ] || fail "the software picture is dark (mean $mean)"
echo "software_window: ok"
