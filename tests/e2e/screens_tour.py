#!/usr/bin/env python3
"""A short tour of the main screens through the driver's standard input, as a new player
makes it: logos (clicked away), title, the first name, main menu, players, top ten, options,
the new-game options, the comic, help, the level's first tip and a move. Each step waits on
the screen the game reports, not on the clock, and takes a screenshot there.

usage: screens_tour.py VELLOMIR DATA_DIR USER_DIR SHOTS_DIR STDERR_FILE [PROGRAM OPTIONS...]
Prints the number of screenshots taken."""
import os
import sys

import game_driver

GAME, DATA, USER, SHOTS, ERR = sys.argv[1:6]
OPTIONS = sys.argv[6:]


class Tour(game_driver.Driver):
    def __init__(self, err):
        super().__init__("screens_tour", [GAME, *OPTIONS, "--data", DATA, "--user-dir", USER,
                                          "--seed", "5"], stderr=err)
        self.shots = 0

    def state(self):
        return self.ask("dump state")

    def until(self, screen, *step, tries=200):
        """Repeats the step lines (and a few ticks) until the game is on the screen."""
        for _ in range(tries):
            s = self.state()
            if s["screen"] == screen:
                return s
            self.send(*step, "ticks 5")
        sys.exit(f"screens_tour: never reached {screen}: {self.state()}")

    def shot(self, name, settle=15):
        """Lets the screen's fades end, then a screenshot."""
        self.shots += 1
        self.send(f"ticks {settle}", f"screenshot {os.path.join(SHOTS, f'{self.shots:02d}_{name}.png')}")


def main():
    with open(ERR, "w") as err:
        t = Tour(err)
        try:
            t.until("DS_Logo_First")
            t.shot("logo", 20)
            t.until("DS_Title", "click 400 300", "ticks 5")
            t.shot("title", 50)
            t.until("DS_Profile", "click 400 574", "ticks 10")
            t.shot("name")
            t.send("text Ann", "key enter")
            t.until("DS_Menu")
            t.shot("menu")
            t.until("DS_Profile", "click 150 60", "ticks 10")
            t.shot("players")
            t.click((480, 502))  # OK
            t.until("DS_Menu")
            t.send("ticks 20")
            t.click((296, 386))
            t.shot("topten", 40)
            t.click((560, 500))  # done; the main menu comes back in
            t.send("ticks 50")
            t.click((165, 466))
            t.shot("options", 50)
            t.click((620, 450))  # cancel
            t.send("ticks 20")
            t.until("DS_Advanced", "click 518 361", "ticks 10")
            t.shot("newgame")
            t.until("DS_Comix", "click 400 401", "ticks 10")
            t.shot("comic")
            t.until("DS_Help", "click 696 559", "ticks 15")
            t.shot("help")
            t.until("DS_Game", "click 656 473", "ticks 10")
            t.shot("tip", 40)
            for _ in range(10):  # the first tips, then the player's turn
                s = t.ask("ticks 20", "dump state")
                if s["tip"] is None and s["state"] == "GS_Selecting":
                    break
                if s["tip"]:
                    t.click(s["tip"])
            t.send("cell 0 3")
            t.shot("move", 25)
            code = t.finish()
        finally:
            t.kill_if_running()
    if code != 0:
        sys.exit(f"screens_tour: the program ended with {code}")
    print(t.shots)


if __name__ == "__main__":
    main()
