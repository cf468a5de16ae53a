#!/usr/bin/env bash
# Installs what is missing, builds the game and its data, and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh build
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVM_TESTS=OFF -DVM_BENCH=OFF -DVM_WERROR=OFF >/dev/null
cmake --build build -j "$jobs" --target vellomir gamedata
exec ./build/vellomir "$@"
