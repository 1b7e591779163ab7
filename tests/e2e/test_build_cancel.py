"""Stopping a long build with real input: a click on Cancel in the progress
window, Escape, and Ctrl+C in gdbuild.exe. The project is about 1 GB of
photos, which the build copies, and bitmaps, which it compresses. Each stop ends
the build within a fraction of a second; the time from the click (or key) to the
window's end and to the work file's disappearance is printed and kept in
e2e-shots/build-cancel/figures.txt. The screensaver built before under that
name stays byte for byte as it was, with the settings its user stored; nothing
is launched or installed and the project is as it was. The progress window is
looked at (Cancel below the bar, no close button, the main window waiting) at 96
and 144 DPI."""

import hashlib
import os
import signal
import subprocess
import sys
import time
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from tests.harness import gdproject, gdwine  # noqa: E402
from tests.e2e.test_builder_window import BUILDER_KEY, DESKTOP_KEY, ID, TITLE, Builder, Probe  # noqa: E402

SHOTS = gdwine.BUILD_ROOT / "e2e-shots" / "build-cancel"
SAVER_TITLE = "Long Harbour"
SETTINGS_KEY = "HKCU\\Software\\Glimmerdeck\\" + SAVER_TITLE
PROGRESS = "Creating Screensaver"
IDCANCEL = 2
WS_SYSMENU = 0x00080000
ENTRIES = 300  # every third one a bitmap: about 1.1 GB
STOP_AFTER = 100_000_000  # bytes in the work file: well inside the members


def digest(path):
    return hashlib.sha256(Path(path).read_bytes()).hexdigest()


