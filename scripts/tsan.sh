#!/usr/bin/env bash
# Builds the threaded tests with ThreadSanitizer in their own native tree and runs
# them; any data race report fails the run.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/.." && pwd)"
build="${GD_BUILD_ROOT:-$root/build}/tsan"
jobs="${GD_JOBS:-$(nproc)}"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGD_SANITIZE_THREAD=ON -DGD_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target trans_tests
# The frame checksums replay every effect on the calling thread alone: nothing for
# the race detector to see, and about a third of the run's time under it.
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" "$build/trans/tests/trans_tests" \
  --gtest_filter='-FrameChecksums.*'
# The thumbnail loaders and the preview renderer run beside the builder's window thread.
cmake --build "$build" -j "$jobs" --target builder_media_list_tests
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" "$build/builder/ui/media_list/tests/builder_media_list_tests" \
  --gtest_filter='Thumbnails.*:PreviewRenderQueue.*'
# The runtime composes the next item on a worker while the current one shows.
cmake --build "$build" -j "$jobs" --target saver_core_tests
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" "$build/saver/tests/saver_core_tests" \
  --gtest_filter='ItemPrefetch.*'
# Package members are compressed on worker threads while the writer writes them.
cmake --build "$build" -j "$jobs" --target package_tests
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" "$build/package/tests/package_tests" \
  --gtest_filter='OrderedCompression.*:MemberStorage.*'
# A build's writer waits for them and stops them when the user cancels.
cmake --build "$build" -j "$jobs" --target build_tests
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" "$build/builder/compile/tests/build_tests" \
  --gtest_filter='WritePackage.ACancelledBuild*:WritePackage.CompressingOnAnyNumberOfThreads*:RunHeadlessBuild.ACancelled*'
# Media files play on a worker that reads ahead and hands frames to the window's thread.
cmake --build "$build" -j "$jobs" --target media_core_tests
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" "$build/media/tests/media_core_tests" \
  --gtest_filter='PlaybackEngine.*'
