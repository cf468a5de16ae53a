#!/usr/bin/env python3
"""Takes the screenshots that the metainfo names, by running the game headless at fixed
ticks with a fixed seed: the level screen, a burst (a move picked from the field dump that
bursts the largest group), and the map of the episodes.

usage: screenshots.py VELLOMIR DATA_DIR OUT_DIR"""
import os
import shutil
import subprocess
import sys
import tempfile

GAME, DATA, OUT = sys.argv[1:4]
LEVEL, SEED = "2-1", 3
TIP_CLICKS = (560, 620, 680, 740)  # the start tips' button, whenever they show
MOVE_AT, BURST_AFTER = 800, 40
KINDS = "BRGYOWLV"


def run(work, lines, quit_at, start=("--level", LEVEL, "--seed", str(SEED))):
    script = os.path.join(work, "script.txt")
    with open(script, "w") as f:
        f.write("\n".join(lines) + "\n")
    user = os.path.join(work, "user")
    shutil.rmtree(user, ignore_errors=True)
    done = subprocess.run([GAME, "--headless", "--data", DATA, "--user-dir", user, *start,
                           "--script", script, "--quit-at", str(quit_at)],
                          capture_output=True, text=True, timeout=120)
    if done.returncode != 0:
        raise RuntimeError(f"the game failed ({done.returncode}): {done.stderr.strip()}")
    return done.stdout


def field(out):
    lines = out.split("== dump field")[-1].splitlines()[2:]
    rows, gun = [], None
    for line in lines:
        if line.startswith("gun"):
            gun = line.split()[1][0]
            break
        rows.append([line[i] for i in range(0, 30, 2)])
    return rows, gun


def group(rows, r, c, kind):
    seen, stack = set(), [(r, c)]
    while stack:
        a, b = stack.pop()
        if (a, b) in seen or not (0 <= a < len(rows) and 0 <= b < 15):
            continue
        if (a, b) != (r, c) and rows[a][b] != kind:
            continue
        seen.add((a, b))
        stack += [(a + 1, b), (a - 1, b), (a, b + 1), (a, b - 1)]
    return len(seen)


def best_move(rows, gun):
    moves = [(group(rows, r, c, gun), r, c) for r, row in enumerate(rows)
             for c, kind in enumerate(row) if kind == "_" or (kind in KINDS and kind != gun)]
    return max(moves) if moves else (0, 0, 0)


def main():
    os.makedirs(OUT, exist_ok=True)
    work = tempfile.mkdtemp()
    tips = [f"{t} click 400 365" for t in TIP_CLICKS]
    try:
        out = run(work, tips + [f"{MOVE_AT - 10} screenshot {OUT}/level.png",
                                f"{MOVE_AT} dump field"], MOVE_AT + 2)
        size, r, c = best_move(*field(out))
        if size < 3:
            raise RuntimeError(f"no move bursts a group at the seed {SEED}")
        x, y = 18 + 42 * c, 97 + 43 * r
        run(work, tips + [f"{MOVE_AT} move {x} {y}", f"{MOVE_AT + 4} click {x} {y}",
                          f"{MOVE_AT + 4 + BURST_AFTER} screenshot {OUT}/burst.png"],
            MOVE_AT + BURST_AFTER + 10)
        map_lines = os.path.join(os.path.dirname(os.path.abspath(__file__)), "map-screenshot.txt")
        if os.path.exists(map_lines):
            with open(map_lines) as f:
                lines = [l.strip().replace("OUT", OUT) for l in f if l.strip() and not l.startswith("#")]
            last = max(int(l.split()[0]) for l in lines)
            run(work, lines, last + 2, start=("--seed", str(SEED)))
    finally:
        shutil.rmtree(work, ignore_errors=True)
    missing = [n for n in ("level.png", "burst.png", "map.png") if not os.path.exists(f"{OUT}/{n}")]
    if missing:
        raise RuntimeError("not taken: " + ", ".join(missing))


try:
    main()
except Exception as error:  # the build goes on; the install test reports what is missing
    print(f"screenshots: {error}", file=sys.stderr)
