#!/usr/bin/env bash
# The GL renderer on a real X display: runs the GL device tests under a virtual X server with
# software GL; its screen (1700 x 1300) fits the window at twice the logical size.
# Arguments: the vellomir binary (unused), the build directory.
set -euo pipefail

build=${2:?usage: render_gl_xvfb.sh VELLOMIR BUILD_DIR}
tests="$build/tests/test_render"
if ! command -v xvfb-run >/dev/null; then
  echo "render_gl_xvfb: xvfb-run is missing (scripts/install-deps.sh test installs it)" >&2
  exit 1
fi
if [ ! -x "$tests" ]; then
  echo "render_gl_xvfb: $tests not built" >&2
  exit 1
fi
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi

# Every test opens and closes its own window and display connection: -noreset keeps the
# server from resetting (and refusing the next test's connection) when the last one leaves.
VM_LIVE_DISPLAY=1 LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1700x1300x24 -noreset" \
  "$tests" --gtest_filter='GlDeviceTest.*' --gtest_brief=1
