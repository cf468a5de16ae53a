#!/usr/bin/env python3
"""Plays episode 1 of the real program headless from its first level to the map and the
magpie, as a player would, through the driver's standard input: wins every level (reading
the field and picking moves), goes through the statistics screen after each (the last after the stage screen), visits the
store once to buy a bottle level and the top hat (then worn by the bird in play), watches
the animated map and takes the magpie's "next stage". At the end the player's record in
the users file must hold the coins, the bottle, the hat, the medals earned and episode 2.

usage: episode_walk.py VELLOMIR DATA_DIR [SHOTS_DIR]
With SHOTS_DIR the program runs in a window (under Xvfb, in real time) and writes a screenshot
of every screen on the way there."""
import os
import shutil
import sys
import tempfile

import game_driver
from game_driver import users_record

GAME, DATA = sys.argv[1], sys.argv[2]
SHOTS = sys.argv[3] if len(sys.argv) > 3 else None

# Centres of the buttons and goods.
STATS_NEXT, STATS_STORE = (564, 509), (280, 520)
STORE_APPLY, STORE_HAT, STORE_BOTTLE0_BUY = (725, 576), (244, 127), (57, 459)
MAP_OK, SOROKA_NEXT = (695, 532), (685, 572)
HAT, BOTTLE = 1, 0
COLOURS = range(0, 8)


class Driver(game_driver.Driver):
    def __init__(self, user):
        self.shots = {}
        mode = ["--no-sound"] if SHOTS else ["--headless"]
        super().__init__("episode_walk", [GAME, *mode, "--data", DATA, "--user-dir", user,
                                          "--level", "1-1", "--seed", "5"],
                         send_hook=self.shot_line)

    def shot_line(self, line):
        """"# shot NAME" becomes a numbered screenshot, or nothing without SHOTS."""
        if not line.startswith("# shot "):
            return line
        if not SHOTS:
            return None
        name = line[len("# shot "):]
        self.shots[name] = self.shots.get(name, 0) + 1
        return f"screenshot {os.path.join(SHOTS, name)}_{self.shots[name]}.png"

    def look(self, *before):
        """Sends the lines, then asks for the progress dump and the state."""
        self.send(*before, "dump progress", "dump state")
        text, state = self.read_json()
        progress = {}
        for line in text:
            if line.startswith("=="):
                continue
            key, _, rest = line.partition(" ")
            progress[key] = rest.split()
        return progress, state

    def field(self):
        self.send("dump field")
        return self.read_json()[1]


def group(cells, r, c, rows, kind):
    seen, stack = set(), [(r, c)]
    while stack:
        a, b = stack.pop()
        if (a, b) in seen or not (0 <= a < rows and 0 <= b < 15):
            continue
        if (a, b) != (r, c) and cells[a * 15 + b][0] != kind:
            continue
        seen.add((a, b))
        stack += [(a + 1, b), (a - 1, b), (a, b + 1), (a, b - 1)]
    return len(seen)


def choose(field):
    rows, cells, gun = field["rows"], field["cells"], field["gun"]["current"][0]
    options = []
    for r in range(rows):
        for c in range(15):
            kind = cells[r * 15 + c][0]
            if kind == 9:
                options.append((group(cells, r, c, rows, gun) * 10 - c, (r, c)))
            elif kind in COLOURS and kind != gun:
                options.append((group(cells, r, c, rows, gun) * 10 - 5 - c, (r, c)))
    return max(options)[1] if options else None


