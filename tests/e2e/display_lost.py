#!/usr/bin/env python3
"""The display connection breaks under a game in play: the X server the game's window is on
is killed while a level is being played. The game must stop by itself within a few seconds,
with a message on standard error and a non-zero exit code, and keep the player's progress as
a normal exit does: the users file whole, holding the level in play with its field.

usage: display_lost.py VELLOMIR DATA_DIR"""
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import game_driver
from game_driver import users_record

GAME, DATA = sys.argv[1], sys.argv[2]
HOOK = 9
STOP_WITHIN = 10  # seconds; a game that spins instead of stopping never ends


def fail(message):
    sys.exit(f"display_lost: {message}")


def start_x_server(work):
    """A virtual X server on a display number it picks itself, and that number."""
    read_end, write_end = os.pipe()
    log = open(os.path.join(work, "xvfb.log"), "w")
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
                               "-nolisten", "tcp", "-noreset"],
                              pass_fds=(write_end,), stdout=log, stderr=log)
    os.close(write_end)
    # The server writes the number and the newline apart, and fails if the pipe is closed
    # between them: read up to the newline.
    text = b""
    deadline = time.monotonic() + 60
    while not text.endswith(b"\n") and time.monotonic() < deadline:
        if select.select([read_end], [], [], 1)[0]:
            chunk = os.read(read_end, 64)
            if not chunk:
                break  # the server ended
            text += chunk
    os.close(read_end)
    number = text.decode().strip()
    if not number.isdigit():
        server.kill()
        fail(f"the X server did not start: {open(os.path.join(work, 'xvfb.log')).read()}")
    return server, f":{number}"


def forget_dead_server(server, display):
    """A killed X server leaves its lock and socket behind; they would stand in the way of
    the next server that picks the same number."""
    number = display[1:]
    lock = f"/tmp/.X{number}-lock"
    try:
        if open(lock).read().strip() == str(server.pid):
            os.remove(lock)
            os.remove(f"/tmp/.X11-unix/X{number}")
    except OSError:
        pass


def play_one_move(d):
    """Into the level's play, one stone shot at a free hook, until the next one can be aimed."""
    state = d.ask("wait-input", "dump state")
    while state["tip"]:
        state = d.ask("click %d %d" % tuple(state["tip"]), "wait-input", "dump state")
    field = d.ask("dump field")
    cells, rows = field["cells"], field["rows"]
    hooks = [(r, c) for r in range(rows) for c in range(15) if cells[r * 15 + c][0] == HOOK]
    if not hooks:
        fail(f"no free hook on the field: {field}")
    state = d.ask("cell %d %d" % hooks[0], "ticks 30", "dump state")
    for _ in range(40):
        if state["state"] == "GS_Selecting":
            return state
        state = d.ask("ticks 10", "dump state")
    fail(f"the move did not end: {state}")


def check_users_file(user):
    """Every line a section or a key=value, the one player there, the level in play kept."""
    path = os.path.join(user, "vm_users.ini")
    text = open(path, encoding="latin-1").read()
    if not text.endswith("\n"):
        fail("the users file ends in the middle of a line")
    for line in text.splitlines():
        if line.strip() and not (line.startswith("[") and line.endswith("]")) and "=" not in line:
            fail(f"the users file holds a broken line: {line!r}")
    if "[User]" not in text or "CountUser=1" not in text:
        fail(f"the users file lost its player list:\n{text}")
    record = users_record(user)
    expected = {"Name": "Player", "LastEpisode": "2", "LastLevel": "1", "GameSession": "1",
                "LevelSession": "1"}
    wrong = {k: record.get(k) for k, v in expected.items() if record.get(k) != v}
    if wrong:
        fail(f"the users file does not hold the level in play: {wrong}")
    if not record.get("Game_Field"):
        fail(f"the users file holds no saved field: {sorted(record)}")
    leftovers = [n for n in os.listdir(user) if n not in ("vm_users.ini", "vm_game.ini", "vm_levels.ini")
                 and not n.endswith(".sock")]
    if leftovers:
        fail(f"files left in the per-user folder: {leftovers}")


def main():
    work = tempfile.mkdtemp()
    server = None
    d = None
    try:
        server, display = start_x_server(work)
        env = dict(os.environ, DISPLAY=display, LIBGL_ALWAYS_SOFTWARE="1", SDL_AUDIODRIVER="dummy")
        env.pop("WAYLAND_DISPLAY", None)
        env.pop("SDL_VIDEODRIVER", None)
        user = os.path.join(work, "user")
        d = game_driver.Driver("display_lost", [GAME, "--data", DATA, "--user-dir", user,
                                                "--level", "2-1", "--seed", "5", "--no-sound"],
                               env=env)
        play_one_move(d)
        # The game plays on by itself (the script waits) when its X server dies.
        d.send("ticks 1000000")
        time.sleep(0.5)
        server.send_signal(signal.SIGKILL)
        server.wait()
        killed = time.monotonic()
        forget_dead_server(server, display)
        try:
            code = d.proc.wait(timeout=STOP_WITHIN)
        except subprocess.TimeoutExpired:
            fail(f"the game still runs {STOP_WITHIN} s after its X server died")
        took = time.monotonic() - killed
        err = d.proc.stderr.read()
        if code == 0 or code < 0:
            fail(f"the game ended with {code} after losing its display: {err}")
        if "connection to the display was lost" not in err:
            fail(f"no message on standard error: {err!r}")
        check_users_file(user)
        print(f"display_lost: the game stopped {took:.2f} s after its X server died, exit {code}, "
              f"the level in play saved")
    finally:
        if d:
            d.kill_if_running()
        if server and server.poll() is None:
            server.kill()
        shutil.rmtree(work, ignore_errors=True)


main()
