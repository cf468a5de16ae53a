#!/usr/bin/env python3
"""Partial frames against full frames on the level screen in a real window: the moves of a
few bursts are found headless, then played in a window under a virtual X server with
software GL while the program compares every partial frame with a full redraw of the same
frame (the level's particles and the bursts' effects included), and the window itself, read
back from the X server after each partial present, with that full redraw. A second run plays
in the window through the interactive script until a stone reaches the end, so that the
life-lost slide is drawn and checked too.

usage: partial_frames_xvfb.py VELLOMIR DATA_DIR [RENDERER [--bursts-only|--life-only]]
RENDERER is opengl (the default) or software; --bursts-only leaves out the life-lost run,
--life-only the bursts."""
import os
import sys
import tempfile

import game_driver
import game_player as gp

HERE = os.path.dirname(os.path.abspath(__file__))
GAME, DATA = sys.argv[1], sys.argv[2]
RENDERER = sys.argv[3] if len(sys.argv) > 3 else "opengl"


def find_moves(work, count):
    """`count` moves the way the game player picks them to win, played headless in one
    process; the moves and the tick after the last one."""
    session = gp.Session(GAME, DATA, os.path.join(work, "user-search"), ["--level", "2-1", "--seed", "5"],
                         name="partial_frames")
    moves, end = [], gp.FIRST_MOVE
    for _ in range(120):
        state, rows, gun, _ = gp.parse(session.look(end))
        if len(moves) >= count:
            session.end(end + 5)
            return moves, end
        if state != "GS_Selecting":
            end += 40
            continue
        r, c = gp.choose(rows, gun, "win")
        moves.append((end, r, c))
        session.move(end, r, c)
        end += gp.MOVE_TICKS
    sys.exit(f"partial_frames: no end after {len(moves)} moves ({state})")


def run_window(moves, end, work, name, extra=0):
    """Plays the moves in a window; the field is dumped at `end`, the run goes on `extra` ticks."""
    lines = gp.opening_lines()
    for t, r, c in moves:
        lines += gp.move_lines(t, r, c)
    lines.append(f"{end} dump field")
    script = os.path.join(work, f"{name}.txt")
    with open(script, "w") as f:
        f.write("\n".join(lines) + "\n")
    env = dict(os.environ, VM_VERIFY_PARTIAL_FRAMES="1", LIBGL_ALWAYS_SOFTWARE="1")
    run = game_driver.run(["xvfb-run", "-a", "-s", "-screen 0 1024x768x24", GAME, "--data", DATA,
                          "--user-dir", os.path.join(work, f"user-{name}"), "--level", "2-1",
                          "--seed", "5", "--script", script, "--quit-at", str(end + extra + 5),
                          "--renderer", RENDERER],
                          timeout=240, env=env)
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
    check_windows(name, run.stderr)
    state = run.stdout.split("== dump field")[-1].splitlines()[1].split()[1]
    return verified, state


def check_windows(name, stderr):
    """The window read back after partial presents equals the full frames."""
    summary = [l for l in stderr.splitlines() if l.startswith("windows after partial frames")]
    if not summary:
        sys.exit(f"partial_frames: {name}: no window comparison summary\n{stderr}")
    compared = int(summary[-1].split(":")[1].split(",")[0])
    differing = int(summary[-1].rsplit(":", 1)[1])
    if differing:
        sys.exit(f"partial_frames: {name}: {differing} windows differ from full frames\n{stderr}")
    if compared < 50:
        sys.exit(f"partial_frames: {name}: only {compared} windows were compared\n{stderr}")
    return compared


HOOK, EMPTY = 9, 11


def lose_move(field, gun):
    """The free hook where the gun's stone makes the smallest group, furthest right."""
    cells, rows = field["cells"], field["rows"]

    def group(r, c):
        seen, stack = set(), [(r, c)]
        while stack:
            a, b = stack.pop()
            if (a, b) in seen or not (0 <= a < rows and 0 <= b < 15):
                continue
            if (a, b) != (r, c) and cells[a * 15 + b][0] != gun:
                continue
            seen.add((a, b))
            stack += [(a + 1, b), (a - 1, b), (a, b + 1), (a, b - 1)]
        return len(seen)

    options = [(group(r, c) * 10 - c, r, c) for r in range(rows) for c in range(15)
               if cells[r * 15 + c][0] == HOOK]
    return min(options)[1:] if options else None


def run_life_lost(work):
    """Places stones where nothing bursts until a life is lost, then watches the slide."""
    env = dict(os.environ, VM_VERIFY_PARTIAL_FRAMES="1", LIBGL_ALWAYS_SOFTWARE="1")
    game = game_driver.Driver(
        "partial_frames: life",
        ["xvfb-run", "-a", "-s", "-screen 0 1024x768x24", GAME, "--data", DATA,
         "--user-dir", os.path.join(work, "user-life"), "--level", "2-1", "--seed", "5",
         "--renderer", RENDERER], env=env)
    ask = game.ask  # sends lines, reads the one JSON line the last of them prints

    seen = []
    try:
        state = ask("wait-input", "dump state")
        while state["tip"]:
            state = ask("click %d %d" % tuple(state["tip"]), "wait-input", "dump state")
        lost = False
        for _ in range(80):
            # A tip may come up between moves (the game's hints wait for real time): it is
            # closed as a player would.
            state = ask("wait-input", "dump state")
            while state["tip"]:
                state = ask("click %d %d" % tuple(state["tip"]), "wait-input", "dump state")
            field = ask("dump field")
            move = lose_move(field, field["gun"]["current"][0])
            if move is None:
                sys.exit(f"partial_frames: life: no free hook\n{field}")
            ask("cell %d %d" % move, "ticks 30", "dump state")
            # The move plays out; a stone at the end starts the life-lost slide.
            for _ in range(40):
                state = ask("ticks 10", "dump state")
                seen.append(state["state"])
                lost = state["state"] == "GS_Gamelostlife"
                if lost or state["state"] == "GS_Selecting":
                    break
            if lost:
                break
        else:
            sys.exit(f"partial_frames: life: no life lost after 80 moves: {seen[-10:]}")
        # The slide and what follows it.
        for _ in range(12):
            state = ask("ticks 20", "dump state")
            seen.append(state["state"])
        game.send("quit")
        _, stderr = game.proc.communicate(timeout=120)
    finally:
        game.kill_if_running()
    if "GS_Gamelostlife" not in seen:
        sys.exit(f"partial_frames: life: the life-lost slide was not seen: {seen}")
    summary = [l for l in stderr.splitlines() if l.startswith("partial frames verified")]
    if not summary:
        sys.exit(f"partial_frames: life: no verification summary\n{stderr}")
    verified = int(summary[-1].split(":")[1].split(",")[0])
    differing = int(summary[-1].rsplit(":", 1)[1])
    if differing:
        sys.exit(f"partial_frames: life: {differing} partial frames differ from full ones\n{stderr}")
    return verified, check_windows("life", stderr)


def main():
    work = tempfile.mkdtemp()
    if "--life-only" not in sys.argv:
        # A few moves that burst what they can, looked at while the bursts play.
        moves, end = find_moves(work, 3)
        verified, _ = run_window(moves, end + 60, work, "bursts")
        print(f"partial_frames: {RENDERER}: bursts: {verified} partial frames equal to full ones, in the window too")
    if "--bursts-only" in sys.argv:
        return
    verified, windows = run_life_lost(work)
    print(f"partial_frames: {RENDERER}: life lost: {verified} partial frames and {windows} windows equal to full ones")


main()
