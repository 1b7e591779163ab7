"""The runtime starts as a real screensaver: its modes, its package, its stored settings."""

import shutil
import subprocess
import sys
import time
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from tests.harness import gdwine  # noqa: E402
from tests.harness.scenario import Scenario  # noqa: E402

SHOTS = gdwine.BUILD_ROOT / "e2e-shots"
TITLE = "Coral Reef"
SETTINGS_KEY = "HKCU\\Software\\Glimmerdeck\\" + TITLE
BG_COLOR = 0x336699  # red 0x99, green 0x66, blue 0x33
BG_RGB = (0x99, 0x66, 0x33)


class RuntimeModes(Scenario):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        picture = gdwine.make_picture(cls.work / "reef.jpg", "gradient:blue-green")
        # Preview picture: left half red, right half blue.
        preview = cls.work / "preview.bmp"
        subprocess.run(["convert", "-size", "38x56", "xc:red", "-size", "38x56", "xc:blue", "+append",
                        "-type", "TrueColor", "BMP3:" + str(preview)], check=True, timeout=60)
        cls.scr = gdwine.gdpack(cls.work / "Reef.scr", TITLE, items=[picture], bgcolor=BG_COLOR,
                                preview=preview)
        # Without items the full-screen window shows the background alone.
        cls.empty = gdwine.gdpack(cls.work / "Empty.scr", TITLE, items=[], bgcolor=BG_COLOR)
        cls.bare = cls.work / "Bare.scr"
        shutil.copy(gdwine.DIST / "saver.bin", cls.bare)

    def tearDown(self):
        self.session.reg_delete_key(SETTINGS_KEY)

    def expect_damaged_message(self, program, *args):
        proc = self.session.run(program, *args)
        box = self.session.wait_window("^Screen Saver$", timeout=20)
        _, _, w, h = self.session.window_geometry(box)
        self.assertLess(w, 1024, "a message box, not a full-screen window")
        self.assertEqual(self.session.find_windows(f"^{TITLE}$"), [])
        self.session.key("Return")
        self.assertEqual(self.session.wait_exit(proc, timeout=10), 1)

    def test_screensaver_arguments_start_full_screen_over_the_background(self):
        for arg in ["/s", "-s", "/S:123"]:
            with self.subTest(arg=arg):
                proc = self.session.run(self.empty, arg)
                window = self.session.wait_window(f"^{TITLE}$", timeout=20)
                self.assertEqual(self.session.settled_geometry(window, (0, 0, 1024, 768)), (0, 0, 1024, 768))
                shot = SHOTS / f"fullscreen{arg.replace('/', '_')}.png"
                painted = gdwine.settled(lambda: gdwine.probe(self.session.screenshot(shot),
                                                              [(0, 0), (512, 384), (1023, 767)]), [BG_RGB] * 3)
                self.session.key("space")
                self.assertEqual(painted, [BG_RGB] * 3)
                self.assertEqual(self.session.wait_exit(proc, timeout=10), 0)

    def test_no_argument_and_c_open_the_configuration_window(self):
        for args in [[], ["/c"]]:
            with self.subTest(args=args):
                proc = self.session.run(self.scr, *args)
                window = self.session.wait_window(f"^{TITLE}$", timeout=20)
                size = gdwine.settled(lambda: self.session.window_geometry(window)[2:], (513, 381 - 69))
                self.assertEqual(size, (513, 381 - 69), "no web banner: the strip is left out")
                self.session.xdotool("windowactivate", "--sync", window, check=False)
                self.session.key("alt+F4")
                self.assertEqual(self.session.wait_exit(proc, timeout=10), 0)

    def test_renamed_to_exe_without_presentation_flag_ends_at_once(self):
        exe = self.work / "Reef.exe"
        shutil.copy(self.scr, exe)
        proc = self.session.run(exe)
        self.assertNotEqual(self.session.wait_exit(proc, timeout=10), 0)
        self.assertEqual(self.session.find_windows(f"^{TITLE}$"), [])

    def test_presentation_ends_only_with_escape(self):
        picture = self.work / "reef.jpg"
        exe = gdwine.gdpack(self.work / "Show.exe", "Harbour Show", items=[picture], presentation=True)
        proc = self.session.run(exe)
        self.session.wait_window("^Harbour Show$", timeout=20)
        self.session.key("space")
        self.session.move_mouse(600, 500)
        self.session.click(1)
        time.sleep(1.0)
        self.assertIsNone(proc.poll(), "keys, clicks and moves must not end a presentation")
        self.session.key("Escape")
        self.assertEqual(self.session.wait_exit(proc, timeout=10), 0)

    def test_file_without_package_shows_the_damaged_message(self):
        self.expect_damaged_message(self.bare, "/s")
        self.expect_damaged_message(self.bare, "/c")
        exe = self.work / "Bare.exe"
        shutil.copy(self.bare, exe)
        self.expect_damaged_message(exe)

    def test_stored_value_of_the_wrong_type_is_a_damaged_package(self):
        self.session.reg_add(SETTINGS_KEY, "Loop", "REG_SZ", "1")
        self.expect_damaged_message(self.scr, "/s")

    def test_stored_values_of_the_right_type_are_accepted(self):
        self.session.reg_add(SETTINGS_KEY, "Loop", "REG_DWORD", "1")
        self.session.reg_add(SETTINGS_KEY, "Seconds", "REG_DWORD", "600")
        self.session.reg_add(SETTINGS_KEY, "Effect", "REG_SZ", "")
        proc = self.session.run(self.scr, "/s")
        self.session.wait_window(f"^{TITLE}$", timeout=20)
        self.session.key("space")
        self.assertEqual(self.session.wait_exit(proc, timeout=10), 0)

    def run_preview_host(self, program):
        host = Path(gdwine.os.environ["GD_PREVIEW_HOST"])
        r = subprocess.run(["wine", str(host), self.session.windows_path(program)], env=self.session.env,
                           capture_output=True, text=True, timeout=60, stdin=subprocess.DEVNULL)
        return r.returncode, r.stdout

    def test_preview_lives_in_a_152_by_112_child_of_the_given_window(self):
        # Its pixels are checked in-process by the Windows-side tests: Wine shows
        # no such child on screen and does not print it across processes.
        for program in [self.scr, self.bare]:
            with self.subTest(program=program.name):
                code, out = self.run_preview_host(program)
                self.assertEqual(code, 0, out)
                self.assertIn("child 152 112", out)
                self.assertIn("running 1", out)
                # No message box, even for a damaged package.
                self.assertEqual(self.session.find_windows("^Screen Saver$"), [])


if __name__ == "__main__":
    unittest.main()
