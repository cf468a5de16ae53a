"""The program played through its standard input (--script -): script lines go in, text and
JSON dumps come out. Shared by the end-to-end scripts that play the game step by step.

Every program started here runs in a process group of its own (with xvfb-run: the wrapper,
its Xvfb and the game), and a run that fails or takes too long is stopped as a whole group,
so that no game or X server is left running."""
import json
import os
import signal
import subprocess
import sys
import threading
import time


def stop_group(proc, grace=3.0):
    """Ends every process of `proc`'s group: asked to stop first, killed after `grace`
    seconds. Returns once the group is empty (or after a few more seconds)."""
    for sig, wait in ((signal.SIGTERM, grace), (signal.SIGKILL, 5.0)):
        try:
            os.killpg(proc.pid, sig)
        except ProcessLookupError:
            pass
        deadline = time.monotonic() + wait
        while time.monotonic() < deadline:
            proc.poll()  # reaps the leader, so that only live members keep the group
            try:
                os.killpg(proc.pid, 0)
            except ProcessLookupError:
                return
            time.sleep(0.05)
    proc.poll()


def run(args, timeout, **kwargs):
    """subprocess.run with its output captured, in a group of its own: on a timeout the
    whole group is stopped and the run fails with a message."""
    proc = subprocess.Popen(args, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                            start_new_session=True, **kwargs)
    try:
        out, err = proc.communicate(timeout=timeout)
    except subprocess.TimeoutExpired:
        stop_group(proc)
        proc.communicate()
        sys.exit(f"{os.path.basename(args[0])}: no end within {timeout} s; it was stopped: {' '.join(args)}")
    finally:
        stop_group(proc, grace=1.0)  # what it left behind in its group
    return subprocess.CompletedProcess(args, proc.returncode, out, err)


class Driver:
    """One running program. `name` starts every failure message; `send_hook` may rewrite
    or drop each line before it is sent (None drops it); `stderr` an open file for the
    program's standard error (default: kept and shown when it ends early). A reply that
    takes longer than `reply_timeout` seconds stops the program and fails the run.
    `transcript` keeps every line the program printed."""

    def __init__(self, name, args, env=None, send_hook=None, stderr=None, reply_timeout=180):
        self.name = name
        self.send_hook = send_hook
        self.reply_timeout = reply_timeout
        self.transcript = []
        self.timed_out = False
        self.proc = subprocess.Popen(args + ["--script", "-"], stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE,
                                     stderr=stderr if stderr is not None else subprocess.PIPE,
                                     text=True, env=env, start_new_session=True)

    def send(self, *lines):
        if self.send_hook:
            lines = [l for l in map(self.send_hook, lines) if l is not None]
        self.proc.stdin.write("".join(l + "\n" for l in lines))
        self.proc.stdin.flush()

    def _expire(self):
        self.timed_out = True
        stop_group(self.proc)

    def read_json(self):
        """The text lines up to the next JSON line, and that line."""
        text = []
        watchdog = threading.Timer(self.reply_timeout, self._expire)
        watchdog.start()
        try:
            while True:
                line = self.proc.stdout.readline()
                if not line:
                    watchdog.cancel()
                    self.stop()
                    if self.timed_out:
                        sys.exit(f"{self.name}: no answer within {self.reply_timeout} s; the program was stopped")
                    err = self.proc.stderr.read() if self.proc.stderr else "(see its log)"
                    sys.exit(f"{self.name}: the program ended ({self.proc.wait()}): {err}")
                self.transcript.append(line)
                if line.startswith("{"):
                    return text, json.loads(line)
                text.append(line.rstrip("\n"))
        finally:
            watchdog.cancel()

    def ask(self, *lines):
        """Sends the lines and reads the one JSON line the last of them prints."""
        self.send(*lines)
        return self.read_json()[1]

    def click(self, point):
        self.send(f"move {point[0]} {point[1]}", "ticks 3", f"click {point[0]} {point[1]}")

    def close(self, timeout=60):
        """Ends standard input; what the program printed after the last reply, its error
        output and its exit code. A program that does not end in time is stopped (fails)."""
        try:
            out, err = self.proc.communicate(timeout=timeout)  # closes standard input first
        except subprocess.TimeoutExpired:
            self.stop()
            sys.exit(f"{self.name}: the program did not end within {timeout} s; it was stopped")
        self.transcript += out.splitlines(keepends=True)
        stop_group(self.proc, grace=1.0)  # an X server still on its way out
        return out, err, self.proc.returncode

    def finish(self, timeout=60):
        """Ends the script; the program's exit code."""
        self.send("quit")
        self.proc.stdin.close()
        try:
            code = self.proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            self.stop()
            sys.exit(f"{self.name}: the program did not end within {timeout} s after quit; it was stopped")
        stop_group(self.proc, grace=1.0)
        return code

    def stop(self):
        """Stops the program and everything in its group (also when the program itself has
        already ended: an X server it started may still run)."""
        stop_group(self.proc)

    def kill_if_running(self):
        self.stop()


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
