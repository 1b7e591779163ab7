"""Runs the demo (demo/tour.py) from the checkout: python3 scripts/demo.py [output folder]."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from demo import tour  # noqa: E402

if __name__ == "__main__":
    sys.exit(tour.main(sys.argv[1] if len(sys.argv) > 1 else "out/demo"))
