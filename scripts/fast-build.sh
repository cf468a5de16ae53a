# Sourced by test.sh and test-sanitizers.sh after `cd` to the tree; sets build_args for CMake.
# With ccache installed the build goes through it, and what one checkout of the tree compiled
# serves every other (CI builds a fresh clone each time): paths under the tree are hashed
# relative to it (base_dir), and the debug info names the tree "." so that its place is not
# hashed either. CCACHE_DISABLE=1 in the environment builds without the cache.
# On a miss ccache takes the headers from the compiler's dependency file instead of running
# the preprocessor first (depend mode), and it accepts the test programs' precompiled header.
# With LLVM's linker installed the programs are linked with it, several times faster.
build_args=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR=$PWD
  export CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros
  build_args+=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
    "-DCMAKE_C_FLAGS=-fdebug-prefix-map=$PWD=." "-DCMAKE_CXX_FLAGS=-fdebug-prefix-map=$PWD=.")
fi
if command -v ld.lld >/dev/null; then
  build_args+=(-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld)
fi
