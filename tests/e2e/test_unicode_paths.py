"""Folders named in letters the ANSI code page cannot hold: a user whose account
name is Cyrillic or Chinese on a Western-European system.

Wine takes the Windows locale from the Unix one: under C.UTF-8 (as under
en_US.UTF-8) programs get the Western-European ANSI code page 1252, while Unix
file names stay UTF-8, so a narrow Windows call turns "Фото 写真" into "?". (A
C locale would be no better a test: Wine then cannot name such folders at all.)
The project, its pictures, the built screensaver and the temporary folder all live
in such folders, and both programs run in that locale."""

import os
import subprocess
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from tests.harness import gdproject, gdwine  # noqa: E402
from tests.harness.scenario import Scenario  # noqa: E402

SHOTS = gdwine.BUILD_ROOT / "e2e-shots"
CODE_PAGE_PROBE = Path(os.environ.get("GD_CODE_PAGE_PROBE", gdwine.BUILD_ROOT / "win64" / "tests" / "code_page_probe.exe"))
TITLE = "Unicode Folders"
FOLDER = "Фото 写真"
ENVIRONMENT_KEY = "HKCU\\Environment"
WESTERN_LOCALE = {"LC_ALL": "C.UTF-8", "LANG": "C.UTF-8"}
RED = (255, 0, 0)


def near(p, q, tolerance=40):
    return all(abs(a - b) <= tolerance for a, b in zip(p, q))


class UnicodePaths(Scenario):
    @classmethod
    def setUpClass(cls):
        # Class cleanups run even when this set-up fails half-way, so the user's
        # environment key never keeps the test's folder for later scenarios.
        super().setUpClass()
        cls.folder = cls.work / FOLDER
        cls.temp = cls.folder / "Временные 临时"
        cls.temp.mkdir(parents=True)
        win = cls.session.windows_path
        pictures = [gdwine.make_picture(cls.folder / "写真 красный.jpg", "xc:red", "400x300"),
                    gdwine.make_picture(cls.folder / "写真 синий.png", "xc:blue", "400x300")]
        melody = cls.folder / "мелодия 音乐.wav"
        subprocess.run(["sox", "-n", "-r", "22050", "-c", "1", "-b", "16", str(melody), "synth", "30", "sine", "440"],
                       check=True, timeout=60)
        cls.project = gdproject.write_project(
            cls.folder / "Проект.gdk", media=[win(p) for p in pictures], music=[win(melody)], encoding="utf-8",
            SSTitle=TITLE,
            Seconds=60, Output=win(cls.folder / "Заставка 屏保"))
        # Wine builds a started program's TEMP and TMP from the user's environment key.
        cls.saved_environment = {name: cls.read_environment(name) for name in ("TEMP", "TMP")}
        cls.addClassCleanup(cls.restore_environment)
        for name in ("TEMP", "TMP"):
            cls.session.reg_add(ENVIRONMENT_KEY, name, "REG_SZ", win(cls.temp))

    @classmethod
    def restore_environment(cls):
        for name, saved in cls.saved_environment.items():
            if saved:
                cls.session.reg_add(ENVIRONMENT_KEY, name, saved[0], saved[1])
            else:
                cls.session.wine_command("reg", "delete", ENVIRONMENT_KEY, "/v", name, "/f")

    @classmethod
    def read_environment(cls, name):
        """(type, data) of a value of the user's environment key, or None."""
        return cls.session.reg_entries(ENVIRONMENT_KEY).get(name)

    def test_the_ansi_code_page_cannot_hold_the_folder_name(self):
        code, out = self.session.wine_command(CODE_PAGE_PROBE, env=WESTERN_LOCALE)
        self.assertEqual(code, 0)
        with self.assertRaises(UnicodeEncodeError, msg=f"code page {out.strip()}"):
            FOLDER.encode(f"cp{int(out)}")

    def test_gdbuild_builds_from_and_into_the_folder_and_the_screensaver_plays_and_cleans_up(self):
        code, printed, errors = self.session.gdbuild("Проект.gdk", cwd=self.folder, env=WESTERN_LOCALE)
        self.assertEqual(code, 0, errors)
        self.assertEqual(errors, "", "every picture is read")
        scr = self.folder / "Заставка 屏保.scr"
        self.assertTrue(scr.exists())
        self.assertIn(f"Built {self.session.windows_path(scr)}", printed.replace("\r", ""))

        proc = self.session.run("Заставка 屏保.scr", "/s", cwd=self.folder, env=WESTERN_LOCALE)
        self.session.wait_window(f"^{TITLE}$", timeout=30)
        # The first picture (red, 4:3) is unpacked into the temporary folder, decoded
        # and fills the screen; a blank run would keep the black background.
        screen = gdwine.ScreenPixel(self.session.env["DISPLAY"], 512, 384)
        try:
            gdwine.wait_until(lambda: near(screen.read(), RED), 20, what="the first picture on screen")
        finally:
            screen.close()
        # The melody plays from its unpacked file in the temporary folder.
        melody = self.temp / "SSSND.wav"
        gdwine.wait_until(melody.exists, 10, what="the melody unpacked into the temporary folder")
        shot = SHOTS / "unicode-paths-first-picture.png"
        points = gdwine.settled(lambda: gdwine.probe(self.session.screenshot(shot), [(5, 5), (512, 384), (1018, 762)]),
                                lambda found: all(near(point, RED) for point in found))
        for point in points:
            self.assertTrue(near(point, RED), point)

        self.session.key("space")
        self.assertEqual(self.session.wait_exit(proc, timeout=15), 0)
        self.assertEqual(sorted(p.name for p in self.temp.iterdir()), [], "temporary files are deleted")


if __name__ == "__main__":
    unittest.main()
