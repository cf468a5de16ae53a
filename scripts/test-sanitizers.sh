#!/usr/bin/env bash
# The whole test suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer, leak
# detection on: any report fails the run. Benchmarks are left out, the data folder that
# scripts/test.sh generated (build/gamedata) is copied instead of generated again, and the
# test programs' own code is compiled at -O0 (the game's at -O1), which halves its compile time,
# with GoogleTest and the standard headers precompiled once for all of them; the game's files
# share a precompiled header of the standard headers too. The test files are compiled one by
# one here (scripts/test.sh batches them), so each is seen to compile on its own.
# The tests run longest first, in the order of their times in scripts/test.sh's run.
# Usage: scripts/test.sh && scripts/test-sanitizers.sh
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
[ -f build/gamedata.stamp ] || { echo "test-sanitizers.sh: run scripts/test.sh first" >&2; exit 1; }
jobs=${VM_JOBS:-$(nproc 2>/dev/null || echo 2)}
werror=OFF
[ "${CI:-}" = true ] && werror=ON
. scripts/fast-build.sh
# Before configuring: with measured times present the tests carry no COST of their own.
costs=Testing/Temporary/CTestCostData.txt
if [ ! -f "build-asan/$costs" ] && [ -f "build/$costs" ]; then
  mkdir -p build-asan/Testing/Temporary && cp "build/$costs" "build-asan/$costs"
fi
san="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Sanitize -DVM_WERROR=$werror \
  -DCMAKE_CXX_FLAGS_SANITIZE="-O1 -g1 $san" -DCMAKE_C_FLAGS_SANITIZE="-O1 -g1 $san" \
  -DCMAKE_EXE_LINKER_FLAGS_SANITIZE="$san" \
  -DVM_TESTS=ON -DVM_BENCH=OFF -DVM_LTO=OFF -DVM_TEST_COMPILE_OPTIONS=-O0 -DVM_TEST_PCH=ON \
  -DVM_TEST_UNITY_BATCH=0 -DVM_CORE_PCH=ON -DVM_KEEP_LIBRARIES_LOADED=ON \
  -DVM_E2E_TIMEOUT=1500 \
  -DVM_GAMEDATA_FROM="$root/build/gamedata" "${build_args[@]}" >/dev/null
cmake --build build-asan -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1
export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd build-asan
ctest --output-on-failure -j "$jobs" --timeout 900
