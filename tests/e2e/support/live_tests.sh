#!/usr/bin/env bash
# Runs the display-needing GoogleTest suites of one test program under a virtual X server
# whose screen (1700 x 1300) fits the window at twice the logical size. Each test opens and
# closes its own window and display connection: without -noreset the server resets whenever
# the last one leaves, and the next test's connection may come while it still refuses clients.
# usage: live_tests.sh NAME TEST_PROGRAM GTEST_FILTER   (variables set before it are passed on)
set -euo pipefail
name=${1:?usage: live_tests.sh NAME TEST_PROGRAM GTEST_FILTER}
tests=${2:?}
filter=${3:?}
if ! command -v xvfb-run >/dev/null; then
  echo "$name: xvfb-run is missing (scripts/install-deps.sh test installs it)" >&2
  exit 1
fi
if [ ! -x "$tests" ]; then
  echo "$name: $tests not built" >&2
  exit 1
fi
# Without a runtime folder the display libraries complain on every start.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
VM_LIVE_DISPLAY=1 xvfb-run -a -s "-screen 0 1700x1300x24 -noreset" \
  "$tests" --gtest_filter="$filter" --gtest_brief=1
