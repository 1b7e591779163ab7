"""Music, entering sounds, animated GIFs and videos in the running screensaver.

Needs the audio recipe of the test run (a null PulseAudio sink): melodies and
entering sounds are followed through the temporary files the runtime unpacks."""

import subprocess
import sys
import time
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from tests.harness import gdwine  # noqa: E402
from tests.harness.gdmedia import near, runs  # noqa: E402
from tests.harness.scenario import Scenario  # noqa: E402

RED, GREEN, BLUE = (255, 0, 0), (0, 255, 0), (0, 0, 255)
MEDIA_PREFIXES = ("SSSND", "SSESND", "SSIMG", "SSMASK")


class MediaItems(Scenario):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        w = cls.work
        gdwine.make_picture(w / "blue.png", "xc:blue", "400x300")
        gdwine.make_picture(w / "white.png", "xc:white", "400x300")
        # Three melodies of distinct lengths, so their unpacked files differ in size. Each lasts long
        # enough that the watcher, which walks the temporary folders between looks, sees it even on a
        # loaded machine.
        cls.melodies = []
        for i, seconds in enumerate((1.1, 1.3, 1.5)):
            path = w / f"melody{i}.wav"
            subprocess.run(["sox", "-n", "-r", "22050", "-c", "1", "-b", "16", str(path), "synth", str(seconds),
                            "sine", str(440 + 110 * i)], check=True, timeout=60)
            cls.melodies.append(path)
        cls.sounds = []
        for i, seconds in enumerate((0.6, 0.8)):
            path = w / f"enter{i}.wav"
            subprocess.run(["sox", "-n", "-r", "11025", "-c", "1", "-b", "16", str(path), "synth", str(seconds),
                            "square", "880"], check=True, timeout=60)
            cls.sounds.append(path)
        # GIFs without per-frame application extensions (which Wine's decoder misreads).
        subprocess.run(["convert", "-dispose", "none", "-delay", "10", "-size", "200x200", "xc:red", "-delay", "20",
                        "xc:lime", "-delay", "30", "xc:blue", "-loop", "0", str(w / "rhythm.gif")],
                       check=True, timeout=60)
        subprocess.run(["convert", "-delay", "10", "-size", "200x200", "xc:red", "xc:lime", "xc:blue", "-loop", "1",
                        str(w / "once.gif")], check=True, timeout=60)
        # Looping, but its lime frame has a delay of 0.
        subprocess.run(["convert", "-dispose", "none", "-size", "200x200", "-delay", "50", "xc:red", "-delay", "0",
                        "xc:lime", "-delay", "30", "xc:blue", "-loop", "0", str(w / "held.gif")],
                       check=True, timeout=60)
        # A 1-second 320 x 240 Cinepak video: red for half a second, then green.
        subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                        "color=c=red:size=320x240:rate=10:duration=0.5", "-f", "lavfi", "-i",
                        "color=c=lime:size=320x240:rate=10:duration=0.5", "-filter_complex",
                        "[0:v][1:v]concat=n=2:v=1[v]", "-map", "[v]", "-c:v", "cinepak", str(w / "clip.avi")],
                       check=True, timeout=120)

    # --- helpers ----------------------------------------------------------
    def temp_files(self, prefixes=MEDIA_PREFIXES):
        users = Path(self.session.env["WINEPREFIX"]) / "drive_c" / "users"
        return [p for p in users.rglob("SS*") if p.name.upper().startswith(prefixes)]

    def start(self, name, **options):
        for stale in self.temp_files():
            stale.unlink()
        scr = gdwine.gdpack(self.work / f"{name}.scr", name, **options)
        self.session.move_mouse(0, 0)
        proc = self.session.run(scr, "/s")
        self.addCleanup(self.session.end, proc)  # a failed test leaves nothing running
        self.session.wait_window(f"^{name}$", timeout=30)
        return proc

    def finish(self, proc):
        """Ends the screensaver with Escape; no media file may stay behind."""
        began = time.monotonic()
        self.session.key("Escape")
        self.assertEqual(self.session.wait_exit(proc, timeout=10), 0)
        print(f"exit took {time.monotonic() - began:.2f} s", file=sys.stderr)
        self.assertEqual(self.temp_files(), [])

    def file_sizes(self, prefix, seconds, interval=0.03, until=None):
        """The sizes of the temporary file(s) named `prefix`*, as they change, for `seconds` or
        until `until(seen, size)` holds (size is None while no such file exists). A size counts once
        two looks in a row find it: a file caught while the runtime still writes it is not a melody."""
        seen = []
        last = None
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            try:
                files = self.temp_files((prefix,))
                size = files[0].stat().st_size if files else None
            except FileNotFoundError:  # deleted between listing and reading
                size = None
            if size and size == last and (not seen or seen[-1] != size):
                seen.append(size)
            last = size
            if until and until(seen, size):
                break
            time.sleep(interval)
        return seen

    def sample(self, x, y, seconds, classify, interval=0.005):
        pixel = gdwine.ScreenPixel(self.session.env["DISPLAY"], x, y)
        try:
            samples, start = [], time.monotonic()
            while time.monotonic() - start < seconds:
                samples.append((time.monotonic() - start, classify(pixel.read())))
                time.sleep(interval)
            return samples
        finally:
            pixel.close()

    @staticmethod
    def colour(p):
        for name, value in (("red", RED), ("green", GREEN), ("blue", BLUE)):
            if near(p, value):
                return name
        return None

    # --- music and entering sounds -----------------------------------------
    def test_three_melodies_with_loop_play_in_order_and_start_again(self):
        proc = self.start("Loop Music", items=[self.work / "white.png"], music=self.melodies, seconds=60)
        sizes = [m.stat().st_size for m in self.melodies]
        seen = self.file_sizes("SSSND", 60, until=lambda seen, size: len(seen) >= 5)
        self.assertGreaterEqual(len(seen), 5, seen)
        self.assertEqual(seen[:5], [sizes[0], sizes[1], sizes[2], sizes[0], sizes[1]])
        self.finish(proc)

    def test_without_loop_the_music_ends_after_the_last_melody(self):
        proc = self.start("Once Music", items=[self.work / "white.png"], music=self.melodies, seconds=60, loop=False)
        sizes = [m.stat().st_size for m in self.melodies]
        # Played through (on a loaded machine it may take longer than the 3.9 s of melodies) ...
        seen = self.file_sizes("SSSND", 60, until=lambda seen, size: len(seen) >= len(sizes) and size is None)
        self.assertEqual(seen, sizes)
        self.assertEqual(self.temp_files(("SSSND",)), [], "the last melody's file is deleted at its end")
        # ... and then nothing starts again.
        self.assertEqual(self.file_sizes("SSSND", 1.5), [])
        self.finish(proc)

    def test_entering_sound_plays_each_time_its_item_is_shown(self):
        items = [(self.work / "white.png", {"sound": self.sounds[0]}),
                 (self.work / "blue.png", {"sound": self.sounds[1]})]
        proc = self.start("Enter Sounds", items=items, seconds=1)
        sizes = [s.stat().st_size for s in self.sounds]
        seen = self.file_sizes("SSESND", 60, until=lambda seen, size: len(seen) >= 4)
        self.assertGreaterEqual(len(seen), 4, seen)
        self.assertEqual(seen[:4], [sizes[0], sizes[1], sizes[0], sizes[1]])
        self.finish(proc)

    def test_mute_silences_music_and_entering_sounds(self):
        items = [(self.work / "white.png", {"sound": self.sounds[0]}),
                 (self.work / "blue.png", {"sound": self.sounds[1]})]
        proc = self.start("Muted", items=items, music=self.melodies, seconds=1, mute=True)
        self.assertEqual(self.file_sizes("SSSND", 3) + self.file_sizes("SSESND", 1), [])
        self.finish(proc)

    # --- animated GIFs ----------------------------------------------------
    def test_looping_gif_shows_each_frame_for_its_own_delay(self):
        proc = self.start("Rhythm", items=[(self.work / "rhythm.gif", {"size": 2})], seconds=60)
        time.sleep(1.0)
        segments = runs(self.sample(512, 384, 4.0, self.colour))
        # Whole frames only: drop the first and last runs, which the sampling cuts.
        whole = [(v, end - begin) for v, begin, end in segments[1:-1]]
        self.assertGreaterEqual(len(whole), 6, segments)
        order = ["red", "green", "blue"]
        for (v, _), (w, _) in zip(whole, whole[1:]):
            self.assertEqual(order[(order.index(v) + 1) % 3], w, f"frames out of order: {whole}")
        # Timer slack under a loaded Wine adds up to ~80 ms to a frame; the rhythm stays.
        medians = {}
        for name, length in {"red": 0.1, "green": 0.2, "blue": 0.3}.items():
            lengths = sorted(d for v, d in whole if v == name)
            self.assertTrue(lengths, whole)
            medians[name] = lengths[len(lengths) // 2]
            self.assertGreater(medians[name], length - 0.04, f"{name}: {lengths}")
            self.assertLess(medians[name], length + 0.09, f"{name}: {lengths}")
        self.assertLess(medians["red"] + 0.05, medians["green"], medians)
        self.assertLess(medians["green"] + 0.05, medians["blue"], medians)
        self.finish(proc)

    def test_gif_without_looping_stops_on_its_last_frame(self):
        proc = self.start("Once Gif", items=[(self.work / "once.gif", {"size": 2})], seconds=60)
        time.sleep(1.5)
        values = {v for _, v in self.sample(512, 384, 1.0, self.colour, interval=0.02)}
        self.assertEqual(values, {"blue"})
        self.finish(proc)

    def test_a_frame_of_delay_0_holds_for_good_even_when_the_gif_loops(self):
        proc = self.start("Held Gif", items=[(self.work / "held.gif", {"size": 2})], seconds=60)
        pixel = gdwine.ScreenPixel(self.session.env["DISPLAY"], 512, 384)
        try:
            gdwine.wait_until(lambda: self.colour(pixel.read()) == "green", 30, interval=0.02,
                              what="the frame of delay 0")
        finally:
            pixel.close()
        # Blue would follow within 0.3 s and red again 0.3 s later: neither comes.
        values = {v for _, v in self.sample(512, 384, 2.0, self.colour, interval=0.02)}
        self.assertEqual(values, {"green"})
        self.finish(proc)

    # --- videos -----------------------------------------------------------
    def test_video_plays_in_its_panel_and_a_single_video_repeats(self):
        proc = self.start("One Video", items=[(self.work / "clip.avi", {"size": 2})], seconds=2,
                          bgcolor=0x000000)
        time.sleep(1.0)
        shot = self.work / "video.png"
        wanted = ("red", "green")
        deadline = time.monotonic() + 10
        while True:
            self.session.screenshot(shot)
            inside = gdwine.probe(shot, [(352, 264), (672, 504), (512, 384)])
            if all(self.colour(p) in wanted for p in inside) or time.monotonic() > deadline:
                break
        outside = gdwine.probe(shot, [(351, 263), (674, 506), (100, 100)])
        # The 321 x 241 panel at (352, 264) holds the video; black around it.
        self.assertTrue(all(self.colour(p) in wanted for p in inside), inside)
        self.assertTrue(all(near(p, (0, 0, 0), 30) for p in outside), outside)
        # Red then green each second, again and again: the video repeats.
        segments = runs(self.sample(512, 384, 3.5, self.colour, interval=0.02))
        reds = [s for s in segments if s[0] == "red"]
        self.assertGreaterEqual(len(reds), 3, segments)
        self.assertTrue(self.temp_files(("SSIMG",)), "the playing video keeps its file")
        self.finish(proc)

    def test_after_a_video_the_next_item_follows_at_once(self):
        proc = self.start("Video Then Picture", items=[(self.work / "clip.avi", {"size": 2}),
                                                       self.work / "blue.png"], seconds=30)
        samples = self.sample(512, 384, 6.0, self.colour, interval=0.02)
        blue = [t for t, v in samples if v == "blue"]
        self.assertTrue(any(v == "green" for _, v in samples), "the video showed its frames")
        # The video lasts 1 s; the display time is 30 s: the picture follows within seconds.
        self.assertTrue(blue, runs(samples))
        self.assertLess(blue[0], 5.0)
        self.assertEqual(self.temp_files(("SSIMG",)), [], "the video's file is deleted at its end")
        self.finish(proc)


if __name__ == "__main__":
    unittest.main()
