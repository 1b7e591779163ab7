#!/usr/bin/env bash
# Installs what is missing, builds both trees and runs every test:
#   1. native unit tests (CTest)
#   2. the threaded tests under ThreadSanitizer (native)
#   3. a short fuzzing run of the package, project file and setup readers (libFuzzer)
#   4. Windows-side tests under Wine on a shared virtual display, one at a time (CTest)
#   5. end-to-end scenarios, several side by side, each module in a display, audio sink and
#      Wine prefix of its own (CTest, tests/harness/isolated.py)
# Exits non-zero when anything fails.
#
#   GD_E2E_JOBS   scenario modules run at once (default: one per two cores, at most one per
#                 3 GB of memory; 1 runs them one after another)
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

# Each Wine session keeps about two cores busy (the program and the Wine server, the X server and
# the screenshots beside them) and takes some hundred megabytes: two cores run one module at a time.
e2e_jobs() {
  local cores memory_gb
  cores=$(nproc)
  memory_gb=$(( $(awk '/^MemTotal:/ {print $2}' /proc/meminfo) / 1024 / 1024 ))
  local n=$(( cores / 2 ))
  (( n > memory_gb / 3 )) && n=$(( memory_gb / 3 ))
  (( n < 1 )) && n=1
  echo "$n"
}
e2e_jobs="${GD_E2E_JOBS:-$(e2e_jobs)}"

echo "== Windows-side tests under Wine, one at a time (they share one display)"
source "$here/lib/wine-env.sh"
wine_env_init
wine_prefix_template
trap wine_env_stop EXIT
display_start 1024x768x24
audio_start
wineserver_start
phase_start=$SECONDS
ctest --test-dir "$GD_BUILD_ROOT/win64" -LE e2e -j 1 --output-on-failure || status=1

echo "== end-to-end scenarios under Wine, $e2e_jobs at a time, each in a display and Wine prefix of its own"
e2e_start=$SECONDS
ctest --test-dir "$GD_BUILD_ROOT/win64" -L e2e -j "$e2e_jobs" --output-on-failure || status=1
echo "== Windows-side tests $(( e2e_start - phase_start )) s, end-to-end scenarios $(( SECONDS - e2e_start )) s" \
  "($e2e_jobs at a time)"

exit $status
