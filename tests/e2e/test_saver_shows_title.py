"""A screensaver built onto the real saver.bin finds its package and shows its title."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from tests.harness import gdwine  # noqa: E402

SHOTS = gdwine.BUILD_ROOT / "e2e-shots"


class SaverShowsTitle(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.session = gdwine.WineSession().__enter__()
        cls.work = gdwine.scratch_dir()

    @classmethod
    def tearDownClass(cls):
        cls.session.__exit__(None, None, None)
        gdwine.remove_tree(cls.work)

    def test_title_window_covers_the_screen_and_a_key_ends_it(self):
        picture = gdwine.make_picture(self.work / "sea.jpg", "gradient:blue-green")
        scr = gdwine.gdpack(self.work / "Harbour.scr", "Harbour Lights", items=[picture])

        proc = self.session.run(scr, "/s")
        window = self.session.wait_window("^Harbour Lights$", timeout=20)
        self.assertEqual(self.session.window_name(window), "Harbour Lights")
        x, y, w, h = self.session.window_geometry(window)
        self.assertEqual((x, y), (0, 0))
        self.assertGreaterEqual((w, h), (1024, 768))

        shot = self.session.screenshot(SHOTS / "saver_title.png")
        rows = gdwine.pixels(shot)
        # The title is drawn in white in the middle of a black screen.
        middle = [p for row in rows[334:434] for p in row[262:762]]
        self.assertTrue(any(p == (255, 255, 255) for p in middle), "no title text in the middle")
        self.assertEqual(rows[5][5], (0, 0, 0))
        self.assertEqual(rows[-5][-5], (0, 0, 0))

        self.session.key("space")
        self.assertEqual(self.session.wait_exit(proc, timeout=10), 0)

    def test_a_stub_without_package_does_not_show_the_slideshow(self):
        bare = self.work / "Bare.scr"
        bare.write_bytes((gdwine.DIST / "saver.bin").read_bytes())
        proc = self.session.run(bare, "/s")
        # The damaged-package message box appears instead of a full-screen window.
        box = self.session.wait_window("^Screen Saver$", timeout=20)
        x, y, w, h = self.session.window_geometry(box)
        self.assertLess(w, 1024)
        self.session.key("Return")
        self.assertEqual(self.session.wait_exit(proc, timeout=10), 1)


if __name__ == "__main__":
    unittest.main()
