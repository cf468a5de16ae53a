#!/usr/bin/env python3
"""The drivers leave nothing running when a game never ends: the step-by-step driver whose
game stops answering, a captured run that outlasts its timeout, and the guard every
end-to-end test runs under (a test that hangs, and a test that ends but leaves a process
behind). Each case marks what it starts with an environment variable, and afterwards no
process may carry the mark: not the game, not xvfb-run, not its Xvfb.

usage: driver_cleanup.py VELLOMIR DATA_DIR"""
import concurrent.futures
import os
import shutil
import subprocess
import sys
import tempfile
import time
import uuid

import game_driver

GAME, DATA = sys.argv[1], sys.argv[2]
GUARD = os.path.join(os.path.dirname(os.path.abspath(__file__)), "support", "guard.py")
SCREEN = ["xvfb-run", "-a", "-s", "-screen 0 1024x768x24"]


def marked(mark):
    """pid -> name of every process whose environment holds the mark."""
    found = {}
    needle = f"VM_CLEANUP_MARK={mark}".encode()
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/environ", "rb") as f:
                if needle not in f.read().split(b"\0"):
                    continue
            with open(f"/proc/{entry}/stat") as f:
                stat = f.read()
        except OSError:
            continue
        if stat[stat.rfind(")") + 2] != "Z":
            found[int(entry)] = stat[stat.find("(") + 1:stat.rfind(")")]
    return found


def wait_for(mark, names, case, proc):
    """Until processes of every name in `names` run with the mark (the case really started);
    fails if `proc` ends first."""
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline:
        running = set(marked(mark).values())
        if all(any(n in r for r in running) for n in names):
            return
        if proc.poll() is not None:
            sys.exit(f"driver_cleanup: {case}: ended before {names} ran ({proc.returncode}): "
                     f"{proc.stderr.read() if proc.stderr else ''}")
        time.sleep(0.1)
    sys.exit(f"driver_cleanup: {case}: {names} never ran (running: {marked(mark)})")


def check_none_left(mark, case):
    left = marked(mark)
    if left:
        for pid in left:
            try:
                os.kill(pid, 9)
            except ProcessLookupError:
                pass
        sys.exit(f"driver_cleanup: {case}: still running afterwards: {left}")


def expect_exit(call, words, case):
    """`call` must fail through sys.exit with a message holding `words`."""
    try:
        call()
    except SystemExit as e:
        if words not in str(e.code):
            sys.exit(f"driver_cleanup: {case}: failed with another message: {e.code}")
        return
    sys.exit(f"driver_cleanup: {case}: did not fail")


def case_driver(work):
    """The step-by-step driver: a game told to play a hundred million ticks never answers."""
    mark = uuid.uuid4().hex
    env = dict(os.environ, VM_CLEANUP_MARK=mark, LIBGL_ALWAYS_SOFTWARE="1")
    game = game_driver.Driver("driver", SCREEN + [GAME, "--data", DATA, "--user-dir",
                              os.path.join(work, "a"), "--level", "1-1"], env=env, reply_timeout=4)
    wait_for(mark, ["Xvfb", "vellomir"], "driver", game.proc)
    expect_exit(lambda: game.ask("ticks 100000000", "dump state"), "no answer within 4 s", "driver")
    check_none_left(mark, "driver")


def case_run(work):
    """A captured run: the game in a window, no script, runs until it is closed."""
    mark = uuid.uuid4().hex
    env = dict(os.environ, VM_CLEANUP_MARK=mark, LIBGL_ALWAYS_SOFTWARE="1")
    expect_exit(lambda: game_driver.run(SCREEN + [GAME, "--data", DATA, "--user-dir", os.path.join(work, "b")],
                                        timeout=8, env=env), "no end within 8 s", "run")
    check_none_left(mark, "run")


def case_guard_timeout(work):
    """The guard: a test that never ends, with a game under xvfb-run in the background and a
    process that left the test's session."""
    mark = uuid.uuid4().hex
    env = dict(os.environ, VM_CLEANUP_MARK=mark, LIBGL_ALWAYS_SOFTWARE="1")
    hang = (f"{' '.join(SCREEN[:2])} -s '{SCREEN[3]}' '{GAME}' --data '{DATA}' "
            f"--user-dir '{work}/c' & setsid sleep 1000 & wait")
    guarded = subprocess.Popen([sys.executable, GUARD, "10", "bash", "-c", hang], env=env,
                               stderr=subprocess.PIPE, text=True)
    wait_for(mark, ["Xvfb", "vellomir", "sleep"], "guard", guarded)
    _, err = guarded.communicate(timeout=60)
    if guarded.returncode != 1 or "did not end within 10 s" not in err:
        sys.exit(f"driver_cleanup: guard: exit {guarded.returncode}: {err}")
    check_none_left(mark, "guard")


def case_guard_left_behind(work):
    """The guard: a test that passes but leaves a process running fails."""
    mark = uuid.uuid4().hex
    env = dict(os.environ, VM_CLEANUP_MARK=mark)
    run = subprocess.run([sys.executable, GUARD, "60", "bash", "-c", "setsid sleep 1000 & exit 0"],
                         env=env, capture_output=True, text=True, timeout=60)
    if run.returncode != 1 or "left running: sleep" not in run.stderr:
        sys.exit(f"driver_cleanup: guard, left behind: exit {run.returncode}: {run.stderr}")
    check_none_left(mark, "guard, left behind")


def main():
    if not shutil.which("xvfb-run"):
        print("driver_cleanup: xvfb-run is missing", file=sys.stderr)
        sys.exit(77)
    work = tempfile.mkdtemp()
    # The cases wait for timeouts, not for the processor: all at once.
    cases = (case_driver, case_run, case_guard_timeout, case_guard_left_behind)
    try:
        with concurrent.futures.ThreadPoolExecutor(len(cases)) as pool:
            futures = []
            for case in cases:
                futures.append(pool.submit(case, work))
                time.sleep(1.5)  # xvfb-run -a picks a free display: not two at the same moment
        problems = []
        for f in futures:
            try:
                f.result()
            except SystemExit as e:
                problems.append(str(e.code))
        if problems:
            sys.exit("\n".join(problems))
        print("driver_cleanup: a game that never ends leaves nothing running")
    finally:
        shutil.rmtree(work, ignore_errors=True)


main()
