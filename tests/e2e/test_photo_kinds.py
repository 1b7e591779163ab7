"""Today's photo kinds in the builder and in a build: a scanner's TIFF (stored
turned, with its EXIF orientation) goes into the package as an upright JPEG and
plays in the screensaver, a transparent TIFF as a PNG; HEIC and WebP, which this
Wine cannot decode (as a Windows without Microsoft's extensions), give one clear
message when added and a line each in gdbuild's output while the rest builds."""

import os
import subprocess
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from tests.harness import gdproject, gdwine  # noqa: E402
from tests.e2e.test_builder_window import DESKTOP_KEY, ID, Builder  # noqa: E402

SHOTS = gdwine.BUILD_ROOT / "e2e-shots" / "photo-kinds"
SAVER_TITLE = "Scanned Harbour"
HEIC_TEXT = "HEIC pictures need the HEIF Image Extensions from the Microsoft Store on this computer"
WEBP_TEXT = "WebP pictures need the WebP Image Extensions from the Microsoft Store on this computer"
ROW = 57


def peek(scr, item=None, out=None):
    tool = gdwine.NATIVE_BUILD / "package" / "tools" / "gdpeek"
    args = [str(tool), str(scr)] + ([] if item is None else ["--item", str(item), str(out)])
    printed = subprocess.run(args, capture_output=True, text=True, check=True, timeout=60).stdout
    return dict(line.split("=", 1) for line in printed.splitlines())


def run(*args):
    subprocess.run([str(a) for a in args], check=True, timeout=120, capture_output=True)


