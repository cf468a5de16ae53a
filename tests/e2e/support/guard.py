#!/usr/bin/env python3
"""Runs one end-to-end test so that nothing it started outlives it.

The test runs in a process group of its own, and this process is its subreaper: whatever the
test leaves orphaned (an Xvfb whose xvfb-run was killed, a game whose driver failed) stays
below it and can be found. When the test takes longer than SECONDS, or this process is asked
to stop, every process below it is stopped (SIGTERM, then SIGKILL) and the test fails with a
message. CTest's own timeout kills only the process it started, so SECONDS must be shorter.
After the test has ended, anything it left running is named on the error output and stopped.

usage: guard.py SECONDS COMMAND [ARGS...]"""
import ctypes
import os
import signal
import subprocess
import sys
import time

PR_SET_CHILD_SUBREAPER = 36


def become_subreaper():
    try:
        libc = ctypes.CDLL(None, use_errno=True)
        return libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) == 0
    except (OSError, AttributeError):
        return False


def reap():
    """Collects the orphans that were handed to this process and have ended."""
    while True:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return
        if pid == 0:
            return


def descendants():
    """pid -> command name of every live process below this one."""
    parents, names = {}, {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as f:
                stat = f.read()
        except OSError:
            continue
        # The name is in parentheses and may hold spaces; the fields after it are plain.
        name = stat[stat.find("(") + 1:stat.rfind(")")]
        fields = stat[stat.rfind(")") + 2:].split()
        if fields[0] == "Z":
            continue
        parents[int(entry)] = int(fields[1])
        names[int(entry)] = name
    below, frontier = {}, [os.getpid()]
    while frontier:
        parent = frontier.pop()
        for pid, ppid in parents.items():
            if ppid == parent and pid not in below:
                below[pid] = names[pid]
                frontier.append(pid)
    return below


def stop_all(grace=3.0):
    """Stops every process below this one; returns what was running when it began."""
    found = descendants()
    for sig, wait in ((signal.SIGTERM, grace), (signal.SIGKILL, 5.0)):
        for pid in descendants():
            try:
                os.kill(pid, sig)
            except ProcessLookupError:
                pass
        deadline = time.monotonic() + wait
        while time.monotonic() < deadline:
            reap()
            if not descendants():
                return found
            time.sleep(0.05)
    return found


def listing(processes):
    return ", ".join(f"{name} ({pid})" for pid, name in sorted(processes.items()))


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    seconds, command = float(sys.argv[1]), sys.argv[2:]
    name = os.path.basename(command[-1] if len(command) < 2 else command[1])
    if not become_subreaper():
        print("guard: cannot become the subreaper; only the test's own group is stopped", file=sys.stderr)

    def on_signal(number, _frame):
        test.send_signal(signal.SIGTERM)
        stop_all()
        sys.exit(128 + number)

    test = subprocess.Popen(command, start_new_session=True)
    for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(sig, on_signal)
    try:
        code = test.wait(timeout=seconds)
    except subprocess.TimeoutExpired:
        stopped = stop_all()
        print(f"guard: {name} did not end within {seconds:g} s; stopped: {listing(stopped)}",
              file=sys.stderr)
        return 1
    # An X server on its way out is given a moment before it counts as left behind.
    deadline = time.monotonic() + 3.0
    while descendants() and time.monotonic() < deadline:
        reap()
        time.sleep(0.05)
    left = stop_all(grace=1.0)
    if left:
        print(f"guard: {name} left running: {listing(left)}; stopped", file=sys.stderr)
        return code or 1
    return code


sys.exit(main())
