#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer + UndefinedBehaviorSanitizer) and
# fuzzes one target, or each in turn, for the given number of seconds.
#   scripts/fuzz.sh                    # every target, 60 s each
#   scripts/fuzz.sh saved_level 1800   # one target for half an hour
#   scripts/fuzz.sh list               # the target names
# Options for libFuzzer may follow the seconds (e.g. -runs=10000000 -jobs=1).
# New inputs go to build-fuzz/corpus/<target>/ (the committed corpus is only read); a finding
# is written to build-fuzz/findings/<target>/. Fix it, then copy the input into
# fuzz/corpus/<target>/ so that the normal test suite replays it from then on.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh fuzz

target=${1:-all}
seconds=${2:-60}
shift $(( $# > 2 ? 2 : $# )) || true
build=${VM_FUZZ_BUILD:-build-fuzz}
targets=$(grep -o '[A-Za-z]\+:[a-z_]\+' fuzz/CMakeLists.txt | cut -d: -f2)
if [ "$target" = list ]; then echo "$targets"; exit 0; fi

flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g -O1"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=None -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DVM_FUZZ=ON -DVM_TESTS=OFF -DVM_BENCH=OFF -DVM_ASSETS=OFF >/dev/null
[ "$target" = all ] || echo "$targets" | grep -qx "$target" || { echo "fuzz.sh: no target $target (try: list)" >&2; exit 2; }
if [ "$target" = all ]; then run=$targets; else run=$target; fi
cmake --build "$build" -j "${VM_FUZZ_JOBS:-$(nproc)}" --target $(printf 'fuzz_%s ' $run)

# The readers write their files before each input: keep that off the disk when possible.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=${TMPDIR:-/dev/shm}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
root=$(pwd)
case $build in /*) ;; *) build=$root/$build ;; esac
for t in $run; do
  # Absolute paths: the targets work in a scratch folder of their own.
  corpus=$build/corpus/$t
  findings=$build/findings/$t
  mkdir -p "$corpus" "$findings"
  dict=()
  [ -f fuzz/dict/$t.dict ] && dict=(-dict="$root/fuzz/dict/$t.dict")
  echo "== $t for ${seconds}s"
  "$build/fuzz/fuzz_$t" "$corpus" "$root/fuzz/corpus/$t" "${dict[@]}" -max_total_time="$seconds" \
    -timeout=1 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
    -artifact_prefix="$findings/" "$@"
done
