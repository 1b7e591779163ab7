"""Videos of today's containers in the running screensaver, decoded by Media
Foundation and drawn by the screensaver itself: the colour seconds of the test
clips seen in order where each size code puts them, their tones heard in order
on the null audio sink (and only the music when the video is muted), a video
coming in and going out through transitions, and files that only claim to be
videos never stopping the show."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from tests.harness import clips, gdmedia, gdwine  # noqa: E402
from tests.harness.scenario import Scenario  # noqa: E402

SHOTS = gdwine.BUILD_ROOT / "e2e-shots" / "videos"
W, H = 1024, 768
ORDER = ["red", "lime", "blue"]
TONES = [tone for _, _, tone in clips.SECONDS]
MUSIC_TONE = 250


def black(p):
    return all(c < 40 for c in p)


class Videos(Scenario):
    scratch_prefix = "gd-videos-"

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        w = cls.work
        cls.clips = {ext: clips.colour_seconds(w / f"colours.{ext}") for ext in ("mp4", "mov", "wmv")}
        cls.clips["wide.mov"] = clips.colour_seconds(w / "wide.mov", size="320x180")
        cls.magenta = gdwine.make_picture(w / "magenta.png", "xc:#ff00ff", "400x300")
        cls.white = gdwine.make_picture(w / "white.png", "xc:white", "400x300")
        cls.music = clips.tone(w / "music.wav", seconds=30, frequency=MUSIC_TONE)
        cls.hostile = clips.hostile(w, cls.clips["mp4"])

    # --- helpers ----------------------------------------------------------
    def temp_files(self):
        users = Path(self.session.env["WINEPREFIX"]) / "drive_c" / "users"
        return [p for p in users.rglob("SS*") if p.name.upper().startswith(("SSIMG", "SSSND"))]

    def start(self, name, **options):
        for stale in self.temp_files():
            stale.unlink()
        scr = gdwine.gdpack(self.work / f"{name}.scr", name, bgcolor=0x000000, **options)
        self.session.move_mouse(0, 0)
        proc = self.session.run(scr, "/s")
        self.addCleanup(self.session.end, proc)
        self.session.wait_window(f"^{name}$", timeout=30)
        return proc

    def finish(self, proc):
        self.session.key("Escape")
        self.assertEqual(self.session.wait_exit(proc, timeout=20), 0)
        self.assertEqual(self.temp_files(), [])

    def shot(self, name):
        return self.session.screenshot(SHOTS / f"{name}.png")

    def video_box(self, name):
        """Where the video's colours lie on the screen, once they show."""
        found = {}

        def showing():
            box = gdmedia.bounding_box(self.shot(name), lambda p: gdmedia.colour_name(p) is not None, step=1)
            found["box"] = box
            return box is not None and box[2] - box[0] > 100

        gdwine.wait_until(showing, 60, interval=0.3, what=f"{name}: the video on the screen")
        return found["box"]

    # --- scenarios ----------------------------------------------------------
    def test_each_container_shows_its_colours_in_order_where_its_size_code_puts_it(self):
        # A 320 x 240 clip on 1024 x 768: the rectangle of each code, the panel rules of
        # the media player kept (own size one pixel larger, the fitted one a pixel wider).
        # Code 0 with a wide clip: as wide as the screen, as high as its aspect gives, centred.
        cases = [("mp4", 2, (352, 264, 673, 505)), ("wide.mov", 0, "fitted"), ("wmv", 1, (0, 0, 1024, 768)),
                 ("mp4", 3, (321, 241)), ("mov", 4, (352, 264, 673, 505)), ("wmv", 5, (321, 241))]
        for ext, code, expected in cases:
            with self.subTest(container=ext, code=code):
                name = f"Video {ext} {code}"
                proc = self.start(name, items=[(self.clips[ext], {"size": code})], seconds=2)
                box = self.video_box(f"{ext}-code{code}")
                if expected == "fitted":
                    self.assertEqual((box[0], box[2]), (0, W))
                    self.assertAlmostEqual(box[3] - box[1], W * 180 // 320, delta=3)
                    self.assertLessEqual(abs(box[1] - (H - box[3])), 2, box)
                elif len(expected) == 4:
                    self.assertEqual(box, expected)
                else:
                    self.assertEqual((box[2] - box[0], box[3] - box[1]), expected)
                    self.assertTrue(0 <= box[0] and box[2] <= W and 0 <= box[1] and box[3] <= H, box)
                outside = [(x, y) for x, y in ((box[0] - 1, box[1] - 1), (box[2], box[3])) if 0 <= x < W and 0 <= y < H]
                self.assertTrue(all(black(p) for p in gdwine.probe(SHOTS / f"{ext}-code{code}.png", outside)))
                # A lone video repeats: its seconds in order, round and round.
                centre = ((box[0] + box[2]) // 2, (box[1] + box[3]) // 2)
                samples = gdmedia.sample_pixels(self.session.env["DISPLAY"], [centre], 7.0,
                                                lambda p: gdmedia.colour_name(p), interval=0.02)
                seen = [v[0] for v, a, b in gdmedia.runs(samples) if v[0] and b - a > 0.3]
                self.assertGreaterEqual(len(seen), 5, gdmedia.runs(samples))
                self.assertTrue(gdmedia.in_cyclic_order(seen, ORDER), seen)
                self.finish(proc)

    def test_the_tones_are_heard_in_order_and_a_muted_video_leaves_only_the_music(self):
        for ext in ("mp4", "mov", "wmv"):
            with self.subTest(container=ext):
                recorder = gdmedia.SinkRecorder(self.session.env, self.work / f"with-sound-{ext}.raw")
                try:
                    proc = self.start(f"Video With Sound {ext}", items=[(self.clips[ext], {"size": 2})], seconds=2)
                    self.video_box(f"with-sound-{ext}")
                    recorder.wait_for(recorder.seconds() + 7)
                finally:
                    sound = recorder.stop()
                heard = gdmedia.tones(sound, TONES)
                seen = [f for f, a, b in gdmedia.runs(heard) if f and b - a >= 0.3]
                self.assertGreaterEqual(len(seen), 5, gdmedia.runs(heard))
                self.assertTrue(gdmedia.in_cyclic_order(seen, TONES), seen)
                self.finish(proc)

        recorder = gdmedia.SinkRecorder(self.session.env, self.work / "muted.raw")
        try:
            proc = self.start("Video Muted", items=[(self.clips["mp4"], {"size": 2})], music=[self.music],
                              seconds=2, mute_video=True)
            self.video_box("muted")
            recorder.wait_for(recorder.seconds() + 5)
            # The video plays on meanwhile: its colours change on the screen.
            samples = gdmedia.sample_pixels(self.session.env["DISPLAY"], [(W // 2, H // 2)], 2.5,
                                            lambda p: gdmedia.colour_name(p), interval=0.02)
            self.assertGreaterEqual(len({v[0] for _, v in samples if v[0]}), 2, gdmedia.runs(samples))
        finally:
            sound = recorder.stop()
        heard = [f for _, f in gdmedia.tones(sound, [MUSIC_TONE] + TONES)]
        self.assertGreater(heard.count(MUSIC_TONE), len(heard) // 2, "the music plays")
        self.assertEqual([f for f in heard if f in TONES], [], "no tone of the muted video")
        self.finish(proc)

    def test_a_video_comes_in_from_its_first_frame_and_goes_out_from_its_last_by_transitions(self):
        # Slide From Left, slowly: the new picture covers the old one from one side.
        proc = self.start("Video Transitions", items=[self.magenta, (self.clips["mp4"], {"size": 1}), self.white],
                          seconds=2, effects="5", effect_speed=3)
        left, right = (40, H // 2), (W - 40, H // 2)

        def classify(p):
            if gdmedia.near(p, (255, 0, 255)):
                return "magenta"
            return gdmedia.colour_name(p, ("red", "lime", "blue", "white"))

        def both(a, b):
            # The two sides at once, whichever side the new picture comes from.
            return lambda samples: any(set(v) == {a, b} for _, v in samples)

        display = self.session.env["DISPLAY"]
        # The magenta picture, then the clip's red first frame slides in over it ...
        coming = gdmedia.sample_pixels(display, [left, right], 40, classify, interval=0.003,
                                       until=both("red", "magenta"))
        self.shot("coming-in")
        self.assertTrue(both("red", "magenta")(coming), gdmedia.runs(coming))
        # ... the video plays its seconds, and its last frame (blue) goes out under the white picture.
        going = gdmedia.sample_pixels(display, [left, right], 40, classify, interval=0.003,
                                      until=both("white", "blue"))
        self.shot("going-out")
        self.assertTrue(both("white", "blue")(going), gdmedia.runs(going))
        shown = [v for _, v in going]
        self.assertIn(("lime", "lime"), shown, "the video played on between the transitions")
        self.assertLess(shown.index(("lime", "lime")), next(i for i, v in enumerate(shown) if set(v) == {"white", "blue"}))
        gdwine.wait_until(lambda: classify(gdwine.probe(self.shot("after"), [right])[0]) == "white", 30,
                          interval=0.3, what="the white picture")
        self.finish(proc)

    def test_files_that_are_no_videos_never_stop_or_hang_the_show(self):
        hostile = [self.hostile[k] for k in ("empty", "text", "picture", "truncated", "tiny", "claimed")]
        proc = self.start("Hostile Videos", items=[self.white, *hostile], seconds=1)
        display = self.session.env["DISPLAY"]

        def classify(p):
            return "white" if gdmedia.near(p, (255, 255, 255)) else "other"

        def went_round(samples):
            values = [v[0] for v, _, _ in gdmedia.runs(samples)]
            return "other" in values and values.index("other") < len(values) - 1 and values[-1] == "white"

        # The white picture, the items that can play something, and the white picture again.
        samples = gdmedia.sample_pixels(display, [(W // 2, H // 2)], 120, classify, interval=0.02,
                                        until=lambda s: went_round(s) and s[-1][0] - s[0][0] > 1)
        self.assertTrue(went_round(samples), gdmedia.runs(samples))
        self.assertIsNone(proc.poll(), "the screensaver still runs")
        self.shot("hostile")
        self.finish(proc)


if __name__ == "__main__":
    unittest.main()
