"""Start-up benchmark of the builder under Wine, beside the runtime's: for
glimdeck.exe the time from program entry to the main window's first paint
(measured inside the program) and from process start to that paint (measured
here); for the runtime the same two figures for a one-item screensaver, from
the same session.

    python3 scripts/bench_builder_startup.py [runs]

Needs the built trees (scripts/build.sh). Prints a table; asserts nothing."""

import statistics
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from tests.harness import gdwine  # noqa: E402


def measure(session, program, args, mark, trace, stop):
    trace.unlink(missing_ok=True)
    env = {"GD_STARTUP_TRACE": session.windows_path(trace)}
    start = time.monotonic()
    proc = session.run(program, *args, env=env)
    gdwine.wait_until(lambda: trace.exists() and mark in trace.read_text(), 60, interval=0.002, what=mark)
    whole = (time.monotonic() - start) * 1000
    inside = float(trace.read_text().split("=")[1])
    stop(proc)
    return inside, whole


def main(runs):
    work = gdwine.BUILD_ROOT / "bench-builder-startup"
    work.mkdir(parents=True, exist_ok=True)
    picture = gdwine.make_picture(work / "one.jpg", "gradient:navy-gold", "640x480")
    scr = work / "One.scr"
    if not scr.exists():
        gdwine.gdpack(scr, "Startup one", items=[picture])

    with gdwine.WineSession() as session:
        def stop_runtime(proc):
            session.key("space")
            session.wait_exit(proc, 15)

        programs = [
            ("glimdeck.exe (main window)", gdwine.DIST / "glimdeck.exe", [], "main_window_painted", session.end),
            ("saver, 1 item (/s)", scr, ["/s"], "first_paint", stop_runtime),
        ]
        print(f"{'program':>28} {'entry->paint ms':>16} {'process->paint ms':>18}")
        for name, program, args, mark, stop in programs:
            results = [measure(session, program, args, mark, work / "trace.txt", stop) for _ in range(runs)]
            inside = statistics.median(r[0] for r in results)
            whole = statistics.median(r[1] for r in results)
            print(f"{name:>28} {inside:16.1f} {whole:18.1f}")


if __name__ == "__main__":
    main(int(sys.argv[1]) if len(sys.argv) > 1 else 5)