class PhotoKinds(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.session = gdwine.WineSession().__enter__()
        cls.work = gdwine.scratch_dir("gd-photo-kinds-")
        cls.session.reg_add(DESKTOP_KEY, "LogPixels", "REG_DWORD", "96")
        w = cls.work
        # Upright: red in the top-left quarter, blue elsewhere (4:3, so it fills the screen).
        run("convert", "-size", "400x300", "xc:blue", "-fill", "red", "-draw", "rectangle 0,0 199,149",
            f"PNG24:{w / 'upright.png'}")
        cls.tiff = w / "scan.tif"
        run("convert", w / "upright.png", "-rotate", "-90", "-orient", "RightTop", "-compress", "none", cls.tiff)
        cls.alpha = w / "logo.tif"
        run("convert", "-size", "200x100", "xc:green", "-size", "200x100", "xc:#FFFF0080", "+append", cls.alpha)
        run("convert", w / "upright.png", "-quality", "90", w / "upright.jpg")
        cls.heic = w / "IMG_0001.HEIC"
        run("heif-enc", "-q", "80", "-o", cls.heic, w / "upright.jpg")
        cls.webp = w / "banner.webp"
        run("cwebp", "-quiet", w / "upright.png", "-o", cls.webp)
        cls.jpeg = gdwine.make_picture(w / "sea.jpg", "gradient:navy-gold")

    @classmethod
    def tearDownClass(cls):
        cls.session.__exit__(None, None, None)
        gdwine.remove_tree(cls.work)

    def test_gdbuild_converts_the_tiffs_names_what_heic_and_webp_need_and_the_tiff_plays(self):
        win = self.session.windows_path
        originals = {p: p.read_bytes() for p in (self.tiff, self.alpha, self.heic)}
        project = gdproject.write_project(
            self.work / "Kinds.gdk", media=[win(p) for p in (self.tiff, self.heic, self.alpha, self.webp, self.jpeg)],
            SSTitle=SAVER_TITLE, Seconds=30, Output=win(self.work / "Kinds"))
        code, printed, errors = self.session.gdbuild(project)
        errors = errors.replace("\r", "")
        self.assertEqual(code, 0, errors)
        self.assertIn("[9/9]", printed)  # every item, the rest built
        self.assertEqual(errors.splitlines(), [f"{HEIC_TEXT}: {win(self.heic)}", f"{WEBP_TEXT}: {win(self.webp)}"])
        scr = self.work / "Kinds.scr"
        package = peek(scr)
        self.assertEqual([package[f"item{i}.extension"] for i in range(5)], [".jpg", ".heic", ".png", ".webp", ".jpg"])
        for path, data in originals.items():
            self.assertEqual(path.read_bytes(), data, f"{path.name} is left as it was")
        # The members read back as the runtime unpacks them: an upright JPEG and a PNG with its alpha.
        jpeg, png = self.work / "item0.jpg", self.work / "item2.png"
        peek(scr, 0, jpeg)
        peek(scr, 2, png)
        self.assertEqual(jpeg.read_bytes()[:2], b"\xff\xd8")
        self.assertEqual(png.read_bytes()[:8], b"\x89PNG\r\n\x1a\n")
        self.assertLess(jpeg.stat().st_size, self.tiff.stat().st_size // 4, "the raw TIFF is compressed")
        size = subprocess.run(["identify", "-format", "%wx%h", str(jpeg)], capture_output=True, text=True,
                              check=True).stdout
        self.assertEqual(size, "400x300", "stored turned, packed upright")
        corner, far = gdwine.probe(self._as_png(jpeg), [(20, 20), (380, 280)])
        self.assertTrue(corner[0] > 200 and corner[2] < 60 and far[2] > 200 and far[0] < 60, (corner, far))
        alpha = subprocess.run(["convert", str(png), "-format", "%[fx:int(255*p{300,50}.a)]", "info:"],
                               capture_output=True, text=True, check=True).stdout
        self.assertAlmostEqual(int(alpha), 128, delta=2)

        # The screensaver shows the TIFF upright over the whole 4:3 screen.
        proc = self.session.run(scr, "/s")
        try:
            self.session.wait_window(f"^{SAVER_TITLE}$", timeout=20)
            shot = SHOTS / "tiff-item.png"
            seen = []

            def tiff_shown():
                seen[:] = gdwine.probe(self.session.screenshot(shot), [(100, 100), (900, 650), (900, 100)])
                top_left, bottom_right, top_right = seen
                return (top_left[0] > 200 and top_left[2] < 60 and bottom_right[2] > 200 and bottom_right[0] < 60
                        and top_right[2] > 200)

            try:
                gdwine.wait_until(tiff_shown, 20, interval=0.3, what="the TIFF item")
            except gdwine.WaitTimeout:
                self.fail(f"the TIFF does not stand upright on the screen: {seen}")
            self.session.key("space")
            self.assertEqual(self.session.wait_exit(proc, timeout=15), 0)
        finally:
            self.session.end(proc)

    def _as_png(self, picture):
        out = picture.with_suffix(".check.png")
        run("convert", picture, f"PNG24:{out}")
        return out

    def test_adding_heic_and_webp_says_once_what_this_computer_needs_and_keeps_the_rows(self):
        b = Builder(self.session, cwd=self.work)
        self.addCleanup(b.close)
        b.wait_main()
        drop = Path(os.environ.get("GD_DROP_FILES", gdwine.BUILD_ROOT / "win64" / "tests" / "drop_files.exe"))
        code, _ = self.session.wine_command(drop, "GlimmerdeckBuilder", "200", "200",
                                            *map(self.session.windows_path,
                                                 (self.heic, self.tiff, self.webp, self.jpeg, self.heic)))
        self.assertEqual(code, 0)
        box = b.message_box(HEIC_TEXT)
        shot = SHOTS / "missing-decoders.png"
        self.session.screenshot(shot)
        text = next(t for t in box.texts() if t.startswith(HEIC_TEXT))
        # The probe reads the text without its line breaks (the screenshot shows them).
        self.assertEqual(text.replace("\r", "").replace("\n", ""),
                         HEIC_TEXT + "." + WEBP_TEXT + "." +
                         "The pictures stay in the list; they show once this computer reads them.")
        b.keys("Return")
        gdwine.wait_until(lambda: not any(t.startswith(HEIC_TEXT) for t in box.texts()), 10, what="the message closed")
        # One message for the whole drop: no second box follows, and every row stays.
        controls = b.main_controls()
        media = controls[ID["IDC_MEDIA_LIST"]]
        self.assertEqual(media.state.split("/")[1], "5")
        left, top, _, _ = media.rect
        # The TIFF's own thumbnail (upright: red top-left) beside the unreadable ones of HEIC and WebP.
        x = left + 1 + 2

        def thumbnails():
            self.session.screenshot(shot)
            points = [(x + 8, top + 1 + ROW * 1 + 2 + 6), (x + 64, top + 1 + ROW * 1 + 2 + 48),
                      (x + 36, top + 1 + ROW * 0 + 2 + 27), (x + 36, top + 1 + ROW * 2 + 2 + 27)]
            red, blue, heic, webp = gdwine.probe(shot, points)
            cross = all(p[0] > 150 and p[1] < 90 and p[2] < 90 for p in (heic, webp))
            return red[0] > 180 and red[2] < 80 and blue[2] > 180 and blue[0] < 80 and cross

        gdwine.wait_until(thumbnails, 30, interval=0.3, what="the TIFF's thumbnail beside two unreadable ones")
        # By the time every thumbnail has come no second box has followed.
        self.assertFalse(any(t.startswith(HEIC_TEXT) for t in box.texts()))

    def test_the_message_at_144_dpi(self):
        self.session.reg_add(DESKTOP_KEY, "LogPixels", "REG_DWORD", "144")
        self.addCleanup(self.session.reg_add, DESKTOP_KEY, "LogPixels", "REG_DWORD", "96")
        b = Builder(self.session, cwd=self.work)
        self.addCleanup(b.close)
        b.wait_main()
        drop = Path(os.environ.get("GD_DROP_FILES", gdwine.BUILD_ROOT / "win64" / "tests" / "drop_files.exe"))
        code, _ = self.session.wine_command(drop, "GlimmerdeckBuilder", "200", "200",
                                            *map(self.session.windows_path, (self.webp, self.heic)))
        self.assertEqual(code, 0)
        # The kinds in the order they came.
        box = b.message_box(WEBP_TEXT)
        self.session.screenshot(SHOTS / "missing-decoders-144dpi.png")
        self.assertTrue(any(t.replace("\r", "").replace("\n", "").startswith(WEBP_TEXT + "." + HEIC_TEXT + ".")
                            for t in box.texts()), box.texts())
        b.keys("Return")
        gdwine.wait_until(lambda: b.main_controls()[ID["IDC_MEDIA_LIST"]].state.split("/")[1] == "2", 10,
                          what="both rows kept")

    def test_camera_photos_with_exif_previews_show_upright_thumbnails_in_their_colours(self):
        # 3:2 photos, red in their top-left quarter and blue elsewhere as they stand; their
        # previews are 160 x 120 with the camera's black bars above and below.
        upright = {}
        for shape, size, quarter in (("wide", "1200x800", "599,399"), ("tall", "800x1200", "399,599")):
            upright[shape] = self.work / f"camera-{shape}.png"
            run("convert", "-size", size, "xc:blue", "-fill", "red", "-draw", f"rectangle 0,0 {quarter}",
                f"PNG24:{upright[shape]}")
        photos = [gdwine.make_camera_photo(self.work / "camera" / f"held{o}.jpg",
                                           upright["tall" if o in (6, 8) else "wide"], o)
                  for o in (1, 3, 6, 8)]
        b = Builder(self.session, cwd=self.work)
        self.addCleanup(b.close)
        b.wait_main()
        drop = Path(os.environ.get("GD_DROP_FILES", gdwine.BUILD_ROOT / "win64" / "tests" / "drop_files.exe"))
        code, _ = self.session.wine_command(drop, "GlimmerdeckBuilder", "200", "200",
                                            *map(self.session.windows_path, photos))
        self.assertEqual(code, 0)
        left, top, _, _ = b.main_controls()[ID["IDC_MEDIA_LIST"]].rect
        shot = SHOTS / "camera-thumbnails.png"
        seen = []

        def upright_thumbnails():
            self.session.screenshot(shot)
            points = []
            for row in range(4):
                x, y = left + 1 + 2, top + 1 + ROW * row + 2
                # The red quarter's corner and middle, the blue far corner, and the top and bottom edges.
                points += [(x + 3, y + 3), (x + 18, y + 13), (x + 68, y + 50), (x + 60, y + 2), (x + 36, y + 52)]
            colours = gdwine.probe(shot, points)
            seen[:] = colours
            rows = [colours[i:i + 5] for i in range(0, 20, 5)]

            def red(p):
                return p[0] > 180 and p[1] < 80 and p[2] < 80

            def blue(p):
                return p[2] > 180 and p[0] < 80 and p[1] < 80

            return all(red(c) and red(m) and blue(f) and blue(t) and blue(bottom) for c, m, f, t, bottom in rows)

        try:
            gdwine.wait_until(upright_thumbnails, 30, interval=0.3, what="four upright thumbnails")
        except gdwine.WaitTimeout:
            self.fail(f"thumbnails not upright in their colours: {seen}")


if __name__ == "__main__":
    unittest.main()
