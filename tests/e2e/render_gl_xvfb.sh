#!/usr/bin/env bash
# The GL renderer on a real X display: the GL device tests with software GL
# (support/live_tests.sh).
# Arguments: the vellomir binary (unused), the build directory.
set -euo pipefail
build=${2:?usage: render_gl_xvfb.sh VELLOMIR BUILD_DIR}
LIBGL_ALWAYS_SOFTWARE=1 exec "$(dirname "$0")/support/live_tests.sh" render_gl_xvfb "$build/tests/test_render" 'GlDeviceTest.*'
