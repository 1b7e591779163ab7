"""The product's main job, shown: makes a project of photographs, a video clip, labels, a
gradient background and music, opens it in the builder and photographs its pages, builds it with
the builder's Create command, runs the screensaver on a 1280 x 720 display while recording it,
ends it with a key, and leaves a contact sheet and an animation of it all in the output folder.

    python3 -m demo.tour [output folder]   (scripts/demo.sh installs and builds first)"""

import shutil
import sys
import tempfile
import time
from pathlib import Path

from demo import builder_tour, media, project, sheet, show
from tests.harness import gdwine
from tests.harness.builder import BUILDER_KEY, DESKTOP_KEY
from tests.harness.isolated import start_audio

SCREEN = (1280, 720)
CLIP_SECONDS = 6


def make_media(out):
    folder = out / "media"
    if folder.exists():
        shutil.rmtree(folder)
    media.copy_photos([i.photo for i in project.ITEMS if i.photo], folder)
    clip = next(i for i in project.ITEMS if i.video)
    media.forest_walk(folder / clip.file, media.wallpaper(project.CLIP_PHOTO), seconds=CLIP_SECONDS)
    media.music(folder / project.MUSIC)
    return [folder / i.file for i in project.ITEMS]


def record_show(session, scr, work):
    """Runs the screensaver with /s, records it round once and ends it with a key; returns
    (recording, exit code)."""
    title = f"^{project.TITLE}$"
    proc = session.run(scr, "/s")
    window = session.wait_window(title, timeout=60)
    gdwine.wait_until(lambda: session.window_geometry(window) == (0, 0, *SCREEN), 20, interval=0.2,
                      what="the screensaver full screen")
    # The first picture on screen (not the black of a window just shown) before the recording starts.
    probe = work / "first.png"
    gdwine.wait_until(lambda: builder_tour.spread(session.screenshot(probe), (0, 0, *SCREEN)) > 20, 30,
                      interval=0.2, what="the first picture")
    # Where the first picture is seen again once the show has come round: points of the photograph
    # away from its label.
    points = [gdwine.ScreenPixel(session.env["DISPLAY"], x, y)
              for x, y in ((300, 200), (640, 360), (900, 500), (1000, 150), (420, 560))]
    seen = [None]

    def standing():
        now = [p.read() for p in points]
        same, seen[0] = now == seen[0], now
        return now if same else None

    first = gdwine.wait_until(standing, 20, interval=0.2, what="the first picture standing")
    recorder = show.ScreenRecorder(session.env, work / "show.mkv", f"{SCREEN[0]}x{SCREEN[1]}")
    try:
        # Round once: the first picture, each item's transition and display time, the clip, and the
        # transition back to the first, which takes 1.6 s here. A loaded machine's transitions take
        # longer: up to 4 s each are waited for.
        photos = sum(1 for i in project.ITEMS if not i.video)
        least = project.SECONDS + (photos - 1) * project.SECONDS + CLIP_SECONDS
        most = project.SECONDS + (photos - 1) * (project.SECONDS + 4) + 4 + CLIP_SECONDS + 4
        since = time.monotonic()

        def round_once():
            if proc.poll() is not None:
                return True
            return time.monotonic() - since > least and all(
                builder_tour.near(p.read(), colour, 12) for p, colour in zip(points, first))

        try:
            gdwine.wait_until(round_once, most, interval=0.05, what="the first picture again")
            # A moment of it standing, for the animation's end.
            end = time.monotonic() + 1.5
            gdwine.wait_until(lambda: time.monotonic() > end, 5, interval=0.1, what="the first picture standing")
        except gdwine.WaitTimeout:
            print("the show had not come round to its first picture in time: what was recorded is shown")
        running = proc.poll() is None
        session.key("space")
        code = session.wait_exit(proc, 30)
    finally:
        recording = recorder.stop()
        for p in points:
            p.close()
    if not running:
        raise RuntimeError(f"the screensaver ended by itself with exit code {code}")
    return recording, code


