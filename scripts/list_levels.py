#!/usr/bin/env python3
"""Prints every level of a levels file as EPISODE-LEVEL, one a line, in playing order.

usage: scripts/list_levels.py LEVELS_INI"""
import configparser
import sys


def levels(path):
    ini = configparser.ConfigParser(strict=False, interpolation=None)
    ini.read(path)
    return [f"{e}-{l}" for e in range(1, int(ini["GameGlobal"]["episodemax"]) + 1)
            for l in range(1, int(ini[f"episode{e}"]["levelmax"]) + 1)]


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip())
    print("\n".join(levels(sys.argv[1])))
