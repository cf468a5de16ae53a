#!/usr/bin/env python3
"""Plays a bonus level of the real program headless, as a player would: a levels file whose
first level is won with one move and enables the bonus level; the tip and the splash are
clicked away; then every 40 ticks the "targets" dump is read and the gun fires at the bug
nearest the bird (a click at creature y - 3 puts the shot on its line). The whole timed
script is replayed from the start with each new shot (the program is deterministic for a
given seed). Checks: shots hit (insect counter and score), a godcow flies past (its counter
and its 300 points), and once the insects are all shot the round ends and the game goes on.

usage: bonus_player.py VELLOMIR DATA_DIR"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

GAME, DATA = sys.argv[1], sys.argv[2]
OPENING = ["560 click 400 365", "620 click 400 365",   # the level's start tips
           "700 move 102 97", "710 click 102 97",      # the hook of row 0: the field bursts
           "960 click 400 377",                        # the bonus level's tip: continue
           "1010 click 400 300"]                       # the splash ends on a click
FIRST_SHOT, SHOT_EVERY = 1150, 40


def levels_file(work):
    text = open(os.path.join(DATA, "vm_levels.ini")).read()
    first = ("[level1-1]\ncolors=1\nstartcolmax=2\nstartcolmin=2\ntiplines=0\n"
             "bonuslvlenabled=1\nbonuslvlspawn=25\nbonuslvlgodcow=3\nbonuslvlmoster=10\n"
             "bonuslvlparts=0 40 30 20 10\nbonuslvlsin=0 1 1 1 0\n")
    user = os.path.join(work, "user")
    shutil.rmtree(user, ignore_errors=True)
    os.makedirs(user)
    with open(os.path.join(user, "vm_levels.ini"), "w") as f:
        f.write(text.replace("[level1-1]\n", first, 1))
    return user


def run(work, lines, end):
    user = levels_file(work)
    script = os.path.join(work, "script.txt")
    with open(script, "w") as f:
        f.write("\n".join(lines + [f"{end} dump targets", f"{end} dump score",
                                   f"{end} dump field"]) + "\n")
    out = subprocess.run([GAME, "--headless", "--data", DATA, "--user-dir", user, "--level", "1-1",
                          "--seed", "5", "--script", script, "--quit-at", str(end + 2)],
                         capture_output=True, text=True, timeout=120)
    if out.returncode != 0:
        sys.exit(f"bonus_player: the program failed ({out.returncode}): {out.stderr}")
    return out.stdout


def parse(out):
    targets = out.split("== dump targets")[-1].split("== dump")[0]
    head = re.search(r"countdown (-?\d+) godcows (-?\d+) insects (-?\d+)", targets)
    creatures = [(m[0], int(m[1]), int(m[2])) for m in
                 re.findall(r"creature (\w+) x (-?\d+) y (-?\d+)", targets)]
    score = int(re.search(r"score (\d+)", out.split("== dump score")[-1]).group(1))
    state = re.search(r"state (\w+)", out.split("== dump field")[-1]).group(1)
    counters = (int(head[2]), int(head[3])) if head else None
    return counters, creatures, score, state


def main():
    work = tempfile.mkdtemp(prefix="vm_bonus_")
    try:
        shots, t = [], FIRST_SHOT
        counters, _, score0, state = parse(run(work, OPENING, t))
        if state != "GS_ShootGame" or counters != (3, 10):
            sys.exit(f"bonus_player: no bonus level at tick {t}: {state} {counters}")
        history = [(t, counters, score0)]
        while t < 6000:
            counters, creatures, score, state = parse(run(work, OPENING + shots, t))
            if counters is None:
                break
            history.append((t, counters, score))
            bugs = [c for c in creatures if c[0] != "godcow" and 200 < c[1] < 600]
            if bugs and counters[1] > 0:
                _, _, y = max(bugs, key=lambda c: c[1])
                shots += [f"{t + 1} move 700 {y - 3}", f"{t + 1} click 700 {y - 3}"]
            t += SHOT_EVERY
        hits = 10 - min(h[1][1] for h in history)
        cows = 3 - min(h[1][0] for h in history)
        print(f"bonus_player: {len(shots) // 2} shots, {hits} bugs hit, {cows} godcows passed, "
              f"round over at tick {t}, state {state}")
        if hits < 10:
            sys.exit(f"bonus_player: only {hits} of 10 bugs hit: {history}")
        if cows < 1:
            sys.exit(f"bonus_player: no godcow flew past: {history}")
        # A godcow's passing is worth 300 points on its own: find a dump step with it.
        if not any(b[1][0] < a[1][0] and b[2] - a[2] >= 300 for a, b in zip(history, history[1:])):
            sys.exit(f"bonus_player: a godcow passed without its bonus: {history}")
        if counters is not None or state == "GS_ShootGame":
            sys.exit(f"bonus_player: the round did not end: {state} {history[-1]}")
    finally:
        shutil.rmtree(work, ignore_errors=True)


main()