def main(out_dir):
    started = time.monotonic()
    out = Path(out_dir).resolve()
    out.mkdir(parents=True, exist_ok=True)
    # What an earlier run left.
    for old in list(out.glob("*.png")) + list(out.glob("*.webm")) + list(out.glob("*.scr")):
        old.unlink()
    shutil.rmtree(out / "frames", ignore_errors=True)
    files = make_media(out)
    scr = out / project.SCREENSAVER
    session = gdwine.OwnDisplaySession(screen=f"{SCREEN[0]}x{SCREEN[1]}x24")
    # Built beside the project: a target in a folder that exists is built without the save dialog.
    tour = project.write(out, session.windows_path(scr))
    frames = out / "frames"
    frames.mkdir()
    work = Path(tempfile.mkdtemp(prefix="gd-demo-"))
    audio = None
    try:
        audio, session.env["PULSE_SERVER"] = start_audio(work, session.env)
        with session:
            # A user's first start: the builder's remembered windows and folders forgotten, 96 DPI.
            session.reg_delete_key(BUILDER_KEY)
            session.reg_add(DESKTOP_KEY, "LogPixels", "REG_DWORD", "96")
            session.reg_delete_key(f"HKCU\\Software\\Glimmerdeck\\{project.TITLE}")
            with builder_tour.BuilderTour(session, tour, out) as builder:
                pages = [(builder.media_page(files), "Builder, Media page: the rows with thumbnails and labels"),
                         (builder.step(2, "builder-background"), "Builder, Background page: the gradient"),
                         (builder.options_effects([i.effect for i in project.ITEMS]),
                          "Builder, Options page: the transition effects"),
                         (builder.step(6, "builder-create"), "Builder, Create page: F9 built the screensaver")]
                builder.create(scr)
                builder.close()
            print(f"built {scr} ({scr.stat().st_size} bytes) with the builder's Create Screensaver")
            recording, code = record_show(session, scr, work)
        print(f"the screensaver ended with exit code {code} after a key press")
        parts = show.stretches(show.frame_changes(recording))
        taken = []
        moments = show.moments(parts, project.ITEMS, CLIP_SECONDS)
        for n, moment in enumerate(moments, 1):
            path = show.take_frame(recording, moment.time, frames / f"show-{n:02d}.png")
            taken.append((path, moment.caption))
        blank = [p for p, _ in taken + pages if sheet.is_blank(p)]
        contact = sheet.contact_sheet(pages + taken, out / "tour.png")
        # The animation ends with the first picture back on screen.
        end = min(moments[-1].time + project.SECONDS, parts[-1].end) if moments else None
        webm = show.animation(recording, out / "show.webm", end=end)
    finally:
        if audio is not None and audio.poll() is None:
            audio.terminate()
            audio.wait(timeout=15)
        shutil.rmtree(work, ignore_errors=True)

    print(f"\nThe demo's files, in {out}:")
    print(f"  {scr.name}: the screensaver, built by the builder from {tour.name}")
    print(f"  {tour.name}: the project (open it with: wine dist/glimdeck.exe \"{tour}\"); its media in media/")
    for path, what in pages:
        print(f"  {path.name}: {what}")
    for path, caption in taken:
        print(f"  frames/{path.name}: the show on 1280 x 720: {caption}")
    print(f"  {contact.name}: a contact sheet of the builder's pages and the show's frames, named")
    print(f"  {webm.name}: the show round once as an animation with its music")
    print(f"done in {time.monotonic() - started:.0f} s")
    if blank:
        print("a screenshot shows nothing: " + ", ".join(str(p) for p in blank))
        return 1
    if len(taken) < 6:
        print(f"only {len(taken)} of the show's moments were found in the recording")
        return 1
    return 0 if code == 0 else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "out/demo"))
