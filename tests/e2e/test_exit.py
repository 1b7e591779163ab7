"""The screensaver ends when the user wants it to, and only then."""

import subprocess
import sys
import time
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from tests.harness import gdwine  # noqa: E402
from tests.harness.scenario import Scenario  # noqa: E402

SHOTS = gdwine.BUILD_ROOT / "e2e-shots"
DESKTOP_KEY = "HKCU\\Control Panel\\Desktop"
TEMP_PREFIXES = ("SSIMG", "SSMASK", "SSSnd", "SSSND", "SSWIMG")


class ExitHandling(Scenario):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.pictures = [gdwine.make_picture(cls.work / f"{c}.png", f"xc:{c}", "320x240")
                        for c in ("red", "lime", "blue")]

    def start(self, name, **options):
        scr = gdwine.gdpack(self.work / f"{name}.scr", name, items=self.pictures, seconds=3, **options)
        proc = self.session.run(scr, "/s")
        self.session.wait_window(f"^{name}$", timeout=30)
        time.sleep(0.5)
        return proc

    def still_running(self, proc, seconds=1.0):
        time.sleep(seconds)
        return proc.poll() is None

    def temp_media_files(self):
        temp = Path(self.session.env["WINEPREFIX"]) / "drive_c" / "users"
        return [p for p in temp.rglob("SS*") if p.name.startswith(TEMP_PREFIXES)]

    def test_mouse_moves_of_five_pixels_are_ignored_six_end_it(self):
        self.session.move_mouse(500, 400)
        proc = self.start("Mouse Move")
        self.session.move_mouse(505, 405)
        self.assertTrue(self.still_running(proc), "5 pixels must not end the screensaver")
        self.session.move_mouse(506, 400)
        self.assertEqual(self.session.wait_exit(proc, timeout=30), 0)
        self.assertEqual(self.temp_media_files(), [])

    def test_with_only_escape_other_keys_do_nothing(self):
        proc = self.start("Only Escape", exit="e", allow_wallpaper=1)
        for key in ("space", "a", "F1", "F2", "Return"):
            self.session.key(key)
        self.session.move_mouse(100, 100)
        self.session.click(1)
        self.assertTrue(self.still_running(proc), "only Escape may end it")
        self.session.key("Escape")
        self.assertEqual(self.session.wait_exit(proc, timeout=30), 0)

    def test_a_key_during_a_transition_ends_it_after_the_transition_stops(self):
        # Speed 1 makes each transition last several seconds.
        proc = self.start("Slow Slide", effects="1", effect_speed=1)
        time.sleep(3.0)  # the first item shows directly; the second comes by a slow slide
        self.session.key("space")
        self.assertEqual(self.session.wait_exit(proc, timeout=30), 0)
        self.assertEqual(self.temp_media_files(), [])

    def roaming_app_data(self):
        """The user's roaming application-data folder: (Windows path, Unix path)."""
        folders = self.session.reg_values(r"HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders")
        windows = folders.get("AppData", "")
        self.assertRegex(windows, r"^C:\\")
        return windows, Path(self.session.env["WINEPREFIX"]) / "drive_c" / windows[3:].replace("\\", "/")

    def test_f2_sets_the_picture_as_wallpaper_and_its_release_ends_the_run(self):
        self.session.reg_delete_key(DESKTOP_KEY)
        app_data, app_data_unix = self.roaming_app_data()
        own_folder = app_data_unix / "Glimmerdeck"
        gdwine.remove_tree(own_folder)  # created by F2 when missing
        windows_folder_copy = app_data_unix.parents[3] / "windows" / "Screen Saver Wallpaper.bmp"
        windows_folder_copy.unlink(missing_ok=True)
        proc = self.start("Wallpaper", exit="k", allow_wallpaper=1)
        self.session.xdotool("keydown", "F2")
        wallpaper = own_folder / "Screen Saver Wallpaper.bmp"
        gdwine.wait_until(wallpaper.exists, 5, what="the wallpaper file")
        self.assertTrue(self.still_running(proc, 0.5), "pressing F2 sets the wallpaper and goes on")
        self.session.xdotool("keyup", "F2")
        self.assertEqual(self.session.wait_exit(proc, timeout=30), 0)
        picture = wallpaper.read_bytes()
        self.assertEqual(picture[:2], b"BM")
        # The shown item, red and 320 x 240, as a 24-bit bitmap: its first pixel is red.
        width, height = int.from_bytes(picture[18:22], "little"), int.from_bytes(picture[22:26], "little", signed=True)
        self.assertEqual((width, abs(height), int.from_bytes(picture[28:30], "little")), (320, 240, 24))
        offset = int.from_bytes(picture[10:14], "little")
        self.assertEqual(tuple(picture[offset:offset + 3]), (0, 0, 255))  # blue, green, red
        self.assertFalse(windows_folder_copy.exists(), "nothing is written into the Windows folder")
        entries = self.session.reg_entries(DESKTOP_KEY)
        expected = {"Wallpaper": app_data + "\\Glimmerdeck\\Screen Saver Wallpaper.bmp", "TileWallpaper": "0",
                    "WallpaperStyle": "0", "WallpaperOriginX": "0", "WallpaperOriginY": "0"}
        self.assertEqual({name: entries.get(name) for name in expected},
                         {name: ("REG_SZ", data) for name, data in expected.items()})

    def test_presentation_ignores_input_but_escape_and_clicks_show_the_next_item(self):
        exe = gdwine.gdpack(self.work / "Talk.exe", "Talk", items=self.pictures, seconds=60, presentation=True)
        self.session.move_mouse(500, 300)
        proc = self.session.run(exe)
        self.session.wait_window("^Talk$", timeout=30)
        pictures = [(255, 0, 0), (0, 255, 0), (0, 0, 255)]

        def seen(shot, point, test):
            """The pixel at `point` once `test` holds for it, else the pixel when the time is up."""
            return gdwine.settled(lambda: gdwine.probe(self.session.screenshot(SHOTS / shot), [point])[0], test)

        # The first item painted, then the panel over the bottom, then the next item.
        first = seen("talk-0.png", (512, 300), lambda p: p in pictures)
        self.assertIn(first, pictures, "the first item shows")
        self.session.move_mouse(600, 300)  # shows the panel
        panel = seen("talk-panel.png", (512, 768 - 20 - 20), lambda p: p != first)
        self.assertNotEqual(panel, first, "the panel shows near the bottom")
        self.session.click(1)  # outside the panel: next item
        second = seen("talk-1.png", (512, 300), lambda p: p != first)
        self.assertNotEqual(second, first)
        self.session.key("space")
        self.assertTrue(self.still_running(proc))
        self.session.key("Escape")
        self.assertEqual(self.session.wait_exit(proc, timeout=30), 0)

    def test_exit_banner_opens_centred_and_closes_on_its_close_box(self):
        banner = self.work / "banner.png"
        subprocess.run(["convert", "-size", "300x200", "xc:orange", str(banner)], check=True, timeout=60)
        proc = self.start("Banner", exit_banner=banner)
        self.session.key("space")
        window = self.session.wait_window("^Exit Banner$", timeout=10)
        self.assertEqual(self.session.settled_geometry(window, (362, 284, 300, 200)), (362, 284, 300, 200))
        self.assertIsNone(proc.poll(), "the program waits for its banner")
        # The close box: 21 x 21, 9 pixels from the right edge and 8 from the top.
        self.session.move_mouse(362 + 300 - 9 - 10, 284 + 8 + 10)
        self.session.click(1)
        self.assertEqual(self.session.wait_exit(proc, timeout=30), 0)


if __name__ == "__main__":
    unittest.main()
