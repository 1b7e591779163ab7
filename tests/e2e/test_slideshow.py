"""The slideshow plays: pictures of every format in turn, placed, masked and
labelled over a gradient background; an undecodable item does not stop it."""

import subprocess
import sys
import time
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from tests.harness import gdproject, gdwine  # noqa: E402
from tests.harness.scenario import Scenario  # noqa: E402

SHOTS = gdwine.BUILD_ROOT / "e2e-shots"
TITLE = "Slide Show"

RED, GREEN, BLUE, YELLOW = (255, 0, 0), (0, 255, 0), (0, 0, 255), (255, 255, 0)


def near(p, q, tolerance=40):
    return all(abs(a - b) <= tolerance for a, b in zip(p, q))


def classify(rows):
    """Which item a screenshot shows between transitions, or None."""
    centre = rows[384][512]
    if near(centre, RED) and near(rows[5][5], RED) and near(rows[762][1018], RED):
        return "jpg"  # 400 x 300 resized to fit: the whole screen
    if near(rows[200][512], GREEN) and not near(rows[60][512], GREEN) and near(rows[630][20], GREEN):
        return "png"  # 400 x 200 resized to fit: (0, 128, 1024, 640)
    if near(rows[384][450], BLUE, 8) and not near(rows[384][560], BLUE):
        return "bmp"  # 200 x 200 own size, centred, right half masked away
    if near(centre, YELLOW, 8) and not near(rows[384][600], YELLOW):
        return "gif"  # 100 x 100 own size, centred
    return None


class Slideshow(Scenario):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        w = cls.work
        gdwine.make_picture(w / "red.jpg", "xc:red", "400x300")
        gdwine.make_picture(w / "green.png", "xc:lime", "400x200")
        subprocess.run(["convert", "-size", "200x200", "xc:blue", "-type", "TrueColor", "BMP3:" + str(w / "blue.bmp")],
                       check=True, timeout=60)
        gdwine.make_picture(w / "yellow.gif", "xc:yellow", "100x100")
        subprocess.run(["convert", "-size", "100x200", "xc:white", "-size", "100x200", "xc:black", "+append",
                        str(w / "mask.png")], check=True, timeout=60)
        (w / "broken.jpg").write_bytes(b"this is not a picture" * 100)
        win = cls.session.windows_path
        label = dict(LabelText="HARBOUR", LabelFontName="Verdana", LabelFontSize=28, LabelFontStyle=2,
                     LabelFontColor=0xFFFFFF, LabelBackgroundColor=0, LabelTransparent=False, LabelShadow=False,
                     LabelAntialias=True, LabelPosition=6, LabelSpacingX=0, LabelSpacingY=0)
        media = [
            win(w / "red.jpg"),
            (win(w / "green.png"), label),
            (win(w / "blue.bmp"), dict(Position=2, ImageMask=win(w / "mask.png"))),
            (win(w / "yellow.gif"), dict(Position=2)),
            win(w / "broken.jpg"),
        ]
        cls.scr = w / "Show.scr"
        project = gdproject.write_project(
            w / "Show.gdk", media, SSTitle=TITLE, Seconds=2, Order=0, Effect="01", EffectSpeed=10,
            Gradient=True, BgColor1=0x800000, BgColor2=0x008000, GradientNum=1, StretchMode=0,
            Output=win(cls.scr))
        code, out, err = cls.session.gdbuild(project)
        assert code == 0, out + err

    def test_items_play_in_turn_placed_masked_and_labelled(self):
        proc = self.session.run(self.scr, "/s")
        self.session.wait_window(f"^{TITLE}$", timeout=30)
        states, stable = [], {}
        deadline = time.monotonic() + 16
        n = 0
        while time.monotonic() < deadline:
            shot = self.session.screenshot(SHOTS / f"slideshow-{n % 4}.png")
            rows = gdwine.pixels(shot)
            kind = classify(rows)
            if kind and (not states or states[-1] != kind):
                states.append(kind)
                stable[kind] = rows
                gdwine.shutil.copy(shot, SHOTS / f"slideshow-{kind}.png")
            n += 1
        self.session.key("space")
        self.assertEqual(self.session.wait_exit(proc, timeout=15), 0)

        order = ["jpg", "png", "bmp", "gif", "jpg"]
        self.assertTrue(any(states[i:i + 5] == order for i in range(len(states))),
                        f"items shown in this order: {states}")
        # The label: white text in a black box at the screen's centre, over the green item.
        box = [p for row in stable["png"][364:404] for p in row[432:592]]
        self.assertIn((255, 255, 255), box)
        self.assertIn((0, 0, 0), box)
        # The masked half of the blue item shows the background, exactly as beside the GIF.
        self.assertEqual(stable["bmp"][384][600], stable["gif"][384][600])
        self.assertFalse(near(stable["bmp"][384][600], BLUE))
        # The gradient background runs between its two colours.
        self.assertNotEqual(stable["gif"][10][10], stable["gif"][757][1013])


