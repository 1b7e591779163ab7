#!/usr/bin/env bash
# Builds both trees: native (portable core, tests, tools, benchmarks) and win64
# (the Windows programs and their tests). The shipped programs land in dist/.
#
#   scripts/build.sh --programs   only the programs of dist/ and the window probe that
#                                 drives them (scripts/demo.sh): no native tree, no tests
set -euo pipefail
programs_only=0
if [[ "${1:-}" == "--programs" ]]; then programs_only=1; fi
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/.." && pwd)"
build="${GD_BUILD_ROOT:-$root/build}"
jobs="${GD_JOBS:-$(nproc)}"

# A compiler cache, when installed, makes rebuilds of unchanged sources (a fresh
# clone, another work tree) cheap; paths are taken relative to the checkout.
if command -v ccache >/dev/null 2>&1; then
  export CMAKE_C_COMPILER_LAUNCHER="${CMAKE_C_COMPILER_LAUNCHER:-ccache}"
  export CMAKE_CXX_COMPILER_LAUNCHER="${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}"
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
fi

if ((!programs_only)); then
  cmake -S "$root" -B "$build/native" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build/native" -j "$jobs"
fi

cmake -S "$root" -B "$build/win64" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DGD_BUILD_BENCHMARKS=OFF \
  -DGD_NATIVE_BUILD_DIR="$build/native" >/dev/null
if ((programs_only)); then
  cmake --build "$build/win64" -j "$jobs" --target glimdeck saver setup gdbuild gd_builder_help gd_clipart \
    gd_languages dialog_probe
else
  cmake --build "$build/win64" -j "$jobs"
fi
