"""The program played through its standard input (--script -): script lines go in, text and
JSON dumps come out. Shared by the end-to-end scripts that play the game step by step."""
import json
import os
import subprocess
import sys


class Driver:
    """One running program. `name` starts every failure message; `send_hook` may rewrite
    or drop each line before it is sent (None drops it); `stderr` an open file for the
    program's standard error (default: kept and shown when it ends early)."""

    def __init__(self, name, args, env=None, send_hook=None, stderr=None):
        self.name = name
        self.send_hook = send_hook
        self.proc = subprocess.Popen(args + ["--script", "-"], stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE,
                                     stderr=stderr if stderr is not None else subprocess.PIPE,
                                     text=True, env=env)

    def send(self, *lines):
        if self.send_hook:
            lines = [l for l in map(self.send_hook, lines) if l is not None]
        self.proc.stdin.write("".join(l + "\n" for l in lines))
        self.proc.stdin.flush()

    def read_json(self):
        """The text lines up to the next JSON line, and that line."""
        text = []
        while True:
            line = self.proc.stdout.readline()
            if not line:
                err = self.proc.stderr.read() if self.proc.stderr else "(see its log)"
                sys.exit(f"{self.name}: the program ended ({self.proc.wait()}): {err}")
            if line.startswith("{"):
                return text, json.loads(line)
            text.append(line.rstrip("\n"))

    def ask(self, *lines):
        """Sends the lines and reads the one JSON line the last of them prints."""
        self.send(*lines)
        return self.read_json()[1]

    def click(self, point):
        self.send(f"move {point[0]} {point[1]}", "ticks 3", f"click {point[0]} {point[1]}")

    def finish(self, timeout=60):
        """Ends the script; the program's exit code."""
        self.send("quit")
        self.proc.stdin.close()
        return self.proc.wait(timeout=timeout)

    def kill_if_running(self):
        if self.proc.poll() is None:
            self.proc.kill()


def users_record(user, player=0):
    """One player's section of the users file in the per-user folder `user`."""
    record, section = {}, None
    with open(os.path.join(user, "vm_users.ini"), encoding="latin-1") as f:
        for line in f:
            line = line.strip()
            if line.startswith("["):
                section = line
            elif "=" in line and section == f"[User{player}]":
                key, _, value = line.partition("=")
                record[key.strip()] = value.strip()
    return record
