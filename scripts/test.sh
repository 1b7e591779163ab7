#!/usr/bin/env bash
# Installs what is missing, builds both trees and runs every test:
#   1. native unit tests (CTest)
#   2. the threaded tests under ThreadSanitizer (native)
#   3. a short fuzzing run of the package, project file and setup readers (libFuzzer)
#   4. Windows-side tests and end-to-end scenarios under Wine on a virtual display (CTest)
# Exits non-zero when anything fails.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/.." && pwd)"
export GD_BUILD_ROOT="${GD_BUILD_ROOT:-$root/build}"
jobs="${GD_JOBS:-$(nproc)}"
fuzz_seconds="${GD_FUZZ_SECONDS:-60}"

"$here/install-deps.sh"
"$here/build.sh"

status=0

echo "== native unit tests"
ctest --test-dir "$GD_BUILD_ROOT/native" -j "$jobs" --output-on-failure || status=1

echo "== threaded tests under ThreadSanitizer"
"$here/tsan.sh" || status=1

echo "== fuzzing the package and project file readers for ${fuzz_seconds}s each, the setup reader for a quarter of it"
"$here/fuzz.sh" "$fuzz_seconds" || status=1

echo "== Windows-side tests and end-to-end scenarios under Wine"
source "$here/lib/wine-env.sh"
wine_env_init
trap wine_env_stop EXIT
display_start 1024x768x24
audio_start
wineserver_start
ctest --test-dir "$GD_BUILD_ROOT/win64" -j 1 --output-on-failure || status=1

exit $status
