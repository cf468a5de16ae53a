#!/usr/bin/env python3
"""The end of the whole game, headless: the bot wins the last level of the last episode (a few
seeds are tried: the first that wins), the program is started again to continue from there,
and the driver's standard input goes on as a player would: the statistics screen (whose
button no longer promises a next level), the two win screens, each taking one click once
shown, then the top ten with the player's score. The saved game is gone at the end, and the
next Play starts a new game.

usage: game_win.py VELLOMIR DATA_DIR [SHOTS_DIR]"""
import configparser
import json
import os
import shutil
import sys
import tempfile

import game_driver
from game_driver import users_record

GAME, DATA = sys.argv[1], sys.argv[2]
SHOTS = sys.argv[3] if len(sys.argv) > 3 else None
STATS_NEXT = (564, 509)
SEEDS = (4, 2, 9, 10, 5, 6, 8, 1)


def fail(message):
    sys.exit(f"game_win: {message}")


def last_level():
    levels = configparser.ConfigParser(strict=False, interpolation=None)
    levels.read(os.path.join(DATA, "vm_levels.ini"))
    episode = int(levels["GameGlobal"]["episodemax"])
    return episode, int(levels[f"episode{episode}"]["levelmax"])


class Driver(game_driver.Driver):
    def __init__(self, user):
        super().__init__("game_win", [GAME, "--headless", "--data", DATA, "--user-dir", user,
                                      "--continue"])

    def look(self, *before):
        """The state, and the end screen's picture and state when one is up."""
        self.send(*before, "dump endscreen text", "dump progress text", "dump state")
        text, state = self.read_json()
        end = next((l.split()[1:] for l in text if l.startswith("endscreen ")), None)
        stats = next((l.split()[1:] for l in text if l.startswith("stats ")), None)
        return state, end, stats

    def shot(self, name):
        if SHOTS:
            self.send(f"screenshot {os.path.join(SHOTS, name)}.png")

    def until(self, what, test, limit=3000):
        for _ in range(limit // 10):
            state, end, stats = self.look("ticks 10")
            if test(state, end, stats):
                return state, end, stats
        fail(f"no {what}: {state} {end} {stats}")

    def finish(self):
        if super().finish() != 0:
            fail(f"the program failed: {self.proc.stderr.read()}")


def main():
    episode, level = last_level()
    work = tempfile.mkdtemp()
    try:
        user = os.path.join(work, "user")
        won = None
        for seed in SEEDS:
            shutil.rmtree(user, ignore_errors=True)
            out = game_driver.run(
                [GAME, "--headless", "--data", DATA, "--user-dir", user, "--bot",
                 "--level", f"{episode}-{level}", "--seed", str(seed), "--games", "1"],
                timeout=300)
            games = [json.loads(l) for l in out.stdout.splitlines() if l.startswith("{")]
            if out.returncode == 0 and games and games[-1]["won"]:
                won = games[-1]
                break
        if not won:
            fail(f"the bot won {episode}-{level} with none of the seeds {SEEDS}")
        record = users_record(user)
        if (record.get("LastEpisode"), record.get("LastLevel"), record.get("GameSession")) != (
                str(episode), str(level), "1"):
            fail(f"the won level was not kept for continuing: {record}")

        d = Driver(user)
        state, end, stats = d.until("statistics screen", lambda s, e, st: st is not None and st[1:2] == ["1"])
        if state["state"] != "GS_StatsScreen":
            fail(f"continuing did not come back to the statistics: {state}")
        d.send("ticks 160")
        d.shot("stats")
        score = d.look()[0]["score"]
        d.click(STATS_NEXT)
        for picture in ("scr_win_g", "scr_win_g_2"):
            state, end, _ = d.until(f"{picture} waiting for its click",
                                    lambda s, e, st: e is not None and e[0] == picture
                                    and e[1] == "shown")
            if state["state"] != "GS_Gamewin" or state["screen"] != "DS_Game":
                fail(f"{picture} is up in {state}")
            d.send("ticks 30")
            d.shot(picture)
            d.click((400, 300))
        state, _, _ = d.until("top ten", lambda s, e, st: s["screen"] == "DS_Top10")
        d.send("ticks 60")
        d.shot("top10")
        d.finish()

        record = users_record(user)
        if record.get("GameSession") != "0":
            fail(f"the won game can still be continued: {record}")
        main_ini = configparser.ConfigParser(strict=False, interpolation=None)
        main_ini.read(os.path.join(user, "vm_game.ini"), encoding="latin-1")
        top = {k: v for section in main_ini.sections() if section.lower().startswith("top")
               for k, v in main_ini[section].items()}
        if str(score) not in top.values():
            fail(f"the score {score} is not in the top ten: {top}")
        print(f"game_win: {episode}-{level} won by the bot (seed {won['seed']}), "
              f"statistics, both win screens and the top ten with {score} points")
    finally:
        shutil.rmtree(work, ignore_errors=True)


main()
