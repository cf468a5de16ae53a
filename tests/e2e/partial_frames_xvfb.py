#!/usr/bin/env python3
"""Partial frames against full frames on the level screen in a real window: the moves of a
few bursts are found headless, then played in a window under a virtual X server with
software GL while the program compares every partial frame with a full redraw of the same
frame (the level's particles and the bursts' effects included).

usage: partial_frames_xvfb.py VELLOMIR DATA_DIR"""
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
GAME, DATA = sys.argv[1], sys.argv[2]


def player(mode):
    """The game player's helpers, set up for a mode, without running its own search."""
    source = open(os.path.join(HERE, "game_player.py")).read().rsplit("\nmain()", 1)[0]
    scope = {"__name__": "game_player"}
    saved = sys.argv
    sys.argv = ["game_player.py", GAME, DATA, mode, "2-1"]
    try:
        exec(compile(source, "game_player.py", "exec"), scope)
    finally:
        sys.argv = saved
    return scope


def find_moves(mode, work, enough):
    """Moves the way the game player picks them until `enough(state, moves)` holds."""
    gp = player(mode)
    moves, end = [], gp["FIRST_MOVE"]
    for _ in range(120):
        state, rows, gun, _ = gp["parse"](gp["play"](moves, end, work))
        if enough(state, moves):
            return gp, moves, end
        if state != "GS_Selecting":
            end += 40
            continue
        r, c = gp["choose"](rows, gun)
        moves.append((end, r, c))
        end += gp["MOVE_TICKS"]
    sys.exit(f"partial_frames: {mode}: no end after {len(moves)} moves ({state})")


def run_window(gp, moves, end, work, name, extra=0):
    """Plays the moves in a window; the field is dumped at `end`, the run goes on `extra` ticks."""
    lines = [f"{t} click 400 365" for t in gp["TIP_CLICKS"]]
    for t, r, c in moves:
        x, y = gp["cell_x"](c), gp["cell_y"](r)
        lines += [f"{t} move {x} {y}", f"{t + 10} click {x} {y}"]
    lines.append(f"{end} dump field")
    script = os.path.join(work, f"{name}.txt")
    with open(script, "w") as f:
        f.write("\n".join(lines) + "\n")
    env = dict(os.environ, VM_VERIFY_PARTIAL_FRAMES="1", LIBGL_ALWAYS_SOFTWARE="1")
    run = subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 1024x768x24", GAME, "--data", DATA,
                          "--user-dir", os.path.join(work, f"user-{name}"), "--level", "2-1",
                          "--seed", "5", "--script", script, "--quit-at", str(end + extra + 5)],
                         capture_output=True, text=True, timeout=240, env=env)
    if run.returncode != 0:
        sys.exit(f"partial_frames: {name}: the program failed ({run.returncode}): {run.stderr}")
    summary = [l for l in run.stderr.splitlines() if l.startswith("partial frames verified")]
    if not summary:
        sys.exit(f"partial_frames: {name}: no verification summary\n{run.stderr}")
    verified = int(summary[-1].split(":")[1].split(",")[0])
    differing = int(summary[-1].rsplit(":", 1)[1])
    if differing:
        sys.exit(f"partial_frames: {name}: {differing} partial frames differ from full ones\n{run.stderr}")
    if verified < 50:
        sys.exit(f"partial_frames: {name}: only {verified} partial frames were drawn")
    state = run.stdout.split("== dump field")[-1].splitlines()[1].split()[1]
    return verified, state


def main():
    work = tempfile.mkdtemp()
    # A few moves that burst what they can, looked at while the bursts play.
    gp, moves, end = find_moves("win", work, lambda state, m: len(m) >= 3)
    verified, _ = run_window(gp, moves, end + 60, work, "bursts")
    print(f"partial_frames: bursts: {verified} partial frames equal to full ones")


main()
