"""Values the builder's windows never write but scripts, other tools or a hand-edited
registry can: a label whose size and style are "not set" (-1) still shows its text,
and an unknown stored item order plays the items in sequence."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from tests.harness import gdproject, gdwine  # noqa: E402
from tests.harness.scenario import Scenario  # noqa: E402

SHOTS = gdwine.BUILD_ROOT / "e2e-shots"
LABEL_TITLE = "Unset Label"
ORDER_TITLE = "Odd Order"
ORDER_KEY = "HKCU\\Software\\Glimmerdeck\\" + ORDER_TITLE

NAVY = (0, 0, 128)
COLOURS = {"red": (255, 0, 0), "green": (0, 255, 0), "blue": (0, 0, 255)}
LABEL_TEXT = "VIVID"


def near(p, q, tolerance=40):
    return all(abs(a - b) <= tolerance for a, b in zip(p, q))


def text_pixels(rows):
    """(x, y) of the light pixels of white text on the navy picture."""
    return [(x, y) for y, row in enumerate(rows) for x, p in enumerate(row) if min(p) > 150]


class ValuesFromOtherTools(Scenario):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.session.reg_delete_key(ORDER_KEY)
        w, win = cls.work, cls.session.windows_path

        gdwine.make_picture(w / "navy.png", "xc:navy", "400x300")
        label = dict(LabelText=LABEL_TEXT, LabelFontName="", LabelFontColor=0xFFFFFF, LabelTransparent=True,
                     LabelShadow=False, LabelAntialias=True, LabelPosition=6, LabelSpacingX=0, LabelSpacingY=0)
        # The same label without a size and style, and with the ones the properties window starts with.
        cls.label_scr = {}
        for name, size, style in (("unset", -1, -1), ("chosen", 20, 0)):
            cls.label_scr[name] = w / f"Label-{name}.scr"
            cls.build(w / f"Label-{name}.gdk",
                      [(win(w / "navy.png"), dict(label, LabelFontSize=size, LabelFontStyle=style))],
                      SSTitle=LABEL_TITLE, Effect="", Output=win(cls.label_scr[name]))

        for name in COLOURS:
            gdwine.make_picture(w / f"{name}.png", f"xc:{'lime' if name == 'green' else name}", "400x300")
        cls.order_scr = w / "Order.scr"
        cls.build(w / "Order.gdk", [win(w / f"{name}.png") for name in COLOURS], SSTitle=ORDER_TITLE, Seconds=1,
                  Order=0, Effect="", Output=win(cls.order_scr))

    @classmethod
    def build(cls, project_path, media, **settings):
        project = gdproject.write_project(project_path, media, StretchMode=0, **settings)
        code, out, err = cls.session.gdbuild(project)
        assert code == 0, out + err

    @classmethod
    def tearDownClass(cls):
        cls.session.reg_delete_key(ORDER_KEY)

    def run_saver(self, scr, title):
        proc = self.session.run(scr, "/s")
        self.addCleanup(self.session.end, proc)
        self.session.wait_window(f"^{title}$", timeout=30)
        return proc

    def end_saver(self, proc):
        self.session.key("space")
        self.assertEqual(self.session.wait_exit(proc, timeout=15), 0)

    def shown_label(self, name):
        """The screen once the label of the `name` screensaver shows on its picture."""
        proc = self.run_saver(self.label_scr[name], LABEL_TITLE)

        def label_shown():
            shot = self.session.screenshot(SHOTS / f"label-{name}.png")
            rows = gdwine.pixels(shot)
            return rows if near(rows[5][5], NAVY) and text_pixels(rows) else None

        try:
            return gdwine.wait_until(label_shown, timeout=20, what=f"the {name} label's text on the navy picture")
        finally:
            self.end_saver(proc)

    def test_a_label_without_size_and_style_shows_at_twenty_points_regular(self):
        unset = self.shown_label("unset")
        text = text_pixels(unset)
        xs, ys = [x for x, _ in text], [y for _, y in text]
        width, height = max(xs) - min(xs) + 1, max(ys) - min(ys) + 1
        # 20 points at 96 dpi is a 27-pixel em: capitals about 20 pixels high, centred on the screen.
        self.assertTrue(16 <= height <= 26 and 50 <= width <= 160, f"text {width} x {height} pixels")
        self.assertLess(abs((min(xs) + max(xs)) / 2 - 512), 8)
        self.assertLess(abs((min(ys) + max(ys)) / 2 - 384), 12)
        # Exactly the label drawn at 20 points with no style bits.
        differing = set(text) ^ set(text_pixels(self.shown_label("chosen")))
        self.assertFalse(differing, f"{len(differing)} text pixels differ from the label drawn at 20 points regular")

    def test_an_unknown_stored_order_shows_the_items_in_sequence(self):
        self.session.reg_add(ORDER_KEY, "DisplayOrder", "REG_DWORD", "7")
        proc = self.run_saver(self.order_scr, ORDER_TITLE)
        states = []

        def seen_two_rounds():
            shot = self.session.screenshot(SHOTS / "unknown-order.png")
            centre = gdwine.pixels(shot, crop=(512, 384, 1, 1))[0][0]
            shown = next((name for name, colour in COLOURS.items() if near(centre, colour)), None)
            if shown and (not states or states[-1] != shown):
                states.append(shown)
            return len(states) >= 6

        try:
            gdwine.wait_until(seen_two_rounds, timeout=25, what="six item changes")
        except gdwine.WaitTimeout as e:
            raise AssertionError(f"items shown: {states}") from e
        finally:
            self.end_saver(proc)
        names = list(COLOURS)
        for before, after in zip(states, states[1:]):
            self.assertEqual(after, names[(names.index(before) + 1) % len(names)], f"items shown: {states}")

if __name__ == "__main__":
    unittest.main()
