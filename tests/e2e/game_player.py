#!/usr/bin/env python3
"""Plays a level of the real program headless, the way a player would: reads the field
dump, picks a move, and replays the whole timed script from the start with one more move
(the program is deterministic for a given seed). `win` bursts what it can until the field
is empty; `lose` only places stones where nothing bursts until a stone reaches the end.

`continue` plays a few moves, ends the program in the middle of the level and starts it again
with --continue: the level must stand where it stood.

usage: game_player.py VELLOMIR DATA_DIR win|lose|continue [LEVEL]"""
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


def play(moves, end, work, keep_user=False, extra=()):
    """moves: (tick, row, column); the dumps come at tick `end`."""
    lines = [f"{t} click 400 365" for t in TIP_CLICKS]
    for t, r, c in moves:
        lines += [f"{t} move {cell_x(c)} {cell_y(r)}", f"{t + 10} click {cell_x(c)} {cell_y(r)}"]
    t = end
    lines += [f"{t} dump field text", f"{t} dump score"] + [f"{t} {e}" for e in extra]
    script = os.path.join(work, "script.txt")
    with open(script, "w") as f:
        f.write("\n".join(lines) + "\n")
    user = os.path.join(work, "user")
    if not keep_user:
        shutil.rmtree(user, ignore_errors=True)
    start = ["--continue"] if keep_user else ["--level", LEVEL, "--seed", "5"]
    run = subprocess.run([GAME, "--headless", "--data", DATA, "--user-dir", user, *start,
                          "--script", script, "--quit-at", str(t + 5)],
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
            elif MODE != "lose" and kind in "BRGYOWLV" and kind != gun:
                options.append((group(rows, r, c, gun) * 10 - 5 - c, (r, c)))
    pick = min(options) if MODE == "lose" else max(options)
    return pick[1]


def saved_keys(out):
    text = out.split("== dump savedgame")[-1]
    return dict(l.split("=", 1) for l in text.splitlines()[1:] if "=" in l)


def field_lines(out):
    return out.split("== dump field")[-1].split("== dump score")[0].splitlines()[2:]


def check_continue(moves, end, work):
    before = play(moves, end, work, extra=["dump savedgame"])
    after = play([], 60, work, keep_user=True, extra=["dump savedgame"])
    state, _, _, score_after = parse(after)
    _, _, _, score_before = parse(before)
    if state != "GS_Selecting":
        sys.exit(f"game_player: continued game is in {state}\n{after}")
    if field_lines(before) != field_lines(after):
        sys.exit("game_player: the continued field differs\n" + before + "\n" + after)
    for key in ("score", "lives", "coins", "level", "level_coins"):
        if score_before[key] != score_after[key]:
            sys.exit(f"game_player: {key} was {score_before[key]}, is {score_after[key]}")
    kb, ka = saved_keys(before), saved_keys(after)
    for key in ("Game_Field", "Game_Field_baskets", "Game_Field_ices", "Game_balltoshoot_cm",
                "Game_balltoshoot_cn", "Game_balltoshoot_bm", "Game_balltoshoot_bn"):
        if kb.get(key) != ka.get(key):
            sys.exit(f"game_player: {key} was {kb.get(key)}, is {ka.get(key)}")
    # Blockers stay (the first turn after loading may add one); the clocks go on from where
    # they stood, less the few ticks the continued run has played.
    for b, a in zip(kb["Game_Field_blocked"].split(), ka["Game_Field_blocked"].split()):
        if b == "1" and a != "1":
            sys.exit("game_player: a blocker was lost")
    for key in ("Game_lvTimer", "Game_shTimer"):
        if not int(kb[key]) - 60 <= int(ka[key]) <= int(kb[key]):
            sys.exit(f"game_player: {key} was {kb[key]}, is {ka[key]}")
    print(f"game_player: {LEVEL} continued after {len(moves)} moves where it stood")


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
            if MODE == "continue" and len(moves) == 4:
                check_continue(moves, end, work)
                return
            r, c = choose(rows, gun)
            moves.append((end, r, c))
            end += MOVE_TICKS
        sys.exit(f"game_player: no end after {len(moves)} moves\n{out}")
    finally:
        shutil.rmtree(work, ignore_errors=True)


main()