class TurnedPhotos(unittest.TestCase):
    """Photos stored turned, with the EXIF orientation that tells how to stand them up."""

    BODIES = {1: BLUE, 3: GREEN, 6: YELLOW, 8: (0, 255, 255)}

    def setUp(self):
        self.session = gdwine.WineSession().__enter__()
        self.addCleanup(self.session.__exit__, None, None, None)
        self.work = gdwine.scratch_dir()
        self.addCleanup(gdwine.remove_tree, self.work)

    def test_photos_show_upright_whatever_their_orientation(self):
        # Upright, each photo is 300 x 200 with a red square in its top-left corner; the
        # camera stores the pixels turned and says so in the tag.
        turns = {1: None, 3: "180", 6: "-90", 8: "90"}
        media = []
        for orientation, body in self.BODIES.items():
            photo = self.work / f"o{orientation}.jpg"
            colour = "rgb(%d,%d,%d)" % body
            args = ["convert", "-size", "300x200", f"xc:{colour}", "-fill", "red", "-draw", "rectangle 0,0 79,79"]
            if turns[orientation]:
                args += ["-rotate", turns[orientation]]
            subprocess.run(args + [str(photo)], check=True, timeout=60)
            subprocess.run(["exiftool", "-q", "-overwrite_original", f"-Orientation#={orientation}", str(photo)],
                           check=True, timeout=60)
            media.append(self.session.windows_path(photo))
        scr = self.work / "Turned.scr"
        project = gdproject.write_project(
            self.work / "Turned.gdk", media, SSTitle="Turned Photos", Seconds=1, Order=0, Effect="01",
            EffectSpeed=10, Gradient=False, BgColor1=0, StretchMode=0, Output=self.session.windows_path(scr))
        code, out, err = self.session.gdbuild(project)
        self.assertEqual(code, 0, out + err)

        proc = self.session.run(scr, "/s")
        self.session.wait_window("^Turned Photos$", timeout=30)
        # Fitted to 1024 x 768, an upright 3:2 photo covers (0, 43) to (1024, 725).
        seen = {}

        def every_photo_upright():
            shot = self.session.screenshot(SHOTS / "turned-now.png")
            rows = gdwine.pixels(shot)
            for orientation, body in self.BODIES.items():
                if (near(rows[384][700], body) and near(rows[60][20], RED) and near(rows[60][1000], body)
                        and near(rows[710][20], body) and near(rows[20][512], (0, 0, 0))):
                    if orientation not in seen:
                        gdwine.shutil.copy(shot, SHOTS / f"turned-{orientation}.png")
                    seen[orientation] = True
            return len(seen) == len(self.BODIES)

        try:
            gdwine.wait_until(every_photo_upright, 60, interval=0.2, what="each photo shown upright")
        finally:
            self.session.key("space")
            self.session.wait_exit(proc, timeout=15)


if __name__ == "__main__":
    unittest.main()