def main():
    work = tempfile.mkdtemp()
    user = os.path.join(work, "user")
    d = Driver(user)
    stats_seen, store_visits, medals_seen = 0, 0, set()
    map_seen = soroka_seen = hat_on_bird = False
    moves, looks = 0, 0
    try:
        progress, state = d.look("ticks 1")
        while looks < 20000:
            looks += 1
            if state["episode"] == 2 and state["state"] in ("GS_Selecting", "GS_LevelStart"):
                break
            if state["state"] == "GS_StatsScreen" and not any(
                    k in progress for k in ("stats", "store")):
                # The stage screen of the episode's end: a click anywhere goes on.
                d.send("ticks 60", "# shot stage")
                d.click((400, 300))
                progress, state = d.look("ticks 20")
                continue
            if state["tip"] is not None and "soroka" not in progress:
                if state["tip"]:
                    d.click(state["tip"])
                else:
                    d.send("ticks 40")
                progress, state = d.look("ticks 10")
                continue
            if state["state"] == "GS_Selecting" and not any(
                    k in progress for k in ("stats", "store", "map", "soroka")):
                if store_visits and progress["bird"][0] == str(HAT) and not hat_on_bird:
                    hat_on_bird = True
                    d.send("# shot hat_in_play")
                move = choose(d.field())
                if move is None:
                    progress, state = d.look("ticks 20")
                    continue
                moves += 1
                progress, state = d.look(f"cell {move[0]} {move[1]}", "ticks 60")
            elif "stats" in progress:
                if progress["stats"][1] != "1":
                    progress, state = d.look("ticks 10")
                    continue
                stats_seen += 1
                medals_seen.update(int(m) for m in progress["stats"][3:])
                d.send("ticks 160", "# shot stats")  # the time bonus counts, the medals land
                coins = int(progress["money"][0])
                d.click(STATS_STORE if store_visits == 0 and coins >= 18 else STATS_NEXT)
                progress, state = d.look("ticks 40")
            elif "store" in progress:
                store_visits += 1
                d.send("ticks 10")
                d.click(STORE_BOTTLE0_BUY)
                d.send("ticks 30")
                d.click(STORE_HAT)
                d.send("move 620 330", "ticks 30", "# shot store")
                progress, state = d.look()
                visit = progress.get("store", [])
                if visit[3] != str(HAT) or visit[7 + BOTTLE] != "1":
                    sys.exit(f"episode_walk: the store visit did not buy: {visit}")
                d.click(STORE_APPLY)
                progress, state = d.look("ticks 20")
            elif "map" in progress:
                map_seen = True
                if progress["map"][1] != "1":
                    sys.exit(f"episode_walk: the map after the episode is not animated: {progress}")
                d.send("ticks 60", "# shot map_travel")
                progress, state = d.look("ticks 170", "# shot map_arrived")
                steps = progress["map"][progress["map"].index("steps") + 1:]
                if "4" not in steps:
                    sys.exit(f"episode_walk: the marker did not arrive: {steps}")
                d.click(MAP_OK)
                progress, state = d.look("ticks 20")
            elif "soroka" in progress:
                if progress["soroka"][1] != "1":
                    progress, state = d.look("ticks 5")
                    continue
                soroka_seen = True
                d.send("ticks 20", "# shot soroka")
                d.click(SOROKA_NEXT)
                progress, state = d.look("ticks 30")
            else:
                if state["state"] in ("GS_Gameover", "GS_Gamelostlife", "GS_Gamewin"):
                    sys.exit(f"episode_walk: the game ended in {state}")
                progress, state = d.look("ticks 20")
        else:
            sys.exit(f"episode_walk: the walk did not reach episode 2: {state} {progress}")
        coins = int(progress["money"][0])
        d.finish()

        record = users_record(user)
        problems = []
        # One after each of the eight levels (the last after the stage screen), and once more
        # when the store closes.
        if stats_seen != 9:
            problems.append(f"statistics screens seen: {stats_seen}, expected 9")
        if store_visits != 1:
            problems.append(f"store visits: {store_visits}")
        if not hat_on_bird:
            problems.append("the hat was not on the bird in play")
        if not map_seen or not soroka_seen:
            problems.append("the map or the magpie was not seen")
        if record.get("LastEpisode") != "2":
            problems.append(f"LastEpisode {record.get('LastEpisode')}")
        wear = record.get("UserWear", "").split()
        if not wear or wear[0] != str(HAT):
            problems.append(f"UserWear {wear}")
        bonus = record.get("BonusStatus", "").split()
        if len(bonus) < 2 or bonus[1 + BOTTLE] != "1":
            problems.append(f"BonusStatus {bonus}")
        medals = [int(m) for m in record.get("UserMedals", "").split()]
        if not medals_seen or any(medals[m] != 1 for m in medals_seen):
            problems.append(f"medals awarded {sorted(medals_seen)}, stored {medals}")
        if int(record.get("Money", "-1")) != coins:
            problems.append(f"Money {record.get('Money')}, the game held {coins}")
        if problems:
            sys.exit("episode_walk: " + "; ".join(problems))
        print(f"episode_walk: episode 1 won in {moves} moves; {stats_seen} statistics screens, "
              f"medals {sorted(medals_seen)}; the store sold bottle {BOTTLE} and the hat, worn in "
              f"play; map and magpie seen; the users file holds {coins} coins and episode 2")
    finally:
        d.kill_if_running()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
