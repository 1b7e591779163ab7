"""Slideshow benchmark under Wine: time to compose one item from a 24-megapixel
JPEG onto 1920 x 1080; then a slideshow of such photos run twice, with the next
item composed ahead and without: each step's time from the step timer's tick to
the transition's start (median and worst), and the runtime's resident memory
(sampled twice a second). Prints figures; asserts nothing.

    python3 scripts/bench_slideshow.py [items]

Needs the built trees (scripts/build.sh)."""

import statistics
import subprocess
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from tests.harness import gdwine  # noqa: E402


def resident_mb(pid):
    try:
        for line in Path(f"/proc/{pid}/status").read_text().splitlines():
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    except OSError:
        pass
    return None


def runtime_pid(name):
    """The Linux process that runs the Windows program (Wine names it after the file)."""
    r = subprocess.run(["pgrep", "-f", name], capture_output=True, text=True)
    pids = [int(p) for p in r.stdout.split()]
    return max(pids) if pids else None


def main(items):
    work = gdwine.BUILD_ROOT / "bench-slideshow"
    work.mkdir(parents=True, exist_ok=True)
    photo = work / "photo24.jpg"
    if not photo.exists():
        subprocess.run(["convert", "-size", "6000x4000", "plasma:fractal", "-quality", "90", str(photo)],
                       check=True, timeout=600)
    scr = work / f"Photos{items}-2s.scr"
    if not scr.exists():
        gdwine.gdpack(scr, "Photo Bench", items=[photo] * items, seconds=2)

    with gdwine.WineSession(screen="1920x1080x24") as session:
        bench = gdwine.BUILD_ROOT / "win64" / "saver" / "bench" / "compose_bench.exe"
        r = subprocess.run(["wine", str(bench), session.windows_path(photo), "1920", "1080", "3"],
                           env=session.env, capture_output=True, text=True, timeout=600)
        print(r.stdout, end="")
        # Steps from the step timer's tick until the transition has started, with the next
        # item composed ahead and without (GD_PREFETCH=0), one show after the other.
        for prefetch in ("1", "0"):
            log = work / f"steps-{prefetch}.txt"
            log.unlink(missing_ok=True)
            samples = run_show(session, scr, items, log, prefetch)
            steps = [float(x) for x in log.read_text().split()] if log.exists() else []
            label = "with prefetch" if prefetch == "1" else "without prefetch"
            if steps:
                print(f"tick to transition start {label}: median {statistics.median(steps):.1f} ms, "
                      f"worst {max(steps):.1f} ms over {len(steps)} steps")
            if samples:
                tenth = max(1, len(samples) // 10)
                print(f"runtime resident memory {label} over {len(samples)} samples: peak {max(samples):.0f} MB, "
                      f"first tenth mean {sum(samples[:tenth]) / tenth:.0f} MB, "
                      f"last tenth mean {sum(samples[-tenth:]) / tenth:.0f} MB")


def run_show(session, scr, items, log, prefetch):
    """Runs the show until `items` steps are logged; returns resident memory samples (MB)."""
    proc = session.run(scr, "/s", env={"GD_STEP_LOG": session.windows_path(log), "GD_PREFETCH": prefetch})
    session.wait_window("^Photo Bench$", timeout=60)
    pid = runtime_pid(scr.name)
    samples = []
    deadline = time.monotonic() + items * 8
    while time.monotonic() < deadline and proc.poll() is None:
        if log.exists() and len(log.read_text().split()) >= items:
            break
        mb = resident_mb(pid) if pid else None
        if mb:
            samples.append(mb)
        time.sleep(0.5)
    session.key("space")
    session.wait_exit(proc, 30)
    return samples

if __name__ == "__main__":
    main(int(sys.argv[1]) if len(sys.argv) > 1 else 50)
