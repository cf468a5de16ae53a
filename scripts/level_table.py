#!/usr/bin/env python3
"""Plays every level of the levels file with the bot over many seeds, one bot process per
game and several at a time, and writes the table of docs/levels.md.

usage: scripts/level_table.py VELLOMIR DATA_DIR [--games 20] [--jobs 6] [--seed 1] [--out docs/levels.md]"""
import argparse
import collections
import concurrent.futures
import configparser
import json
import statistics
import subprocess
import sys


def play(game, data, level, seed, games):
    run = subprocess.run([game, "--bot", "--data", data, "--level", level, "--seed", str(seed),
                          "--games", str(games)], capture_output=True, text=True)
    # Exit 1: some game hit the bot's tick limit; it counts as lost and is named below.
    if run.returncode not in (0, 1):
        sys.exit(f"level_table: the bot failed on level {level} ({run.returncode}): {run.stderr}")
    return [json.loads(line) for line in run.stdout.splitlines() if line.startswith("{")]


def describe(section):
    """What the level asks of the player, in a few words."""
    parts = [f"{section.get('colors', '2')} colours", f"{section.get('startcolmax', '2')} columns"]
    if int(section.get("blackobjects", "0")):
        parts.append(f"{section['blackobjects']} black")
    if int(section.get("timertoshift", "0")):
        parts.append(f"clock {section['timertoshift']} s")
    if int(section.get("timer", "0")):
        parts.append(f"timer {section['timer']} s")
    for key, name in (("intellishift", "clever ropes"), ("icemax", "ice"), ("basketsmax", "baskets"),
                      ("blockermax", "webs")):
        if int(section.get(key, "0")):
            parts.append(name if key == "intellishift" else f"{section[key]} {name}")
    if int(section.get("bonuslvlenabled", "0")):
        parts.append("bonus level")
    return ", ".join(parts)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("game")
    p.add_argument("data")
    p.add_argument("--games", type=int, default=20)
    p.add_argument("--jobs", type=int, default=6)
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--out", default="docs/levels.md")
    a = p.parse_args()
    levels = configparser.ConfigParser(strict=False, interpolation=None)
    levels.read(f"{a.data}/vm_levels.ini")
    episodes = int(levels["GameGlobal"]["episodemax"])
    names = [f"{e}-{l}" for e in range(1, episodes + 1) for l in range(1, int(levels[f"episode{e}"]["levelmax"]) + 1)]
    # One process a game: every game starts from a fresh program, as a player's would.
    runs = [(n, a.seed + g) for n in names for g in range(a.games)]
    with concurrent.futures.ThreadPoolExecutor(a.jobs) as pool:
        results = list(pool.map(lambda r: play(a.game, a.data, r[0], r[1], 1), runs))
    games = collections.defaultdict(list)
    for episode in results:
        for g in episode:
            games[g["level"]].append(g)
    lines = [
        "# Levels as the bot plays them",
        "",
        f"Every level played by the bot (`vellomir --bot`, a fixed strategy on the field model that",
        f"never reads the bag's future) over {a.games} seeds ({a.seed} to {a.seed + a.games - 1}). A game",
        "starts the level with three lives and ends when the level is won or the last life is lost.",
        "Made by `scripts/level_table.py build/vellomir build/gamedata`.",
        "",
        "Won: games won; first try: games won without losing a life. Moves and score are medians",
        "over the won games; lives lost is the mean over all games.",
        "",
        "| Level | Won | First try | Median moves | Median score | Lives lost | Rows | What it asks |",
        "|---|---|---|---|---|---|---|---|",
    ]
    problems = []
    for e in range(1, episodes + 1):
        rows = levels[f"episode{e}"].get("rows", "5")
        for l in range(1, int(levels[f"episode{e}"]["levelmax"]) + 1):
            name = f"{e}-{l}"
            played = games[name]
            won = [g for g in played if g["won"]]
            first = [g for g in won if g["livesLost"] == 0]
            rate = 100 * len(won) / max(1, len(played))
            moves = statistics.median(g["moves"] for g in won) if won else 0
            score = statistics.median(g["score"] for g in won) if won else 0
            lost = statistics.mean(g["livesLost"] for g in played) if played else 0
            lines.append(f"| {name} | {rate:.0f} % | {100 * len(first) / max(1, len(played)):.0f} % | "
                         f"{moves:g} | {score:g} | {lost:.2f} | {rows} | {describe(levels[f'level{name}'])} |")
            if rate < 60 or (e == 1 and l <= 3 and rate < 95):
                problems.append(f"{name} {rate:.0f} %")
    open(a.out, "w").write("\n".join(lines) + "\n")
    stuck = [f"{g['level']} seed {g['seed']} ({g.get('state')})" for v in games.values() for g in v if g.get("timedOut")]
    if stuck:
        print("level_table: games that never ended: " + ", ".join(stuck))
    total = sum(len(v) for v in games.values())
    print(f"level_table: {total} games, {sum(g['won'] for v in games.values() for g in v)} won; "
          f"below the bar: {', '.join(problems) or 'none'}")


if __name__ == "__main__":
    main()
