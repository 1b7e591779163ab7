"""Start-up benchmark of the runtime under Wine: time from program entry to the
first full-screen paint (measured inside the program) and from process start to
that paint (measured here), for a 1-item and a 500-item package of 1 MB items.

    python3 scripts/bench_startup.py [runs]

Needs the built trees (scripts/build.sh). Prints a table; asserts nothing."""

import os
import statistics
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from tests.harness import gdwine  # noqa: E402


def measure(session, scr, trace):
    trace.unlink(missing_ok=True)
    session.env["GD_STARTUP_TRACE"] = session.windows_path(trace)
    start = time.monotonic()
    proc = session.run(scr, "/s")
    gdwine.wait_until(lambda: trace.exists() and "first_paint" in trace.read_text(), 60, interval=0.002,
                      what="first paint")
    whole = (time.monotonic() - start) * 1000
    inside = float(trace.read_text().split("=")[1])
    session.key("space")
    session.wait_exit(proc, 15)
    return inside, whole


def main(runs):
    work = gdwine.BUILD_ROOT / "bench-startup"
    work.mkdir(parents=True, exist_ok=True)
    item = work / "item.bin"
    if not item.exists():
        item.write_bytes(os.urandom(1 << 20))
    packages = {}
    for count in (1, 500):
        scr = work / f"Items{count}.scr"
        if not scr.exists():
            gdwine.gdpack(scr, f"Startup {count}", items=[item] * count)
        packages[count] = scr

    with gdwine.WineSession() as session:
        print(f"{'package':>22} {'size MB':>8} {'entry->paint ms':>16} {'process->paint ms':>18}")
        for count, scr in packages.items():
            results = [measure(session, scr, work / "trace.txt") for _ in range(runs)]
            inside = statistics.median(r[0] for r in results)
            whole = statistics.median(r[1] for r in results)
            size = scr.stat().st_size / 1e6
            print(f"{f'{count} items of 1 MB':>22} {size:8.1f} {inside:16.1f} {whole:18.1f}")


if __name__ == "__main__":
    main(int(sys.argv[1]) if len(sys.argv) > 1 else 5)
