#!/usr/bin/env bash
# Installs what is missing, builds everything (game, data, tests) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh test
jobs=$(nproc 2>/dev/null || echo 2)
werror=OFF
. scripts/fast-build.sh
# CI: warnings are errors, and no debug info, which no test reads (a fifth of the compile
# time; the sanitizer pass keeps line tables for its reports). The game's files share one
# precompiled copy of the common standard headers (VM_CORE_PCH); a build without it, as
# developers make, still shows a file that misses an include.
# CI links the game and the benchmarks without link-time optimisation (VM_LTO): it would add
# minutes to every run, and the tests check the same code with or without it.
if [ "${CI:-}" = true ]; then
  werror=ON
  build_args+=("-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG")
  build_args+=(-DVM_LTO=OFF -DVM_CORE_PCH=ON)
fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVM_WERROR=$werror -DVM_TESTS=ON -DVM_BENCH=ON \
  "${build_args[@]}" >/dev/null
cmake --build build -j "$jobs"
cd build
ctest --output-on-failure -j "$jobs" --timeout 600
