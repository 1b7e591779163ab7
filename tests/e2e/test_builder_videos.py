"""Videos in the builder: a clip's thumbnail is a frame of its own (a fade from
black shows its picture, not the black), the Media page's small preview plays
it with its size and length below, the properties window's information shows
its frame, size and length, the full preview plays it where its size code puts
it, and files that only claim to be videos never hang the builder."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from tests.harness import clips, gdmedia, gdproject, gdwine  # noqa: E402
from tests.harness.builder import DESKTOP_KEY, ID, PID, TITLE, Builder  # noqa: E402
from tests.harness.probe import Probe  # noqa: E402
from tests.harness.scenario import ROW, BuilderScenario  # noqa: E402

SHOTS = gdwine.BUILD_ROOT / "e2e-shots" / "builder-videos"
NEXT = 2  # the full preview toolbar's Next, by id


class BuilderVideos(BuilderScenario):
    scratch_prefix = "gd-builder-videos-"

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        w = cls.work
        cls.clip = clips.colour_seconds(w / "colours.mp4")
        cls.fade = clips.fade_in(w / "fade.mp4")
        cls.old = clips.cinepak(w / "old.avi")
        cls.picture = gdwine.make_picture(w / "picture.png", "xc:#2040c0", "400x300")
        cls.hostile = clips.hostile(w, cls.clip)

    # --- helpers -------------------------------------------------------------
    def open_project(self, name, media):
        project = gdproject.write_project(self.work / name, media=media)
        b = Builder(self.session, self.win(project), cwd=self.work)
        self.addCleanup(b.close)
        caption = f"{TITLE} - {name}"
        b.extra_captions = (caption,)
        b.wait_main(caption)
        self.wait_list(b, (0, len(media)))
        return b

    def thumbnail_centre(self, b, row):
        left, top, _, _ = self.control(b, "IDC_MEDIA_LIST").rect
        return left + 1 + 2 + 36, top + 1 + ROW * row + 2 + 27

    def wait_pixels(self, name, points, test, what, timeout=30):
        shot = SHOTS / f"{name}.png"

        def holds():
            self.session.screenshot(shot)
            return test(gdwine.probe(shot, points))

        gdwine.wait_until(holds, timeout, interval=0.3, what=what)

    # --- scenarios -----------------------------------------------------------
    def test_a_clip_shows_its_own_frame_its_size_and_its_length(self):
        b = self.open_project("clips.gdk", [self.win(self.clip), self.win(self.fade), self.win(self.picture)])
        # Thumbnails of real frames: the clip's red first second, the fade's white picture.
        self.wait_pixels("thumbnails", [self.thumbnail_centre(b, 0), self.thumbnail_centre(b, 1)],
                         lambda p: gdmedia.near(p[0], (255, 0, 0)) and gdmedia.near(p[1], (255, 255, 255)),
                         "the clips' own thumbnails")

        # The small preview plays the clip; its size and length stand below it.
        panel = self.control(b, "IDC_MEDIA_PREVIEW").rect
        centre = ((panel[0] + panel[2]) // 2, (panel[1] + panel[3]) // 2)
        self.click_row(b, 0)
        self.wait_pixels("small-preview-red", [centre], lambda p: gdmedia.near(p[0], (255, 0, 0)), "red in the preview")
        self.wait_pixels("small-preview-lime", [centre], lambda p: gdmedia.near(p[0], (0, 255, 0)),
                         "the clip playing on in the preview")
        gdwine.wait_until(lambda: self.control(b, "IDC_MEDIA_PREVIEW_INFO").text == "320x240, 0:03", 10,
                          interval=0.2, what="the clip's size and length")
        info = self.control(b, "IDC_MEDIA_PREVIEW_INFO").rect
        self.assertGreaterEqual(info[1], panel[3], "the size and length below the preview")

        # The properties window's information: the frame, its size and its length.
        self.press(b, "IDC_MEDIA_PROPERTIES")
        window = Probe(self.session, "Properties", "#32770")
        controls = window.wait()
        self.assertEqual(controls[PID["IDC_PROP_DIMENSIONS"]].text, "320x240")
        self.assertEqual(controls[PID["IDC_PROP_LENGTH"]].text, "0:03")
        self.assertTrue(controls[PID["IDC_PROP_LENGTH"]].visible and controls[PID["IDC_PROP_LENGTH_LABEL"]].visible)
        preview = controls[PID["IDC_PROP_PREVIEW"]].rect
        self.wait_pixels("properties-clip", [((preview[0] + preview[2]) // 2, (preview[1] + preview[3]) // 2)],
                         lambda p: gdmedia.near(p[0], (255, 0, 0)), "the clip's frame in the information")
        b.keys("Escape")
        window.gone()

        # A picture has no length; the small preview shows no size and length under it.
        self.click_row(b, 2)
        self.wait_list(b, (2, 3))
        gdwine.wait_until(lambda: self.control(b, "IDC_MEDIA_PREVIEW_INFO").text == "", 10, interval=0.2,
                          what="no size and length for a picture")
        self.press(b, "IDC_MEDIA_PROPERTIES")
        controls = window.wait()
        self.assertFalse(controls[PID["IDC_PROP_LENGTH"]].visible)
        self.assertEqual(controls[PID["IDC_PROP_DIMENSIONS"]].text, "400x300")
        b.keys("Escape")
        window.gone()

    def test_the_full_preview_plays_a_clip_where_its_size_code_puts_it(self):
        b = self.open_project("full.gdk", [(self.win(self.clip), {"Position": 2, "VideoPosition": 2})])
        self.click_row(b, 0)
        self.press(b, "IDC_MEDIA_FULL_PREVIEW")
        preview = Probe(self.session, "Fullscreen Preview")
        preview.wait()
        # It plays once: its seconds in order, and its last frame stays ...
        samples = gdmedia.sample_pixels(self.session.env["DISPLAY"], [(512, 384)], 30, gdmedia.colour_name,
                                        interval=0.02,
                                        until=lambda s: [v for v, _, _ in gdmedia.runs(s)][-2:] == [("lime",), ("blue",)])
        seen = [v[0] for v, _, _ in gdmedia.runs(samples) if v[0]]
        self.assertEqual(seen[-2:], ["lime", "blue"], gdmedia.runs(samples))
        # ... 320 x 240 on 1024 x 768, centred in the panel the screensaver gives it.
        box = gdmedia.bounding_box(self.session.screenshot(SHOTS / "full-preview.png"),
                                   lambda p: gdmedia.colour_name(p) is not None)
        self.assertEqual(box, (352, 264, 673, 505))
        b.keys("Escape")
        preview.gone()

    def test_files_that_are_no_videos_never_hang_the_builder(self):
        names = ["empty", "text", "picture", "truncated", "tiny", "claimed"]
        media = [self.win(self.picture)] + [self.win(self.hostile[n]) for n in names] + [self.win(self.old)]
        b = self.open_project("hostile.gdk", media)
        # Every row gets a thumbnail: the good picture its own, the clip 1 pixel
        # small its red, the others the video picture (or a frame, where one can be had).
        self.wait_pixels("hostile-thumbnails", [self.thumbnail_centre(b, 0), self.thumbnail_centre(b, 5)],
                         lambda p: gdmedia.near(p[0], (0x20, 0x40, 0xC0), 40) and gdmedia.near(p[1], (255, 0, 0)),
                         "the picture's and the tiny clip's thumbnails")
        # Each row in view selected in turn previews (or not) and the window answers.
        for row in range(6):
            self.click_row(b, row)
            self.wait_list(b, (row, len(media)))
        self.press(b, "IDC_MEDIA_PROPERTIES")
        window = Probe(self.session, "Properties", "#32770")
        window.wait()
        b.keys("Escape")
        window.gone()
        self.click_row(b, 0)
        self.wait_list(b, (0, len(media)))
        self.press(b, "IDC_MEDIA_FULL_PREVIEW")
        preview = Probe(self.session, "Fullscreen Preview")
        preview.wait()
        # The full preview steps through every file with the toolbar's Next, round to
        # the picture again: each one is shown (or its background) and the preview answers.
        toolbar = Probe(self.session, "Toolbar", "GlimmerdeckPreviewToolbar")
        for row in [*range(1, len(media)), 0]:
            button = toolbar.wait_for(lambda c: NEXT in c and c[NEXT].visible and c[NEXT].enabled, "Next")[NEXT]
            self.session.move_mouse(*button.centre())
            self.session.click(1)
            self.wait_list(b, (row, len(media)))
            self.assertIsNotNone(preview.controls(), f"the preview stands after row {row}")
        self.wait_pixels("hostile-preview-round", [(512, 384)],
                         lambda p: gdmedia.near(p[0], (0x20, 0x40, 0xC0), 40), "the picture in the preview again")
        b.keys("Escape")
        preview.gone()
        self.wait_list(b, (0, len(media)))
        self.session.screenshot(SHOTS / "hostile.png")

    def test_media_page_with_a_clip_at_144_dpi(self):
        self.session.reg_add(DESKTOP_KEY, "LogPixels", "REG_DWORD", "144")
        self.addCleanup(self.session.reg_add, DESKTOP_KEY, "LogPixels", "REG_DWORD", "96")
        b = self.open_project("dpi.gdk", [self.win(self.clip)])
        self.click_row(b, 0)
        gdwine.wait_until(lambda: self.control(b, "IDC_MEDIA_PREVIEW_INFO").text == "320x240, 0:03", 20,
                          interval=0.2, what="the clip's size and length")
        c = b.main_controls()
        panel, info = c[ID["IDC_MEDIA_PREVIEW"]], c[ID["IDC_MEDIA_PREVIEW_INFO"]]
        shot = self.session.screenshot(SHOTS / "media-page-144dpi.png")
        if info.visible:
            self.assertGreaterEqual(info.rect[1], panel.rect[3])
            self.assertGreaterEqual(info.rect[3] - info.rect[1], 14 * 144 // 96 - 1, "its line grows with the DPI")
        else:
            # No room below the preview on this screen: the line stands on a dark strip at the picture's foot.
            left, _, right, bottom = panel.rect
            strip = gdwine.pixels(shot, crop=(left + 2, bottom - 2 - 14 * 144 // 96, right - left - 4, 14 * 144 // 96))
            lit = sum(1 for row in strip for p in row if min(p) > 150)
            dark = sum(1 for row in strip for p in row if max(p) < 60)
            self.assertGreater(lit, 20, "the text's pixels")
            self.assertGreater(dark, lit, "on the dark strip")


if __name__ == "__main__":
    unittest.main()
