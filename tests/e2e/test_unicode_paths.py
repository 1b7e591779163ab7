"""Folders named in letters the ANSI code page cannot hold: a user whose account
name is Cyrillic or Chinese on a Western-European system.

Wine takes the ANSI code page from the Unix locale; under LC_ALL=C it is a
single-byte one, so a narrow Windows call would turn "Фото 写真" into "?". The
project, its pictures, the built screensaver and the temporary folder all live in
such folders, and both programs run in that locale."""

import re
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from tests.harness import gdproject, gdwine  # noqa: E402

SHOTS = gdwine.BUILD_ROOT / "e2e-shots"
TITLE = "Unicode Folders"
FOLDER = "Фото 写真"
ENVIRONMENT_KEY = "HKCU\\Environment"
SINGLE_BYTE_LOCALE = {"LC_ALL": "C", "LANG": "C"}
RED = (255, 0, 0)


def near(p, q, tolerance=40):
    return all(abs(a - b) <= tolerance for a, b in zip(p, q))


class UnicodePaths(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.session = gdwine.WineSession().__enter__()
        cls.work = gdwine.scratch_dir()
        cls.folder = cls.work / FOLDER
        cls.temp = cls.folder / "Временные 临时"
        cls.temp.mkdir(parents=True)
        win = cls.session.windows_path
        pictures = [gdwine.make_picture(cls.folder / "写真 красный.jpg", "xc:red", "400x300"),
                    gdwine.make_picture(cls.folder / "写真 синий.png", "xc:blue", "400x300")]
        cls.project = gdproject.write_project(
            cls.folder / "Проект.gdk", media=[win(p) for p in pictures], encoding="utf-8", SSTitle=TITLE,
            Seconds=60, Output=win(cls.folder / "Заставка 屏保"))
        # Wine builds a started program's TEMP and TMP from the user's environment key.
        cls.saved_environment = {name: cls.read_environment(name) for name in ("TEMP", "TMP")}
        for name in ("TEMP", "TMP"):
            cls.session.reg_add(ENVIRONMENT_KEY, name, "REG_SZ", win(cls.temp))

    @classmethod
    def tearDownClass(cls):
        for name, saved in cls.saved_environment.items():
            if saved:
                cls.session.reg_add(ENVIRONMENT_KEY, name, saved[0], saved[1])
            else:
                cls.session.wine_command("reg", "delete", ENVIRONMENT_KEY, "/v", name, "/f")
        cls.session.__exit__(None, None, None)
        gdwine.remove_tree(cls.work)

    @classmethod
    def read_environment(cls, name):
        """(type, data) of a value of the user's environment key, or None."""
        out = cls.session.reg_query(ENVIRONMENT_KEY, name)
        match = re.search(rf"^\s*{name}\s+(REG_\w+)\s+(.*?)\s*$", out or "", re.MULTILINE)
        return (match.group(1), match.group(2)) if match else None

    def test_the_locale_gives_an_ansi_code_page_that_cannot_hold_the_folder_name(self):
        # "chcp" reports the console's code page, which Wine derives from the same
        # locale as the ANSI one: 437 (and ANSI 1252) under C, 65001 under UTF-8.
        code, out = self.session.wine_command("cmd", "/c", "chcp", env=SINGLE_BYTE_LOCALE)
        self.assertEqual(code, 0)
        self.assertNotIn("65001", out)

    def test_gdbuild_builds_from_and_into_the_folder_and_the_screensaver_plays_and_cleans_up(self):
        code, printed, errors = self.session.gdbuild("Проект.gdk", cwd=self.folder, env=SINGLE_BYTE_LOCALE)
        self.assertEqual(code, 0, errors)
        self.assertEqual(errors, "", "every picture is read")
        scr = self.folder / "Заставка 屏保.scr"
        self.assertTrue(scr.exists())
        self.assertIn(f"Built {self.session.windows_path(scr)}", printed.replace("\r", ""))

        proc = self.session.run("Заставка 屏保.scr", "/s", cwd=self.folder, env=SINGLE_BYTE_LOCALE)
        self.session.wait_window(f"^{TITLE}$", timeout=30)
        # The first picture (red, 4:3) is unpacked into the temporary folder, decoded
        # and fills the screen; a blank run would keep the black background.
        screen = gdwine.ScreenPixel(self.session.env["DISPLAY"], 512, 384)
        try:
            gdwine.wait_until(lambda: near(screen.read(), RED), 20, what="the first picture on screen")
        finally:
            screen.close()
        shot = self.session.screenshot(SHOTS / "unicode-paths-first-picture.png")
        for point in gdwine.probe(shot, [(5, 5), (512, 384), (1018, 762)]):
            self.assertTrue(near(point, RED), point)

        self.session.key("space")
        self.assertEqual(self.session.wait_exit(proc, timeout=15), 0)
        self.assertEqual(sorted(p.name for p in self.temp.iterdir()), [], "temporary files are deleted")


if __name__ == "__main__":
    unittest.main()
