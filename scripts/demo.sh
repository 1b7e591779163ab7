#!/usr/bin/env bash
# The product's main job on a machine without Windows: installs what is missing,
# builds everything, makes a demo project of photographs, a clip, labels and music,
# photographs it in the builder, builds it with the builder's Create command and runs
# the screensaver under Wine on a 1280 x 720 virtual display. Everything lands in
# out/demo/ (demo/tour.py says what each file shows).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/.." && pwd)"
"$here/install-deps.sh"
# The programs only: the tests are built by scripts/test.sh.
"$here/build.sh" --programs
exec python3 "$here/demo.py" "$root/out/demo"
