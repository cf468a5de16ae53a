#!/usr/bin/env bash
# The SDL window on a real X display: the live window tests (support/live_tests.sh).
# Arguments: the vellomir binary (unused so far), the build directory.
set -euo pipefail
build=${2:?usage: window_xvfb.sh VELLOMIR BUILD_DIR}
exec "$(dirname "$0")/support/live_tests.sh" window_xvfb "$build/tests/test_platform" 'SdlLiveWindowTest.*'
