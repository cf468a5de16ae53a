#!/usr/bin/env bash
# A short tour of the main screens in a real window under a virtual X server, once drawn by
# the software device and once by OpenGL: logos, title, the first name, main menu, players,
# top ten, options, the new-game options, the comic, help, the level's first tip, a move
# (tests/e2e/screens_tour.py).
# At each screenshot the window itself is read back and compared with the reference
# rasteriser's picture of the same frame (VM_CHECK_REFERENCE); channels may differ by 2, and
# only a few pixels more: on the software device coverage of tiny particles at pixel centres,
# on OpenGL (Mesa) also the rounding of big filtered glows, by 3 or 4 in some hundred pixels.
# Arguments: the vellomir binary, the build directory. VM_SHOTS=DIR keeps the screenshots.
set -euo pipefail
game=${1:?usage: screens_reference_xvfb.sh VELLOMIR BUILD_DIR}
build=${2:?}
fail() { echo "screens_reference: $*" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "screens_reference: xvfb-run is missing (scripts/install-deps.sh test installs it)" >&2; exit 77; }
work=$(mktemp -d)
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/run" SDL_AUDIODRIVER=dummy VM_CHECK_REFERENCE=0
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset LIBGL_ALWAYS_SOFTWARE GALLIUM_DRIVER
# Pixels per frame allowed beyond the tolerance: 0.01 % on the software device, 0.1 % on GL.
declare -A allowed=([software]=48 [opengl]=480)

# Each device in a server of its own (a window partly covered by another reads back wrong),
# both at once; tests/e2e/screens_tour.py makes the tour.
for name in software opengl; do
  mkdir -p "$work/$name" "$work/keep-$name"
  VM_CHECK_REFERENCE_KEEP="$work/keep-$name" xvfb-run -a -s "-screen 0 1024x768x24 -noreset" \
    python3 "$(dirname "$0")/screens_tour.py" "$game" "$build/gamedata" "$work/user-$name" "$work/$name" \
    "$work/$name.err" --no-sound --frame-stats --renderer "$name" >"$work/$name.out" 2>"$work/$name.tour" &
  pids+=($!)
done
for i in "${!pids[@]}"; do
  wait "${pids[$i]}" || fail "run $i failed: $(cat "$work"/*.tour) $(grep -hv '^frame-stats' "$work"/*.err | tail -5)"
done
pids=()
[ -n "${VM_SHOTS:-}" ] && mkdir -p "$VM_SHOTS" && cp -r "$work/software" "$work/opengl" "$work"/keep-* "$VM_SHOTS/"

grep -q 'drawing with the software device' "$work/software.err" || fail "software: not drawn by the software device: $(head -3 "$work/software.err")"
grep -q 'drawing with OpenGL' "$work/opengl.err" || fail "opengl: not drawn with OpenGL: $(head -3 "$work/opengl.err")"
for name in software opengl; do
  checks=$(grep -c '^reference check: .* (window): ' "$work/$name.err" || true)
  shots=$(cat "$work/$name.out")
  [[ $shots =~ ^[0-9]+$ ]] && [ "$shots" -gt 10 ] || fail "$name: the tour did not end: $shots"
  [ "$checks" -eq "$shots" ] ||
    fail "$name: $checks of $shots screenshots were compared through the window: $(grep -m3 '^reference check' "$work/$name.err" || grep -v '^frame-stats' "$work/$name.err" | tail -3)"
  [ "$(find "$work/$name" -name '*.png' | wc -l)" -eq "$shots" ] || fail "$name: screenshots are missing"
  worst=$(awk '/^reference check: / { if ($6 + 0 > w) w = $6 + 0 } END { print w + 0 }' "$work/$name.err")
  if [ "$worst" -gt "${allowed[$name]}" ]; then
    fail "$name: the window differs from the reference: $(awk -v a="${allowed[$name]}" '/^reference check: / && $6 + 0 > a' "$work/$name.err" | head -3)"
  fi
  echo "screens_reference: $name: $checks screens, at most $worst pixels beyond the tolerance"
done
echo "screens_reference: ok"
