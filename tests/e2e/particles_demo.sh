#!/usr/bin/env bash
# The particle demo on a real X display, drawn with OpenGL (Mesa's software GL) and with the
# software device: after 200 ticks the fire burns over the blue square and under the brown
# log. Arguments: the vellomir binary, the build directory.
set -euo pipefail

game=${1:?usage: particles_demo.sh VELLOMIR BUILD_DIR}
build=${2:?usage: particles_demo.sh VELLOMIR BUILD_DIR}
for tool in xvfb-run convert; do
  if ! command -v "$tool" >/dev/null; then
    echo "particles_demo: $tool is missing (scripts/install-deps.sh test installs it)" >&2
    exit 1
  fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work"

for renderer in opengl software; do
shot="$work/particles-$renderer.png"
LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1024x768x24" \
  "$game" --data "$build/gamedata" --user-dir "$work/user" \
  --demo particles --screenshot-at 200 "$shot" --quit-at 201 --renderer "$renderer"
[ -s "$shot" ] || { echo "particles_demo: no screenshot written ($renderer)" >&2; exit 1; }

# "R G B" of one pixel of the logical frame.
pixel() {
  convert "$shot" -format "%[fx:int(255*p{$1,$2}.r)] %[fx:int(255*p{$1,$2}.g)] %[fx:int(255*p{$1,$2}.b)]" info:
}
expect() {
  local got
  got=$(pixel "$1" "$2")
  [ "$got" = "$3" ] || { echo "particles_demo: $renderer: pixel ($1,$2) is '$got', expected '$3'" >&2; exit 1; }
}

# Untouched corner of the blue square, the log (above every particle), the black background.
expect 284 164 "30 58 120"
expect 400 418 "107 62 31"
expect 20 20 "0 0 0"

# Somewhere above the log the flames must glow warm over the square.
warm=0
for y in 320 340 360 380 395; do
  for x in 370 385 400 415 430; do
    read -r r g b <<<"$(pixel "$x" "$y")"
    if [ "$r" -gt 150 ] && [ "$r" -gt "$b" ]; then warm=$((warm + 1)); fi
  done
done
if [ "$warm" -lt 3 ]; then
  echo "particles_demo: $renderer: only $warm warm samples above the log; the fire is not drawn" >&2
  exit 1
fi
echo "particles_demo: $renderer: ok ($warm warm samples)"
done
