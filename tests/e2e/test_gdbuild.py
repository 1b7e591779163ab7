"""gdbuild.exe builds a project file into a screensaver that the runtime runs."""

import shutil
import subprocess
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from tests.harness import gdproject, gdwine  # noqa: E402
from tests.harness.scenario import Scenario  # noqa: E402

SHOTS = gdwine.BUILD_ROOT / "e2e-shots"
TITLE = "Harbour Lights"
BG_COLOR = 0x2266CC  # red 0xCC, green 0x66, blue 0x22
BG_RGB = (0xCC, 0x66, 0x22)


class Gdbuild(Scenario):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        win = cls.session.windows_path
        pictures = [gdwine.make_picture(cls.work / "harbour.jpg", "gradient:navy-yellow"),
                    gdwine.make_picture(cls.work / "pier.png", "gradient:black-white")]
        cls.project = gdproject.write_project(
            cls.work / "Harbour.gdk", media=[win(p) for p in pictures], SSTitle=TITLE, BgColor1=BG_COLOR,
            Seconds=2, Output=win(cls.work / "Harbour"))

    def build(self, *args, **kwargs):
        code, printed, errors = self.session.gdbuild(*args, **kwargs)
        return code, printed, errors.replace("\r", "")

    def run_and_look(self, scr, shot):
        proc = self.session.run(scr, "/s")
        window = self.session.wait_window(f"^{TITLE}$", timeout=20)
        self.assertEqual(self.session.settled_geometry(window, (0, 0, 1024, 768)), (0, 0, 1024, 768))
        # The first picture (a 4:3 navy-to-yellow gradient) fills the screen.
        seen = []

        def first_picture_shown():
            top, bottom = gdwine.probe(self.session.screenshot(SHOTS / shot), [(5, 2), (5, 765)])
            seen[:] = [top, bottom]
            return top[2] > 100 and top[0] < 30 and bottom[0] > 200 and bottom[1] > 200 and bottom[2] < 60

        try:
            gdwine.wait_until(first_picture_shown, 20, interval=0.3, what="the first picture")
        except gdwine.WaitTimeout:
            self.fail(f"the first picture does not fill the screen: corners {seen}")
        return proc

    def test_project_file_builds_a_screensaver_that_runs_and_ends_on_a_key(self):
        code, printed, errors = self.build(self.project)
        self.assertEqual(code, 0, errors)
        self.assertIn("[6/6]", printed)  # 2 pictures + 4 steps
        scr = self.work / "Harbour.scr"  # the extension is forced
        self.assertTrue(scr.exists())
        proc = self.run_and_look(scr, "gdbuild-run.png")
        self.session.key("space")
        self.assertEqual(self.session.wait_exit(proc, timeout=15), 0)

    def test_a_preview_build_stores_its_pictures_raw_and_runs(self):
        # An uncompressed bitmap first: a real build shrinks it to a few kilobytes,
        # a preview keeps its bytes as they are.
        win = self.session.windows_path
        bitmap = gdwine.make_picture(self.work / "harbour.bmp", "gradient:navy-yellow")
        project = gdproject.write_project(
            self.work / "Quick.gdk", media=[win(bitmap), win(self.work / "pier.png")], SSTitle=TITLE,
            BgColor1=BG_COLOR, Seconds=2, Output=win(self.work / "Quick"))
        preview, real = self.work / "QuickPreview.scr", self.work / "QuickReal.scr"
        code, printed, errors = self.build(project, out=win(preview), preview=True)
        self.assertEqual(code, 0, errors)
        self.assertIn("[6/6]", printed)
        self.assertEqual(self.build(project, out=win(real))[0], 0)
        package, compressed = preview.read_bytes(), real.read_bytes()
        for picture in (bitmap, self.work / "pier.png"):
            self.assertIn(picture.read_bytes(), package, f"{picture.name} stored as it is")
        self.assertNotIn(bitmap.read_bytes(), compressed)
        self.assertLess(len(compressed), len(package) - 150000)
        proc = self.run_and_look(preview, "gdbuild-preview.png")
        self.session.key("space")
        self.assertEqual(self.session.wait_exit(proc, timeout=15), 0)

    def test_a_running_copy_of_the_target_is_stopped_and_replaced(self):
        target = self.work / "Running.scr"
        self.assertEqual(self.build(self.project, out=self.session.windows_path(target))[0], 0)
        proc = self.run_and_look(target, "gdbuild-running.png")
        before = target.stat().st_mtime_ns
        code, _, errors = self.build(self.project, out=self.session.windows_path(target))
        self.assertEqual(code, 0, errors)
        self.session.wait_exit(proc, timeout=10)
        self.assertGreater(target.stat().st_mtime_ns, before)

    def test_failures_give_their_exit_code_and_message(self):
        code, _, errors = self.build(self.session.windows_path(self.work / "missing.gdk"))
        self.assertEqual((code, errors), (2, "Glimmerdeck 4 could not open the project.\n"))

    def gdbuild_without(self, missing, *args):
        """gdbuild from a folder of its own that lacks the file `missing` (saver.bin or setup.bin)."""
        folder = self.work / f"builder-without-{missing}"
        folder.mkdir(exist_ok=True)
        for name in ("gdbuild.exe", "saver.bin", "setup.bin", "languages.ini"):
            if name != missing:
                shutil.copyfile(gdwine.DIST / name, folder / name)
        r = subprocess.run(["wine", str(folder / "gdbuild.exe"), *map(str, args)], env=self.session.env,
                           capture_output=True, text=True, timeout=120, stdin=subprocess.DEVNULL)
        return r.returncode, r.stderr.replace("\r", "")

    def test_a_failed_build_leaves_the_earlier_screensaver_as_it_was(self):
        win = self.session.windows_path
        folder = self.work / "kept"
        folder.mkdir(exist_ok=True)
        scr, setup = folder / "Harbour.scr", folder / "Harbour.exe"
        self.assertEqual(self.build(self.project, out=win(scr))[0], 0)
        self.assertEqual(self.build(self.project, setup=True, out=win(setup))[0], 0)
        earlier_scr, earlier_setup = scr.read_bytes(), setup.read_bytes()

        code, errors = self.gdbuild_without("saver.bin", win(self.project), "--out", win(scr))
        self.assertEqual(code, 12)
        self.assertIn("File saver.bin is missing or invalid", errors)
        code, errors = self.gdbuild_without("setup.bin", win(self.project), "--setup", "--out", win(setup))
        self.assertEqual(code, 11)
        self.assertIn("File setup.bin is missing or invalid", errors)
        self.assertEqual(scr.read_bytes(), earlier_scr)
        self.assertEqual(setup.read_bytes(), earlier_setup)
        self.assertEqual(sorted(p.name for p in folder.iterdir()), ["Harbour.exe", "Harbour.scr"])

    def test_a_build_onto_a_full_disk_fails_and_keeps_the_earlier_screensaver(self):
        win = self.session.windows_path
        built = self.work / "ForTheDisk.scr"
        self.assertEqual(self.build(self.project, out=win(built))[0], 0)
        earlier = built.read_bytes()
        # Room for the earlier screensaver and a little more, not for a second copy beside it.
        with gdwine.SmallDisk(self.work / "small-disk", len(earlier) + len(earlier) // 2) as disk:
            if not disk.available:
                self.skipTest("a file system of its own needs root (as on CI)")
            target = disk.folder / "Harbour.scr"
            target.write_bytes(earlier)
            code, printed, errors = self.build(self.project, out=win(target))
            self.assertEqual(code, 1, printed)
            self.assertIn("Glimmerdeck 4 could not create screen saver file.", errors)
            self.assertEqual(target.read_bytes(), earlier)
            self.assertEqual([p.name for p in disk.folder.iterdir()], ["Harbour.scr"])


if __name__ == "__main__":
    unittest.main()
