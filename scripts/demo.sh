#!/usr/bin/env bash
# The product's main job on a machine without Windows: installs what is missing,
# builds everything, makes a demo screensaver from generated pictures and runs it
# under Wine on a virtual display. Screenshots and the .scr land in out/demo/.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/.." && pwd)"
"$here/install-deps.sh"
"$here/build.sh"
exec python3 "$here/demo.py" "$root/out/demo"
