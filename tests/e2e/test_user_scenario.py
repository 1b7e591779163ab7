"""A user makes a screensaver from scratch with the builder, by mouse and keyboard
only: three pictures and a WAV, a gradient background, a title, 3 seconds, random
order, two effects, an output path typed on the Create page, "Launch screen saver
when built" ticked, Create Screensaver. The .scr is written and starts full screen and ends on a key; its package, read back with the
runtime's own reader, holds exactly those settings; the project saved and built
with gdbuild.exe gives the same bytes."""

import filecmp
import subprocess
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from tests.harness import gdwine  # noqa: E402
from tests.harness.builder import DESKTOP_KEY, EFFECT_ROW, TITLE, gradient_picture  # noqa: E402,F401
from tests.harness.probe import Probe  # noqa: E402
from tests.harness.project_files import saved_settings  # noqa: E402
from tests.harness.scenario import BuilderScenario  # noqa: E402

SHOTS = gdwine.BUILD_ROOT / "e2e-shots" / "user-scenario"
MEDIA, MUSIC, BACKGROUND, INFORMATION, OPTIONS, CREATE = 0, 1, 2, 3, 4, 6
SAVER_TITLE = "Harbour Lights"


def peek(scr):
    """What the package behind `scr` holds, read by the native gdpeek tool."""
    tool = gdwine.NATIVE_BUILD / "package" / "tools" / "gdpeek"
    out = subprocess.run([str(tool), str(scr)], capture_output=True, text=True, check=True, timeout=60).stdout
    return dict(line.split("=", 1) for line in out.splitlines())


class UserScenario(BuilderScenario):
    scratch_prefix = "gd-user-scenario-"

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        SHOTS.mkdir(parents=True, exist_ok=True)

    def step(self, b, n):
        b.click_step(n)
        b.wait_step(n)

    def test_a_screensaver_made_by_hand_holds_what_the_pages_show(self):
        w = self.work
        pictures = []
        for name, colour in [("quay", "red"), ("boats", "lime"), ("lamps", "blue")]:
            pictures.append(gdwine.make_picture(w / f"{name}.jpg", f"xc:{colour}", "400x300"))
        wav = w / "waves.wav"
        subprocess.run(["sox", "-n", "-r", "22050", "-c", "1", str(wav), "synth", "1", "sine", "440"],
                       check=True, timeout=60)
        out = w / "out"
        out.mkdir()
        scr = out / "Harbour.scr"

        b = self.start()
        # Media: three pictures; the WAV dropped on the window goes to the music list.
        self.drop(*pictures)
        self.wait_list(b, (2, 3))
        self.drop(wav)
        self.step(b, MUSIC)
        self.wait_list(b, (0, 1), "IDC_MUSIC_LIST")

        # Background: the gradient, with its third picture.
        self.step(b, BACKGROUND)
        self.press(b, "IDC_BG_GRADIENT")
        gdwine.wait_until(lambda: self.control(b, "IDC_BG_GRADIENT").state == "1", 10, what="gradient ticked")
        row = self.control(b, "IDC_BG_GRADIENTS").rect
        left, top, size = gradient_picture(96, 3)
        self.session.move_mouse(row[0] + left + size // 2, row[1] + top + size // 2)
        self.session.click(1)

        # Information: the title.
        self.step(b, INFORMATION)
        self.replace_text(b, "IDC_INFO_TITLE", SAVER_TITLE)

        # Options: 3 seconds, random order, two effects.
        self.step(b, OPTIONS)
        self.options_tab(b, 0)
        self.replace_text(b, "IDC_OPT_SECONDS", "3")
        b.keys("Tab")
        self.press(b, "IDC_OPT_RANDOM")
        self.wait_state(b, "IDC_OPT_RANDOM", "1")
        self.options_tab(b, 2)
        self.press(b, "IDC_OPT_SELECT_NONE")
        self.wait_state(b, "IDC_OPT_EFFECTS", "none")
        effects = self.control(b, "IDC_OPT_EFFECTS").rect
        self.session.move_mouse(effects[0] + 70, effects[1] + 8 + EFFECT_ROW * 2)
        self.session.click(1)
        b.keys("space", "Down", "Down", "Down", "space")
        self.wait_state(b, "IDC_OPT_EFFECTS", "2,5")

        # Create: the output path typed, launch when built, no install; Create Screensaver.
        self.step(b, CREATE)
        self.create_tab(b, 1)
        self.replace_text(b, "IDC_CREATE_OUTPUT", self.win(scr))
        self.press(b, "IDC_CREATE_EXECUTE")
        self.wait_state(b, "IDC_CREATE_EXECUTE", "1")
        if self.control(b, "IDC_CREATE_INSTALL").state == "1":
            self.press(b, "IDC_CREATE_INSTALL")
            self.wait_state(b, "IDC_CREATE_INSTALL", "0")
        self.session.screenshot(SHOTS / "create-page-set.png")
        # (The progress window of so small a build may come and go between two looks; the
        # build command's own scenarios catch it with a message standing over it.)
        self.press(b, "IDC_CREATE_SCREENSAVER")

        # The screensaver starts full screen once built, and a key ends it.
        saver = self.session.wait_window(f"^{SAVER_TITLE}$", timeout=90)
        self.assertEqual(self.session.settled_geometry(saver, (0, 0, 1024, 768)), (0, 0, 1024, 768))
        self.session.screenshot(SHOTS / "launched.png")
        self.session.key("space")
        gdwine.wait_until(lambda: not self.session.find_windows(f"^{SAVER_TITLE}$"), 15, what="the screensaver to end")
        self.assertTrue(scr.is_file())

        package = peek(scr)
        expected = {"title": SAVER_TITLE, "items": "3", "music": "1", "seconds": "3", "order": "1",
                    "gradient_number": "3", "effect_selection": "0306"}
        self.assertEqual({k: package.get(k) for k in expected}, expected)
        self.assertEqual([package[f"item{i}.unpacked_size"] for i in range(3)],
                         [str(p.stat().st_size) for p in pictures])
        self.assertEqual(package["music0.unpacked_size"], str(wav.stat().st_size))

        # Saved, the same project built by gdbuild.exe gives the same bytes.
        Probe(self.session, "Creating Screensaver").gone(30)
        gdwine.wait_until(lambda: b.main_controls()["window"].enabled, 15, interval=0.2, what="the window enabled")
        project = w / "Harbour.gdk"
        b.keys("ctrl+s")
        self.type_into_dialog(b, "Save As", self.win(project))
        gdwine.wait_until(project.is_file, 20, what="project saved")
        self.assertEqual(saved_settings(project).get("Output"), self.win(scr))
        headless = w / "headless" / "Harbour.scr"
        headless.parent.mkdir()
        code, printed, errors = self.session.gdbuild(project, out=self.win(headless))
        self.assertEqual(code, 0, errors)
        self.assertTrue(filecmp.cmp(headless, scr, shallow=False), "the builder and gdbuild.exe wrote different files")


if __name__ == "__main__":
    unittest.main()