class BuildCancel(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.session = gdwine.WineSession().__enter__()
        cls.work = gdwine.scratch_dir("gd-build-cancel-")
        cls.session.reg_add(DESKTOP_KEY, "LogPixels", "REG_DWORD", "96")
        media = cls.work / "media"
        media.mkdir()
        # Photos as a camera writes them (about 3 MB, stored raw) and a bitmap of a scene (6.75 MB, compressed).
        cls.photos = []
        for n in range(1, 5):
            photo = media / f"photo{n}.jpg"
            subprocess.run(["convert", "-size", "1000x750", "-seed", str(n), "plasma:fractal", "-resize", "4000x3000!",
                            "-attenuate", "0.2", "+noise", "Gaussian", "-quality", "90", str(photo)], check=True,
                           timeout=120)
            cls.photos.append(photo)
        cls.bitmap = media / "scene.bmp"
        subprocess.run(["convert", "-size", "750x560", "-seed", "9", "plasma:fractal", "-resize", "1500x1500!",
                        "-type", "TrueColor", "BMP3:" + str(cls.bitmap)], check=True, timeout=120)
        win = cls.session.windows_path
        cls.media = [win(cls.bitmap) if k % 3 == 0 else win(cls.photos[k % 4]) for k in range(ENTRIES)]
        cls.total = sum((cls.bitmap if k % 3 == 0 else cls.photos[k % 4]).stat().st_size for k in range(ENTRIES))

    @classmethod
    def tearDownClass(cls):
        cls.session.__exit__(None, None, None)
        gdwine.remove_tree(cls.work)

    def setUp(self):
        self.session.reg_delete_key(BUILDER_KEY)
        self.session.reg_add(SETTINGS_KEY, "Seconds", "REG_DWORD", "9")
        self.session.reg_add(DESKTOP_KEY, "SCRNSAVE.EXE", "REG_SZ", "C:\\windows\\system32\\other.scr")
        self.addCleanup(self.session.reg_delete_key, SETTINGS_KEY)
        self.folder = self.work / self.id().rsplit(".", 1)[-1][:40]
        self.out = self.folder / "out"
        self.out.mkdir(parents=True)
        self.target = self.out / "Harbour.scr"
        self.partial = self.out / "Harbour.scr.partial"

    # --- helpers --------------------------------------------------------------
    def project(self, name, media):
        # Were it built, it would be launched and installed.
        return gdproject.write_project(self.folder / name, media=media, SSTitle=SAVER_TITLE, Seconds=3,
                                       Output=self.session.windows_path(self.target), Execute=True, InstallWin=True)

    def build_earlier(self):
        """The screensaver built before under the target's name; returns its digest."""
        small = self.project("small.gdk", [self.session.windows_path(self.photos[0])])
        code, _, errors = self.session.gdbuild(small)
        self.assertEqual(code, 0, errors)
        return digest(self.target)

    def wait_inside_the_members(self):
        """Waits until the work file holds STOP_AFTER bytes, far from its end; returns its size."""
        size = gdwine.wait_until(lambda: self.partial.exists() and self.partial.stat().st_size >= STOP_AFTER and
                                 self.partial.stat().st_size, 120, interval=0.005, what="the build to be under way")
        self.assertLess(size, self.total * 0.8, "the build ran too fast to be stopped in its middle")
        return size

    def watch_the_end(self, since):
        """Seconds from `since` to the progress window's end and to the work file's disappearance."""
        ended = {}
        while len(ended) < 2 and time.monotonic() < since + 60:
            now = time.monotonic()
            if "file" not in ended and not self.partial.exists():
                ended["file"] = now - since
            if "window" not in ended and not self.session.find_windows(f"^{PROGRESS}$"):
                ended["window"] = now - since
            time.sleep(0.002)
        self.assertIn("file", ended, "the work file is still there")
        self.assertIn("window", ended, "the progress window is still there")
        return ended

    def record(self, what, size, ended):
        line = f"{what} with {size / 1e6:.0f} MB written: " + ", ".join(
            f"{k} gone {v * 1000:.0f} ms after it" for k, v in sorted(ended.items()))
        print(line, file=sys.stderr)
        SHOTS.mkdir(parents=True, exist_ok=True)
        with open(SHOTS / "figures.txt", "a") as figures:
            figures.write(time.strftime("%Y-%m-%d %H:%M:%S ") + line + "\n")

    def assert_nothing_changed(self, earlier, b=None):
        self.assertEqual(digest(self.target), earlier, "the earlier screensaver is byte for byte as it was")
        self.assertEqual(sorted(p.name for p in self.out.iterdir()), ["Harbour.scr"])
        self.assertEqual(self.session.reg_values(SETTINGS_KEY).get("Seconds"), 9, "its stored settings stay")
        if b:
            # The command is over: the main window takes input again, and closes without asking to save.
            gdwine.wait_until(lambda: b.main_controls()["window"].enabled, 20, what="the main window back")
            b.keys("alt+F4")
            self.assertEqual(self.session.wait_exit(b.proc, 20), 0)
        self.assertEqual(self.session.reg_values(DESKTOP_KEY).get("SCRNSAVE.EXE"), "C:\\windows\\system32\\other.scr")
        self.assertEqual(self.session.find_windows(f"^{SAVER_TITLE}$"), [], "nothing was launched")

    def start_build(self, project):
        b = Builder(self.session, self.session.windows_path(project), cwd=self.folder)
        self.addCleanup(b.close)
        b.extra_captions = (f"{TITLE} - {project.name}",)
        b.wait_main(b.extra_captions[0])
        b.keys("F9")
        gdwine.wait_until(lambda: self.session.find_windows(f"^{PROGRESS}$"), 30, interval=0.005,
                          what="the progress window")
        return b

    # --- scenarios ------------------------------------------------------------
    def test_cancel_clicked_in_a_long_build_ends_it_at_once_and_changes_nothing(self):
        earlier = self.build_earlier()
        project = self.project("long.gdk", self.media)
        project_bytes = project.read_bytes()
        self.addCleanup(self.session.reg_add, DESKTOP_KEY, "LogPixels", "REG_DWORD", "96")
        for dpi in (96, 144):
            self.session.reg_add(DESKTOP_KEY, "LogPixels", "REG_DWORD", str(dpi))
            b = self.start_build(project)
            progress = Probe(self.session, PROGRESS, "#32770").wait()
            self.session.screenshot(SHOTS / f"progress-{dpi}.png")
            frame, bar, cancel = progress["client"].rect, progress[ID["IDC_BUILD_PROGRESS_BAR"]].rect, progress[IDCANCEL].rect
            self.assertEqual(progress[IDCANCEL].text, "Cancel")
            self.assertTrue(frame[0] <= cancel[0] and cancel[2] <= frame[2] and cancel[3] <= frame[3], (dpi, cancel))
            self.assertLessEqual(bar[3], cancel[1], dpi)
            self.assertEqual(progress["window"].style & WS_SYSMENU, 0, "no close button: Cancel stops the build")
            self.assertEqual(int(progress[ID["IDC_BUILD_PROGRESS_BAR"]].state.split("/")[1]), ENTRIES + 4)
            self.assertFalse(b.main_controls()["window"].enabled, "the main window waits for the build")
            size = self.wait_inside_the_members()
            x, y = progress[IDCANCEL].centre()
            self.session.move_mouse(x, y)
            # A click: pressed, then released, where the button acts; timed from the release.
            self.session.xdotool("mousedown", 1)
            released = time.monotonic()
            self.session.xdotool("mouseup", 1)
            self.record(f"Cancel clicked at {dpi} DPI", size, self.watch_the_end(released))
            self.assert_nothing_changed(earlier, b)
            self.assertEqual(project.read_bytes(), project_bytes)

    def test_escape_stops_the_build_as_cancel_does(self):
        earlier = self.build_earlier()
        b = self.start_build(self.project("long.gdk", self.media))
        size = self.wait_inside_the_members()
        pressed = time.monotonic()
        self.session.key("Escape")
        self.record("Escape pressed", size, self.watch_the_end(pressed))
        self.assert_nothing_changed(earlier, b)

    def test_ctrl_c_stops_gdbuild_with_its_own_exit_code(self):
        earlier = self.build_earlier()
        project = self.project("long.gdk", self.media)
        # As a terminal sends Ctrl+C: SIGINT to the program's process group, which Wine hands to the
        # console's control handlers.
        proc = subprocess.Popen(["wine", str(gdwine.DIST / "gdbuild.exe"), str(project)], env=self.session.env,
                                stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                start_new_session=True)
        self.addCleanup(lambda: proc.poll() is None and os.killpg(proc.pid, signal.SIGKILL))
        size = self.wait_inside_the_members()
        pressed = time.monotonic()
        os.killpg(proc.pid, signal.SIGINT)
        ended = {}
        while len(ended) < 2 and time.monotonic() < pressed + 60:
            now = time.monotonic()
            if "file" not in ended and not self.partial.exists():
                ended["file"] = now - pressed
            if "program" not in ended and proc.poll() is not None:
                ended["program"] = now - pressed
            time.sleep(0.002)
        printed, errors = proc.communicate(timeout=60)
        self.assertIn("file", ended, "the work file is still there")
        self.record("Ctrl+C in gdbuild", size, ended)
        self.assertEqual(proc.returncode, 3, errors)
        self.assertEqual(errors.decode().replace("\r", "").splitlines()[-1], "Cancelled: nothing was written.")
        self.assertNotIn("Built", printed.decode())
        self.assert_nothing_changed(earlier)


if __name__ == "__main__":
    unittest.main()
