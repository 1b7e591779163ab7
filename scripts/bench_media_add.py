"""Adding 500 photos to the builder's media list under Wine: the time from the
Open dialog's OK to the list showing 500 rows, the time until every thumbnail
has arrived, and how long the window kept its user waiting meanwhile (the
longest and the median answer to WM_NULL sent every few milliseconds from
another process, as the system does to find hung windows): once from the OK
on, which includes the system's Open dialog reading the names, and once
while the thumbnails load.

    python3 scripts/bench_media_add.py [count] [width]x[height]

Needs the built trees (scripts/build.sh). Prints figures; asserts nothing.
Targets: rows shown under 0.5 s; no answer slower than 100 ms."""

import shutil
import sys
import threading
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from tests.harness import gdwine  # noqa: E402
from tests.e2e.test_builder_window import ID, TITLE, Builder, Probe  # noqa: E402

PING = gdwine.BUILD_ROOT / "win64" / "tests" / "ping_window.exe"


def figures(trace):
    values = {}
    for line in trace.read_text().splitlines():
        name, _, value = line.partition("=")
        values[name] = float(value)
    return values


def main(count, size):
    work = gdwine.BUILD_ROOT / "bench-media-add"
    photos = work / "photos"
    if not (photos / f"p{count:04d}.jpg").exists():
        photos.mkdir(parents=True, exist_ok=True)
        # A few distinct photo-sized pictures, copied under many names: each copy is decoded anew.
        originals = [gdwine.make_picture(work / f"o{i}.jpg", spec, size) for i, spec in
                     enumerate(["gradient:navy-gold", "gradient:red-cyan", "plasma:", "gradient:green-white"])]
        for n in range(1, count + 1):
            shutil.copyfile(originals[n % len(originals)], photos / f"p{n:04d}.jpg")
    trace = work / "trace.txt"
    trace.unlink(missing_ok=True)

    with gdwine.WineSession() as session:
        b = Builder(session, env={"GD_STARTUP_TRACE": session.windows_path(trace)})
        try:
            main_window = b.wait_main()
            session.move_mouse(*main_window[ID["IDC_MEDIA_ADD"]].centre())
            session.click(1)
            dialog = Probe(session, "Open", "#32770")
            dialog.wait()
            session.xdotool("type", "--delay", "5", session.windows_path(photos) + "\\")
            session.key("Return")
            names = " ".join(f'"p{n:04d}.jpg"' for n in range(1, count + 1))
            session.xdotool("type", "--delay", "1", names)

            pings = {}

            def pinger(name):
                # Runs until the builder ends.
                return threading.Thread(target=lambda: pings.update(
                    {name: session.wine_command(PING, "GlimmerdeckBuilder", "900", timeout=1000)[1]}))

            # One pinger from the dialog's OK (the system's dialog reads the 500 names first), one
            # from the moment the rows show, while the thumbnails load.
            whole = pinger("whole")
            loading = pinger("loading")
            session.key("Return")
            start = time.monotonic()
            whole.start()
            gdwine.wait_until(lambda: trace.exists() and "media_rows_shown" in trace.read_text(), 60,
                              interval=0.01, what="the rows")
            loading.start()
            gdwine.wait_until(lambda: trace.exists() and "media_thumbnails_arrived" in trace.read_text(), 900,
                              interval=0.2, what="every thumbnail")
            wall = time.monotonic() - start
        finally:
            b.close()
        whole.join(timeout=60)
        loading.join(timeout=60)
    f = figures(trace)
    print(f"{count} photos of {size}")
    print(f"  OK to {count} rows shown:        {f['media_rows_shown_ms']:9.1f} ms (target < 500)")
    print(f"  OK to every thumbnail arrived: {f['media_thumbnails_arrived_ms']:9.1f} ms "
          f"({wall:.1f} s seen from outside)")
    print(f"  window answers from OK on:     {pings.get('whole', 'n/a').strip()}")
    print(f"  ... while thumbnails load:     {pings.get('loading', 'n/a').strip()} (target: max < 100 ms)")


if __name__ == "__main__":
    main(int(sys.argv[1]) if len(sys.argv) > 1 else 500, sys.argv[2] if len(sys.argv) > 2 else "2000x1500")
