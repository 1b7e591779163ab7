"""Exit latency of the runtime under Wine (with a window manager on the display):
many runs, input at a random moment (often during a transition), time from the
input to the end of the process, and a check that no item, mask, sound or music
file is left in the temporary folder. Prints the distribution; asserts nothing.

    python3 scripts/bench_exit.py [runs]"""

import random
import statistics
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from tests.harness import gdwine  # noqa: E402

TEMP_PREFIXES = ("SSIMG", "SSMASK", "SSSnd", "SSSND", "SSWIMG")


def main(runs):
    work = gdwine.BUILD_ROOT / "bench-exit"
    work.mkdir(parents=True, exist_ok=True)
    pictures = [gdwine.make_picture(work / f"{c}.jpg", f"plasma:{c}-white", "1280x960")
                for c in ("red", "green", "blue", "orange")]
    scr = gdwine.gdpack(work / "Exit.scr", "Exit Bench", items=pictures, seconds=1,
                        effects=",".join(str(e) for e in range(1, 121)), effect_speed=6)
    rng = random.Random(7)
    latencies, leftovers, during = [], 0, 0
    with gdwine.WineSession() as session:
        temp_root = Path(session.env["WINEPREFIX"]) / "drive_c"
        for _ in range(runs):
            session.move_mouse(500, 400)
            proc = session.run(scr, "/s")
            session.wait_window("^Exit Bench$", timeout=30)
            time.sleep(rng.uniform(0.3, 3.5))
            kind = rng.choice(["key", "move", "click"])
            start = time.monotonic()
            if kind == "key":
                session.key("space")
            elif kind == "move":
                session.move_mouse(520, 420)
            else:
                session.click(1)
            session.wait_exit(proc, timeout=30)
            latencies.append((time.monotonic() - start) * 1000)
            leftovers += sum(1 for p in temp_root.rglob("SS*") if p.name.startswith(TEMP_PREFIXES))
    latencies.sort()
    q = statistics.quantiles(latencies, n=100)
    print(f"{runs} runs, input to process end (ms): min {latencies[0]:.0f}, median {statistics.median(latencies):.0f}, "
          f"p90 {q[89]:.0f}, p99 {q[98]:.0f}, max {latencies[-1]:.0f}; "
          f"over 500 ms: {sum(1 for t in latencies if t > 500)}; media files left: {leftovers}")


if __name__ == "__main__":
    main(int(sys.argv[1]) if len(sys.argv) > 1 else 100)
