#!/usr/bin/env python3
"""Plays a level of the real program headless, the way a player would, in one process
through its standard input: reads the field dump at a tick, picks a move, sends it for the
next ticks. `win` bursts what it can until the field is empty; `lose` only places stones
where nothing bursts until a stone reaches the end. Every line sent is timed, so the lines
make a script: it is then replayed from a file in a fresh process, which must print the very
same dumps (the program is deterministic for a given seed).

`continue` plays a few moves, ends the program in the middle of the level and starts it again
with --continue: the level must stand where it stood.

usage: game_player.py VELLOMIR DATA_DIR win|lose|continue [LEVEL]"""
import os
import re
import shutil
import sys
import tempfile

import game_driver

FIRST_MOVE, MOVE_TICKS = 800, 120
TIP_CLICKS = (560, 620, 680, 740)  # the start tips' "continue" button, whenever they show


def cell_x(c):
    return 18 + 42 * c


def cell_y(r):
    return 97 + 43 * r


def opening_lines():
    return [f"{t} click 400 365" for t in TIP_CLICKS]


def move_lines(t, r, c):
    return [f"{t} move {cell_x(c)} {cell_y(r)}", f"{t + 10} click {cell_x(c)} {cell_y(r)}"]


class Session:
    """One headless program fed timed lines one decision at a time; `lines` keeps them all."""

    def __init__(self, game, data, user, start, opening=True, name="game_player"):
        self.args = [game, "--headless", "--data", data, *start]
        self.name = name
        self.lines = []
        self.driver = game_driver.Driver(name, self.args + ["--user-dir", user])
        if opening:
            self.send(*opening_lines())

    def send(self, *lines):
        self.lines += lines
        self.driver.send(*lines)

    def look(self, tick, extra=()):
        """The text dumps of the field, the score and `extra` at `tick`."""
        self.send(f"{tick} dump field text", f"{tick} dump score", *[f"{tick} {e}" for e in extra],
                  f"{tick} dump state json")
        text, _ = self.driver.read_json()
        return "\n".join(text) + "\n"

    def move(self, t, r, c):
        self.send(*move_lines(t, r, c))

    def end(self, tick):
        """Quits after `tick` (the game saves as on any exit); fails if the program fails."""
        self.send(f"{tick} quit")
        _, err, code = self.driver.close()
        if code != 0:
            sys.exit(f"{self.name}: the program failed ({code}): {err}")

    def check_replay(self, work):
        """The lines sent, as a script file in a fresh process: the same output."""
        script = os.path.join(work, "replay.txt")
        with open(script, "w") as f:
            f.write("\n".join(self.lines) + "\n")
        user = os.path.join(work, "user-replay")
        shutil.rmtree(user, ignore_errors=True)
        run = game_driver.run(self.args + ["--user-dir", user, "--script", script], timeout=300)
        if run.returncode != 0:
            sys.exit(f"{self.name}: the replay failed ({run.returncode}): {run.stderr}")
        played = "".join(self.driver.transcript)
        if run.stdout != played:
            sys.exit(f"{self.name}: the replayed script printed other dumps than the game played "
                     f"through its input\n--- played\n{played}\n--- replayed\n{run.stdout}")


def parse(out):
    field = out.split("== dump field")[-1].split("== dump score")[0].splitlines()
    state = field[1].split()[1]
    rows, gun = [], None
    for line in field[2:]:
        if line.startswith("gun"):
            gun = re.match(r"gun (.)", line).group(1)
            break
        rows.append([line[i] for i in range(0, 30, 2)])
    text = out.split("== dump score")[-1].split("== dump", 1)[0]
    score = dict(l.split(" ", 1) for l in text.splitlines()[1:] if " " in l)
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


def choose(rows, gun, mode):
    options = []
    for r, row in enumerate(rows):
        for c, kind in enumerate(row):
            if kind == "_":
                options.append((group(rows, r, c, gun) * 10 - c, (r, c)))
            elif mode != "lose" and kind in "BRGYOWLV" and kind != gun:
                options.append((group(rows, r, c, gun) * 10 - 5 - c, (r, c)))
    pick = min(options) if mode == "lose" else max(options)
    return pick[1]


def saved_keys(out):
    text = out.split("== dump savedgame")[-1]
    return dict(l.split("=", 1) for l in text.splitlines()[1:] if "=" in l)


def field_lines(out):
    return out.split("== dump field")[-1].split("== dump score")[0].splitlines()[2:]


def check_continue(game, data, level, before, moves, work):
    """`before`: the dumps at the tick the game was ended (and saved) at."""
    again = Session(game, data, os.path.join(work, "user"), ["--continue"], opening=False)
    after = again.look(60, ["dump savedgame"])
    again.end(65)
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
    print(f"game_player: {level} continued after {len(moves)} moves where it stood")


def play(game, data, mode, level, work):
    """Plays until the mode's end; the message to print."""
    s = Session(game, data, os.path.join(work, "user"), ["--level", level, "--seed", "5"])
    moves, end = [], FIRST_MOVE
    for _ in range(200):
        out = s.look(end)
        state, rows, gun, score = parse(out)
        stones = sum(1 for row in rows for k in row if k in "BRGYOWLVK")
        if mode == "win" and state == "GS_SplashLevel" and stones == 0:
            if int(score["score"]) <= 0:
                sys.exit("game_player: won with no points")
            s.end(end + 5)
            s.check_replay(work)
            return f"won {level} in {len(moves)} moves, score {score['score']}"
        if mode == "lose" and state == "GS_Gamelostlife":
            s.end(end + 5)
            s.check_replay(work)
            return f"lost a life on {level} after {len(moves)} moves"
        if state in ("GS_Gameover", "GS_Gamewin") or (mode == "win" and state == "GS_Gamelostlife"):
            sys.exit(f"game_player: the level ended in {state}\n{out}")
        if state != "GS_Selecting":
            end += 40  # the last move is still being resolved: look again a little later
            continue
        if mode == "continue" and len(moves) == 4:
            before = s.look(end, ["dump savedgame"])
            s.end(end + 5)
            check_continue(game, data, level, before, moves, work)
            return None
        r, c = choose(rows, gun, mode)
        moves.append((end, r, c))
        s.move(end, r, c)
        end += MOVE_TICKS
    sys.exit(f"game_player: no end after {len(moves)} moves\n{out}")


def main():
    game, data, mode = sys.argv[1], sys.argv[2], sys.argv[3]
    level = sys.argv[4] if len(sys.argv) > 4 else "1-1"
    work = tempfile.mkdtemp()
    try:
        message = play(game, data, mode, level, work)
        if message:
            print(f"game_player: {message}")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
