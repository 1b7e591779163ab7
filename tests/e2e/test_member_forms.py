"""Every kind of member plays in either of its stored forms. One project (a
picture with a mask and an entering sound, a video, music) is built twice by
gdbuild.exe: as a screensaver, where zlib shrinks each of these members and
they are stored compressed, and as a preview, which stores each as it is. Both
screensavers run: the picture shows with its mask, the video plays, the
entering sound and the music are unpacked and played. A photo and a noise
recording, which compressing would not shrink, are stored as they are by the
real build too."""

import subprocess
import sys
import time
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from tests.harness import gdproject, gdwine  # noqa: E402

SHOTS = gdwine.BUILD_ROOT / "e2e-shots" / "member-forms"
TITLE = "Stored Forms"
RED, GREEN, BLACK = (255, 0, 0), (0, 255, 0), (0, 0, 0)


def near(p, q, tolerance=60):
    return all(abs(a - b) <= tolerance for a, b in zip(p, q))


def peek(scr):
    """What the package behind `scr` holds, read by the native gdpeek tool."""
    tool = gdwine.NATIVE_BUILD / "package" / "tools" / "gdpeek"
    out = subprocess.run([str(tool), str(scr)], capture_output=True, text=True, check=True, timeout=60).stdout
    return dict(line.split("=", 1) for line in out.splitlines())


class MemberForms(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.session = gdwine.WineSession().__enter__()
        cls.work = gdwine.scratch_dir("gd-member-forms-")
        w = cls.work
        run = lambda *args: subprocess.run(list(map(str, args)), check=True, timeout=120)  # noqa: E731
        # Members that zlib shrinks: a bitmap, a bitmap mask (left half shown), a Cinepak
        # video (red for half a second, then green), a tone and a melody as WAV.
        run("convert", "-size", "400x300", "xc:red", "-type", "TrueColor", "BMP3:" + str(w / "red.bmp"))
        run("convert", "-size", "200x300", "xc:white", "-size", "200x300", "xc:black", "+append", "-type",
            "TrueColor", "BMP3:" + str(w / "mask.bmp"))
        run("ffmpeg", "-loglevel", "error", "-y", "-f", "lavfi", "-i", "color=c=red:size=320x240:rate=10:duration=0.5",
            "-f", "lavfi", "-i", "color=c=lime:size=320x240:rate=10:duration=0.5", "-filter_complex",
            "[0:v][1:v]concat=n=2:v=1[v]", "-map", "[v]", "-c:v", "cinepak", w / "clip.avi")
        run("sox", "-n", "-r", "11025", "-c", "1", "-b", "16", w / "enter.wav", "synth", "0.8", "square", "880")
        run("sox", "-n", "-r", "22050", "-c", "1", "-b", "16", w / "melody.wav", "synth", "2.5", "sine", "440")
        # Members that it does not: a photo and a noise recording.
        run("convert", "-size", "1000x750", "-seed", "3", "plasma:fractal", "-resize", "400x300!", "-attenuate", "0.3",
            "+noise", "Gaussian", "-quality", "90", w / "photo.jpg")
        run("sox", "-R", "-n", "-r", "22050", "-c", "1", "-b", "16", w / "noise.wav", "synth", "2.5", "whitenoise")
        win = cls.session.windows_path
        centred = dict(Position=2)
        cls.project = gdproject.write_project(
            w / "Forms.gdk",
            media=[(win(w / "red.bmp"), dict(centred, ImageMask=win(w / "mask.bmp"), ImageSound=win(w / "enter.wav"))),
                   (win(w / "clip.avi"), centred), (win(w / "photo.jpg"), centred)],
            music=[win(w / "melody.wav"), win(w / "noise.wav")],
            SSTitle=TITLE, Seconds=4, Order=0, Effect="01", EffectSpeed=10, Gradient=False, BgColor1=0,
            Output=win(w / "Forms"))

    @classmethod
    def tearDownClass(cls):
        cls.session.__exit__(None, None, None)
        gdwine.remove_tree(cls.work)

    def temp_files(self, prefix):
        users = Path(self.session.env["WINEPREFIX"]) / "drive_c" / "users"
        return [p for p in users.rglob("SS*") if p.name.upper().startswith(prefix)]

    def plays(self, scr, form):
        """Runs `scr` until the masked picture, both video colours, the entering sound's and the
        melody's unpacked files have all been seen."""
        for prefix in ("SSSND", "SSESND", "SSIMG", "SSMASK"):
            for stale in self.temp_files(prefix):
                stale.unlink()
        self.session.move_mouse(0, 0)
        proc = self.session.run(scr, "/s")
        self.addCleanup(self.session.end, proc)
        self.session.wait_window(f"^{TITLE}$", timeout=30)
        pixels = [gdwine.ScreenPixel(self.session.env["DISPLAY"], x, 384) for x in (340, 400, 512, 650)]
        sizes = {"SSESND": (self.work / "enter.wav").stat().st_size, "SSSND": (self.work / "melody.wav").stat().st_size}
        seen = set()
        try:
            deadline = time.monotonic() + 60
            while time.monotonic() < deadline and len(seen) < 5:
                outside, left, centre, right = (p.read() for p in pixels)
                # The picture, 400 x 300 centred (312 to 712), its right half masked away to the
                # black background.
                if near(outside, RED) and near(left, RED) and near(right, BLACK):
                    if "picture" not in seen:
                        self.session.screenshot(SHOTS / f"{form}-picture.png")
                    seen.add("picture")
                # The video, 320 x 240 centred (352 to 672): black beside it.
                for name, colour in (("video red", RED), ("video green", GREEN)):
                    if near(outside, BLACK) and near(centre, colour) and near(right, colour):
                        if name not in seen:
                            self.session.screenshot(SHOTS / f"{form}-{name.replace(' ', '-')}.png")
                        seen.add(name)
                for prefix, size in sizes.items():
                    try:
                        if any(f.stat().st_size == size for f in self.temp_files(prefix)):
                            seen.add(prefix)
                    except FileNotFoundError:  # deleted between listing and reading
                        pass
                time.sleep(0.01)
        finally:
            for p in pixels:
                p.close()
        self.assertEqual(seen, {"picture", "video red", "video green", "SSESND", "SSSND"}, form)
        self.session.key("Escape")
        self.assertEqual(self.session.wait_exit(proc, timeout=15), 0)

    def test_compressed_members_play(self):
        scr = self.work / "Forms.scr"
        code, _, errors = self.session.gdbuild(self.project)
        self.assertEqual(code, 0, errors)
        held = peek(scr)
        # zlib shrinks the bitmap, its mask, the video, the entering sound and the melody ...
        for member in ("item0", "item1", "mask0", "sound0", "music0"):
            self.assertGreater(int(held[f"{member}.stored_size"]), 0, member)
        # ... but not the photo or the noise, which stay as they are.
        for member in ("item2", "music1"):
            self.assertEqual(int(held[f"{member}.stored_size"]), 0, member)
        self.plays(scr, "compressed")

    def test_raw_members_play(self):
        scr = self.work / "FormsRaw.scr"
        code, _, errors = self.session.gdbuild(self.project, out=self.session.windows_path(scr), preview=True)
        self.assertEqual(code, 0, errors)
        held = peek(scr)
        for member in ("item0", "item1", "item2", "mask0", "sound0", "music0", "music1"):
            self.assertEqual(int(held[f"{member}.stored_size"]), 0, member)
        self.plays(scr, "raw")


if __name__ == "__main__":
    unittest.main()
