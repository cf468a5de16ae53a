#!/usr/bin/env python3
"""Plays a bonus level of the real program headless, as a player would, through the
interactive script (--script -): a levels file whose first level is won with one move and
enables the bonus level; the tips are closed where "dump state" says; then every 40 ticks the
JSON "dump targets" is read and the gun fires at the bug nearest the bird, with the click the
dump gives as "aim" (the shot flies on the line of mouse y + 3).
Checks: shots hit (insect counter), a godcow flies past (its counter and its 300 points), and
once the bugs are all shot the round ends and the game goes on.

usage: bonus_player.py VELLOMIR DATA_DIR"""
import json
import os
import shutil
import subprocess
import sys
import tempfile

GAME, DATA = sys.argv[1], sys.argv[2]
GODCOWS, BUGS = 3, 10


def levels_file(work):
    text = open(os.path.join(DATA, "vm_levels.ini")).read()
    first = ("[level1-1]\ncolors=1\nstartcolmax=2\nstartcolmin=2\ntiplines=0\n"
             f"bonuslvlenabled=1\nbonuslvlspawn=25\nbonuslvlgodcow={GODCOWS}\n"
             f"bonuslvlmoster={BUGS}\nbonuslvlparts=0 40 30 20 10\nbonuslvlsin=0 1 1 1 0\n")
    user = os.path.join(work, "user")
    os.makedirs(user)
    with open(os.path.join(user, "vm_levels.ini"), "w") as f:
        f.write(text.replace("[level1-1]\n", first, 1))
    return user


def main():
    work = tempfile.mkdtemp(prefix="vm_bonus_")
    game = subprocess.Popen([GAME, "--headless", "--data", DATA, "--user-dir", levels_file(work),
                             "--level", "1-1", "--seed", "5", "--script", "-"],
                            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def ask(*lines):  # sends lines, reads the one JSON line the last of them prints
        game.stdin.write("".join(line + "\n" for line in lines))
        game.stdin.flush()
        line = game.stdout.readline()
        if not line:
            sys.exit(f"bonus_player: the program ended (code {game.wait()})")
        return json.loads(line)

    try:
        state = ask("wait-input", "dump state")
        while state["tip"]:
            state = ask("click %d %d" % tuple(state["tip"]), "wait-input", "dump state")
        field = ask("dump field")
        hook = field["cells"].index([9, 0])
        ask("cell %d %d" % divmod(hook, 15), "dump state")  # one stone bursts the whole field
        # The bonus level's tip, then its splash.
        for _ in range(100):
            state = ask("ticks 20", "dump state")
            if state["state"] == "GS_ShootStart" and state["tip"]:
                break
        else:
            sys.exit(f"bonus_player: no bonus level after the won level: {state}")
        ask("click %d %d" % tuple(state["tip"]), "ticks 40", "click 400 300", "dump state")
        history, shots = [], 0
        for _ in range(200):
            targets = ask("ticks 40", "dump targets")
            if not targets["round"]:
                break
            score = ask("dump state")["score"]
            history.append((targets["godcows"], targets["insects"], score))
            bugs = [c for c in targets["creatures"]
                    if c["kind"] != "godcow" and 200 < c["x"] < 600]
            if bugs and targets["insects"] > 0:
                aim = max(bugs, key=lambda c: c["x"])["aim"]
                ask("move %d %d" % tuple(aim), "click %d %d" % tuple(aim), "dump state")
                shots += 1
        state = ask("ticks 5", "dump state")
        hits = BUGS - min(h[1] for h in history)
        cows = GODCOWS - min(h[0] for h in history)
        print(f"bonus_player: {shots} shots, {hits} bugs hit, {cows} godcows passed, "
              f"then {state['state']}")
        if hits < BUGS:
            sys.exit(f"bonus_player: only {hits} of {BUGS} bugs hit: {history}")
        if cows < 1:
            sys.exit(f"bonus_player: no godcow flew past: {history}")
        if not any(b[0] < a[0] and b[2] - a[2] >= 300 for a, b in zip(history, history[1:])):
            sys.exit(f"bonus_player: a godcow passed without its bonus: {history}")
        if state["state"] == "GS_ShootGame":
            sys.exit(f"bonus_player: the round did not end: {state}")
    finally:
        game.stdin.close()
        game.wait(timeout=60)
        shutil.rmtree(work, ignore_errors=True)


main()
