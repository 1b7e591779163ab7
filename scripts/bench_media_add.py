"""Adding photos to the builder's media list under Wine: the time from the
Open dialog's OK to the list showing every row, the time until every thumbnail
has arrived, and how long the window kept its user waiting meanwhile (the
longest and the median answer to WM_NULL sent every few milliseconds from
another process, as the system does to find hung windows): once from the OK
on, which includes the system's Open dialog reading the names, and once
while the thumbnails load.

    python3 scripts/bench_media_add.py [--count N] [--size WxH] [--against DIST]

Two sets of the same photos are added, one with the 160 x 120 EXIF previews
cameras store and one without. With --against, the builder in another build's
dist folder (today's path, for example a build of main) adds the same files
after this one, and the ratios are printed.

Needs the built trees (scripts/build.sh). Prints figures; asserts nothing.
Targets: rows shown under 0.5 s; no answer slower than 100 ms; with previews
every thumbnail within 5 s and at least 10 times sooner than today's path;
without them at least twice as soon on a machine of 4 cores or more."""

import argparse
import os
import shutil
import subprocess
import sys
import threading
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from tests.harness import gdwine  # noqa: E402
from tests.e2e.test_builder_window import BUILDER, ID, Builder, Probe  # noqa: E402

PING = gdwine.BUILD_ROOT / "win64" / "tests" / "ping_window.exe"


def figures(trace):
    values = {}
    for line in trace.read_text().splitlines():
        name, _, value = line.partition("=")
        values[name] = float(value)
    return values


def make_photos(work, count, size, previews):
    """`count` photos of `size` in their own folder: a few distinct pictures,
    copied under many names (each copy is decoded anew)."""
    kind = "previews" if previews else "plain"
    photos = work / f"photos-{size}-{kind}"
    if (photos / f"p{count:04d}.jpg").exists():
        return photos
    photos.mkdir(parents=True, exist_ok=True)
    originals = []
    for i, spec in enumerate(["gradient:navy-gold", "gradient:red-cyan", "plasma:", "gradient:green-white"]):
        upright = gdwine.make_picture(work / f"o{i}-{size}.png", spec, size)
        if previews:
            originals.append(gdwine.make_camera_photo(work / f"o{i}-{size}-{kind}.jpg", upright, 1, "160x120"))
        else:
            original = work / f"o{i}-{size}-{kind}.jpg"
            subprocess.run(["convert", str(upright), "-quality", "90", str(original)], check=True, timeout=300)
            originals.append(original)
    for n in range(1, count + 1):
        shutil.copyfile(originals[n % len(originals)], photos / f"p{n:04d}.jpg")
    return photos


def measure(program, photos, count, work):
    trace = work / "trace.txt"
    trace.unlink(missing_ok=True)
    with gdwine.WineSession() as session:
        b = Builder(session, env={"GD_STARTUP_TRACE": session.windows_path(trace)}, program=program)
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

            # One pinger from the dialog's OK (the system's dialog reads the names first), one
            # from the moment the rows show, while the thumbnails load.
            whole = pinger("whole")
            loading = pinger("loading")
            session.key("Return")
            start = time.monotonic()
            whole.start()
            gdwine.wait_until(lambda: trace.exists() and "media_rows_shown" in trace.read_text(), 60,
                              interval=0.01, what="the rows")
            loading.start()
            gdwine.wait_until(lambda: trace.exists() and "media_thumbnails_arrived" in trace.read_text(), 1800,
                              interval=0.05, what="every thumbnail")
            wall = time.monotonic() - start
        finally:
            b.close()
        whole.join(timeout=60)
        loading.join(timeout=60)
    f = figures(trace)
    return {"rows": f["media_rows_shown_ms"], "thumbnails": f["media_thumbnails_arrived_ms"], "wall": wall,
            "whole": pings.get("whole", "n/a").strip(), "loading": pings.get("loading", "n/a").strip()}


def report(what, r):
    print(f"  {what}")
    print(f"    OK to every row shown:         {r['rows']:9.1f} ms (target < 500)")
    print(f"    OK to every thumbnail arrived: {r['thumbnails']:9.1f} ms ({r['wall']:.1f} s seen from outside)")
    print(f"    window answers from OK on:     {r['whole']}")
    print(f"    ... while thumbnails load:     {r['loading']} (target: max < 100 ms)")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--count", type=int, default=500)
    parser.add_argument("--size", default="4000x3000")
    parser.add_argument("--against", type=Path, help="another build's dist folder: today's path")
    args = parser.parse_args()
    work = gdwine.BUILD_ROOT / "bench-media-add"
    sets = {previews: make_photos(work, args.count, args.size, previews) for previews in (True, False)}
    builders = [("this build", BUILDER)]
    if args.against:
        builders.append((f"today's path ({args.against})", args.against / "glimdeck.exe"))
    results = {}
    for name, program in builders:
        for previews, photos in sets.items():
            results[(name, previews)] = measure(program, photos, args.count, work)
    print(f"{args.count} photos of {args.size}, {os.cpu_count()} cores")
    for (name, previews), r in results.items():
        report(f"{name}, {'with' if previews else 'without'} 160x120 EXIF previews", r)
    if args.against:
        for previews, target in ((True, "at least 10x, and at most 5 s"), (False, "at least 2x on 4+ cores")):
            ours = results[("this build", previews)]["thumbnails"]
            today = results[(builders[1][0], previews)]["thumbnails"]
            print(f"  {'with' if previews else 'without'} previews: {today / ours:6.1f}x sooner than today's path "
                  f"({ours / 1000:.2f} s against {today / 1000:.2f} s; target {target})")


if __name__ == "__main__":
    main()
