#!/usr/bin/env python3
"""Plays a level of the real program headless, the way a player would: reads the field
dump, picks a move, and replays the whole timed script from the start with one more move
(the program is deterministic for a given seed). `win` bursts what it can until the field
is empty; `lose` only places stones where nothing bursts until a stone reaches the end.

usage: game_player.py VELLOMIR DATA_DIR win|lose [LEVEL]"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

GAME, DATA, MODE = sys.argv[1], sys.argv[2], sys.argv[3]
LEVEL = sys.argv[4] if len(sys.argv) > 4 else "1-1"
FIRST_MOVE, MOVE_TICKS = 800, 120
TIP_CLICKS = (560, 620, 680, 740)  # the start tips' "continue" button, whenever they show


def cell_x(c):
    return 18 + 42 * c


def cell_y(r):
    return 97 + 43 * r


def play(moves, end, work):
    """moves: (tick, row, column); the dumps come at tick `end`."""
    lines = [f"{t} click 400 365" for t in TIP_CLICKS]
    for t, r, c in moves:
        lines += [f"{t} move {cell_x(c)} {cell_y(r)}", f"{t + 10} click {cell_x(c)} {cell_y(r)}"]
    t = end
    lines += [f"{t} dump field", f"{t} dump score"]
    script = os.path.join(work, "script.txt")
    with open(script, "w") as f:
        f.write("\n".join(lines) + "\n")
    user = os.path.join(work, "user")
    shutil.rmtree(user, ignore_errors=True)
    run = subprocess.run([GAME, "--headless", "--data", DATA, "--user-dir", user, "--level", LEVEL,
                          "--seed", "5", "--script", script, "--quit-at", str(t + 5)],
                         capture_output=True, text=True, timeout=120)
    if run.returncode != 0:
        sys.exit(f"game_player: the program failed ({run.returncode}): {run.stderr}")
    return run.stdout


def parse(out):
    field = out.split("== dump field")[-1].split("== dump score")[0].splitlines()
    state = field[1].split()[1]
    rows, gun = [], None
    for line in field[2:]:
        if line.startswith("gun"):
            gun = re.match(r"gun (.)", line).group(1)
            break
        rows.append([line[i] for i in range(0, 30, 2)])
    score = dict(l.split(" ", 1) for l in out.split("== dump score")[-1].splitlines()[1:] if " " in l)
    return state, rows, gun, score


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


def choose(rows, gun):
    options = []
    for r, row in enumerate(rows):
        for c, kind in enumerate(row):
            if kind == "_":
                options.append((group(rows, r, c, gun) * 10 - c, (r, c)))
            elif MODE == "win" and kind in "BRGYOWLV" and kind != gun:
                options.append((group(rows, r, c, gun) * 10 - 5 - c, (r, c)))
    pick = max(options) if MODE == "win" else min(options)
    return pick[1]


def main():
    work = tempfile.mkdtemp()
    try:
        moves, end = [], FIRST_MOVE
        for _ in range(200):
            out = play(moves, end, work)
            state, rows, gun, score = parse(out)
            stones = sum(1 for row in rows for k in row if k in "BRGYOWLVK")
            if MODE == "win" and state == "GS_SplashLevel" and stones == 0:
                if int(score["score"]) <= 0:
                    sys.exit("game_player: won with no points")
                print(f"game_player: won {LEVEL} in {len(moves)} moves, score {score['score']}")
                return
            if MODE == "lose" and state == "GS_Gamelostlife":
                print(f"game_player: lost a life on {LEVEL} after {len(moves)} moves")
                return
            if state in ("GS_Gameover", "GS_Gamewin") or (MODE == "win" and state == "GS_Gamelostlife"):
                sys.exit(f"game_player: the level ended in {state}\n{out}")
            if state != "GS_Selecting":
                end += 40  # the last move is still being resolved: look again a little later
                continue
            r, c = choose(rows, gun)
            moves.append((end, r, c))
            end += MOVE_TICKS
        sys.exit(f"game_player: no end after {len(moves)} moves\n{out}")
    finally:
        shutil.rmtree(work, ignore_errors=True)


main()
