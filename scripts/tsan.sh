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

# run_tsan TARGET FOLDER FILTER: builds one test program and runs the tests the filter names.
run_tsan() {
  cmake --build "$build" -j "$jobs" --target "$1"
  TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" "$build/$2/$1" --gtest_filter="$3"
}

# The frame checksums replay every effect on the calling thread alone: nothing for
# the race detector to see, and about a third of the run's time under it.
run_tsan trans_tests trans/tests '-FrameChecksums.*'
# The thumbnail loaders and the preview renderer run beside the builder's window thread.
run_tsan builder_media_list_tests builder/ui/media_list/tests 'Thumbnails.*:PreviewRenderQueue.*'
# The runtime composes the next item on a worker while the current one shows.
run_tsan saver_core_tests saver/tests 'ItemPrefetch.*'
# Package members are compressed on worker threads while the writer writes them.
run_tsan package_tests package/tests 'OrderedCompression.*:MemberStorage.*'
# A build's writer waits for them and stops them when the user cancels.
run_tsan build_tests builder/compile/tests 'WritePackage.ACancelledBuild*:WritePackage.CompressingOnAnyNumberOfThreads*:RunHeadlessBuild.ACancelled*'
# Media files play on a worker that reads ahead and hands frames to the window's thread.
run_tsan media_core_tests media/tests 'PlaybackEngine.*'
