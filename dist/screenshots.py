#!/usr/bin/env python3
"""Takes the screenshots that the metainfo names, by running the game headless at fixed
ticks with a fixed seed: the level screen, a burst (a move picked from the field dump that
bursts the largest group), and the map of the episodes.

usage: screenshots.py VELLOMIR DATA_DIR OUT_DIR"""
import json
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


MAP_BUTTON = (103, 533)  # the main menu's map button


def take_map(work):
    """A player who finished three episodes opens the map from the main menu."""
    user = os.path.join(work, "map-user")
    os.makedirs(user)
    with open(os.path.join(user, "vm_users.ini"), "w") as f:
        f.write("[User]\nCountUser=1\nLastActiveUser=0\n[User0]\nName=Mira\nLastEpisode=4\n"
                "LastLevel=1\nGameSession=1\nLifes=3\nEpisode1=1\nEpisode2=1\nEpisode3=1\n")
    game = subprocess.Popen([GAME, "--headless", "--data", DATA, "--user-dir", user, "--seed",
                             str(SEED), "--script", "-"], stdin=subprocess.PIPE,
                            stdout=subprocess.PIPE, text=True)

    def ask(*lines):  # sends lines ending in a JSON dump; the text before it, and the JSON
        game.stdin.write("".join(line + "\n" for line in lines))
        game.stdin.flush()
        text = []
        while True:
            line = game.stdout.readline()
            if not line:
                raise RuntimeError("the game ended on the way to the map")
            if line.startswith("{"):
                return "".join(text), json.loads(line)
            text.append(line)

    try:
        for _ in range(60):  # logos and title, each skipped by a click
            if ask("click 400 300", "ticks 40", "dump state")[1]["screen"] == "DS_Menu":
                break
        shown, _ = ask("ticks 80", "move %d %d" % MAP_BUTTON, "click %d %d" % MAP_BUTTON,
                       "ticks 160", "dump progress text", "dump state")
        if "map animated" not in shown:
            raise RuntimeError("the map button did not open the map")
        game.stdin.write(f"screenshot {OUT}/map.png\nquit\n")
        game.stdin.close()
        game.wait(timeout=60)
    finally:
        if game.poll() is None:
            game.kill()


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
        take_map(work)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    missing = [n for n in ("level.png", "burst.png", "map.png") if not os.path.exists(f"{OUT}/{n}")]
    if missing:
        raise RuntimeError("not taken: " + ", ".join(missing))


try:
    main()
except Exception as error:  # the build goes on; the install test reports what is missing
    print(f"screenshots: {error}", file=sys.stderr)
