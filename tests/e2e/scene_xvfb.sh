#!/usr/bin/env bash
# The demonstration scene on a real X display, drawn with OpenGL (Mesa's software GL) and with
# the software device: the program draws a rotated, a half-transparent and an additive sprite
# and a text label; each screenshot's pixels are checked where each piece must (and must not)
# show.
# Arguments: the vellomir binary, the build directory. Exit 77 (skip) without xvfb-run.
set -euo pipefail

vellomir=${1:?usage: scene_xvfb.sh VELLOMIR BUILD_DIR}
if ! command -v xvfb-run >/dev/null; then
  echo "scene_xvfb: xvfb-run is missing, skipped (scripts/install-deps.sh test installs it)" >&2
  exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
fi
for renderer in opengl software; do
shot="$work/scene-$renderer.png"

LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1024x768x24" \
  "$vellomir" --user-dir "$work/user" --demo scene --screenshot-at 5 "$shot" --quit-at 6 --renderer "$renderer"

if [ ! -s "$shot" ]; then
  echo "scene_xvfb: no screenshot was written ($renderer)" >&2
  exit 1
fi

python3 - "$shot" "$renderer" <<'PY'
import struct, sys, zlib

def read_png(path):
    data = open(path, 'rb').read()
    assert data[:8] == b'\x89PNG\r\n\x1a\n', 'not a PNG file'
    pos, idat = 8, b''
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b'IHDR':
            w, h, depth, ctype, _, _, interlace = struct.unpack('>IIBBBBB', body)
            assert depth == 8 and ctype in (2, 6) and interlace == 0, 'unexpected PNG layout'
        elif kind == b'IDAT':
            idat += body
        pos += 12 + length
    bpp = 3 if ctype == 2 else 4
    raw, stride = zlib.decompress(idat), w * bpp
    rows, prev = [], bytearray(stride)
    for y in range(h):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b, c = prev[i], prev[i - bpp] if i >= bpp else 0
            if f == 1: line[i] = (line[i] + a) & 255
            elif f == 2: line[i] = (line[i] + b) & 255
            elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return w, h, lambda x, y: tuple(rows[y][x * bpp:x * bpp + 3])

w, h, px = read_png(sys.argv[1])
assert (w, h) == (800, 600), 'screenshot is %dx%d, not 800x600' % (w, h)
failures = []

def check(name, x, y, test):
    if not test(px(x, y)):
        failures.append('%s at (%d,%d) is %s' % (name, x, y, px(x, y)))

red = lambda p: p[0] > 200 and p[1] < 60 and p[2] < 60
black = lambda p: max(p) < 30
check('rotated sprite centre', 150, 130, red)
check('rotated sprite above its unturned top', 150, 90, red)
check('unturned corner left empty', 102, 102, black)
check('half-transparent white', 450, 150, lambda p: all(100 <= v <= 156 for v in p))
check('green under nothing', 420, 350, lambda p: p[1] > 150 and p[0] < 60)
check('additive over green', 475, 350, lambda p: p[0] > 150 and p[1] > 150 and p[2] < 60)
check('additive over black', 520, 350, lambda p: p[0] > 150 and p[1] < 60)
check('empty background', 700, 550, black)
label = [px(x, y) for x in range(330, 471) for y in range(508, 533)]
if not any(min(p) > 180 for p in label):
    failures.append('no bright text pixels around (400,520)')
if failures:
    print('scene_xvfb: %s: ' % sys.argv[2] + '; '.join(failures), file=sys.stderr)
    sys.exit(1)
print('scene_xvfb: %s: all pixels as expected' % sys.argv[2])
PY
done
