#!/usr/bin/env bash
# The SDL window on a real X display: runs the live window tests under a virtual X server
# whose screen (1700 x 1300) fits the window at twice the logical size. Each test opens and
# closes its own display connection: without -noreset the server resets whenever the last
# one leaves, and the next test's connection may come while it still refuses clients.
# Arguments: the vellomir binary (unused so far), the build directory.
set -euo pipefail

build=${2:?usage: window_xvfb.sh VELLOMIR BUILD_DIR}
tests="$build/tests/test_platform"
if ! command -v xvfb-run >/dev/null; then
  echo "window_xvfb: xvfb-run is missing (scripts/install-deps.sh test installs it)" >&2
  exit 1
fi
if [ ! -x "$tests" ]; then
  echo "window_xvfb: $tests not built" >&2
  exit 1
fi

# Without a runtime folder the display libraries complain on every start.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi

VM_LIVE_DISPLAY=1 xvfb-run -a -s "-screen 0 1700x1300x24 -noreset" \
  "$tests" --gtest_filter='SdlLiveWindowTest.*' --gtest_brief=1
