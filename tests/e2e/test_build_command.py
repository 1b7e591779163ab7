"""Building from the builder with real keys and clicks: Create Screensaver (F9)
writes the same bytes as gdbuild.exe, launches the result full screen with "/s",
installs it as the current screensaver and clears the stored settings of its
title; Preview runs "SSPREV.SCR" from the temporary folder even with missing
pictures, named in one message when the build ends; Create with a missing
picture names it and writes nothing; a target folder that does not exist opens
the save dialog with its options panel; a setup without title asks for one.

Projects are written as files (tests/harness/gdproject.py) and opened by the
builder's command line, as a user opens a saved project."""

import filecmp
import shutil
import subprocess
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from tests.harness import gdproject, gdwine  # noqa: E402
from tests.harness.builder import (BUILDER, BUILDER_KEY, DESKTOP_KEY, ID, IDNO, IDYES, MISSING_FILES,  # noqa: E402
                                   TITLE, Builder)
from tests.harness.probe import Probe  # noqa: E402
from tests.harness.scenario import Scenario  # noqa: E402

SHOTS = gdwine.BUILD_ROOT / "e2e-shots" / "build-command"
SAVER_TITLE = "Tidal Glow"
SETTINGS_KEY = "HKCU\\Software\\Glimmerdeck\\" + SAVER_TITLE
PROGRESS = "Creating Screensaver"
NO_TITLE = "You have not entered the title of your screen saver."
IDOK = 1
WS_SYSMENU = 0x00080000


def effects_hex(*numbers):
    return "".join(f"{n:02X}" for n in numbers)


class BuildCommandScenarios(Scenario):
    scratch_prefix = "gd-build-command-"
    dpi = 96
    reset_keys = (BUILDER_KEY, SETTINGS_KEY)

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        pics = cls.work / "pictures"
        cls.pictures = [gdwine.make_picture(pics / "navy.jpg", "gradient:navy-yellow", "400x300"),
                        gdwine.make_picture(pics / "rose.png", "gradient:red-white"),
                        gdwine.make_picture(pics / "moss.bmp", "xc:#30a030")]
        cls.wav = pics / "waves.wav"
        subprocess.run(["sox", "-n", "-r", "22050", "-c", "1", "-b", "16", str(cls.wav), "synth", "1", "sine", "440"],
                       check=True, timeout=60)

    def setUp(self):
        super().setUp()
        self.folder = self.work / self.id().rsplit(".", 1)[-1][:40]
        self.folder.mkdir()

    # --- helpers --------------------------------------------------------------
    def project(self, name, media=None, **settings):
        values = dict(SSTitle=SAVER_TITLE, Seconds=3, Order=1, Effect=effects_hex(1, 5), Gradient=True,
                      BgColor1=0x402010, BgColor2=0x10C0F0, Execute=False, InstallWin=False)
        values.update(settings)
        media = [self.win(p) for p in (self.pictures if media is None else media)]
        return gdproject.write_project(self.folder / name, media=media, music=[self.win(self.wav)], **values)

    def start(self, project, program=BUILDER):
        b = Builder(self.session, self.win(project), cwd=self.folder, program=program)
        self.addCleanup(b.close)
        b.extra_captions = (f"{TITLE} - {project.name}",)
        b.wait_main(b.extra_captions[0])
        return b

    def answer(self, b, text, button):
        box = b.message_box(text)
        b.press(box, button)
        try:
            gdwine.wait_until(lambda: not any(t.startswith(text) for t in box.texts()), 15, interval=0.2,
                              what=f"message {text!r} to close")
        except gdwine.WaitTimeout:
            self.session.screenshot(SHOTS / f"{self.id().rsplit('.', 1)[-1]}-box.png")
            raise

    def wait_screensaver_and_end_it(self, shot):
        window = self.session.wait_window(f"^{SAVER_TITLE}$", timeout=30)
        self.assertEqual(self.session.settled_geometry(window, (0, 0, 1024, 768)), (0, 0, 1024, 768))
        self.session.screenshot(SHOTS / shot)
        self.session.key("space")
        gdwine.wait_until(lambda: not self.session.find_windows(f"^{SAVER_TITLE}$"), 15, what="the screensaver to end")

    def unix(self, windows_path, option="-u"):
        return subprocess.run(["winepath", option, windows_path], env=self.session.env, capture_output=True,
                              text=True, timeout=60).stdout.strip()

    def programs_running(self, name):
        """Processes of this session's Wine prefix whose command line names `name` (any case)."""
        prefix = ("WINEPREFIX=" + self.session.env["WINEPREFIX"]).encode()
        found = []
        for proc in Path("/proc").iterdir():
            try:
                if (name.lower().encode() in (proc / "cmdline").read_bytes().lower()
                        and prefix in (proc / "environ").read_bytes().split(b"\0")):
                    found.append(int(proc.name))
            except (OSError, ValueError):
                continue
        return found

    # --- scenarios ------------------------------------------------------------
    def test_create_writes_what_gdbuild_writes_launches_it_with_s_and_installs_it(self):
        out = self.folder / "out"
        out.mkdir()
        # A scanner's TIFF among the pictures: the builder converts it as gdbuild.exe does.
        scan = gdwine.make_picture(self.folder / "scan.tif", "gradient:green-white", "400x300")
        # Typed without extension: the file written, launched and installed is tide.scr.
        project = self.project("tide.gdk", media=self.pictures + [scan], Output=self.win(out / "tide"), Execute=True,
                               InstallWin=True)
        self.session.reg_add(SETTINGS_KEY, "Seconds", "REG_DWORD", "9")
        self.session.reg_add(DESKTOP_KEY, "SCRNSAVE.EXE", "REG_SZ", "C:\\windows\\system32\\other.scr")
        b = self.start(project)
        b.keys("F9")
        self.wait_screensaver_and_end_it("create-launched.png")
        scr = out / "tide.scr"
        self.assertTrue(scr.is_file())
        self.assertEqual(sorted(p.name for p in out.iterdir()), ["tide.scr"])
        # The stored settings of the title went before the build; the file is the current screensaver.
        self.assertEqual(self.session.reg_entries(SETTINGS_KEY), {})
        desktop = self.session.reg_values(DESKTOP_KEY)
        self.assertEqual(desktop.get("SCRNSAVE.EXE", "").lower(), self.unix(self.win(scr), "-s").lower())
        self.assertEqual(desktop.get("ScreenSaveActive"), "1")

        # The headless build of the same project file gives the same bytes.
        headless = self.folder / "headless" / "tide.scr"
        headless.parent.mkdir()
        code, printed, errors = self.session.gdbuild(project, out=self.win(headless))
        self.assertEqual(code, 0, errors)
        self.assertEqual(headless.stat().st_size, scr.stat().st_size)
        self.assertTrue(filecmp.cmp(headless, scr, shallow=False), "the builder and gdbuild.exe wrote different files")
        tool = gdwine.NATIVE_BUILD / "package" / "tools" / "gdpeek"
        member = self.folder / "scan-member"
        printed = subprocess.run([str(tool), str(scr), "--item", "3", str(member)], capture_output=True, text=True,
                                 check=True, timeout=60).stdout
        self.assertIn("item3.extension=.jpg\n", printed)
        self.assertEqual(member.read_bytes()[:2], b"\xff\xd8")

    def test_preview_with_a_missing_picture_names_it_once_built_and_runs(self):
        pictures = self.pictures[:1] + [self.folder / "gone.jpg"] + self.pictures[1:]
        gdwine.make_picture(pictures[1], "xc:#c0c000")
        project = self.project("preview.gdk", media=pictures, Output="")
        pictures[1].unlink()
        temp = self.session.temp_folder()
        (temp / "SSPREV.SCR").unlink(missing_ok=True)
        b = self.start(project)
        self.answer(b, MISSING_FILES, IDNO)  # on opening: keep the entry
        b.keys("alt+m", "p")
        self.answer(b, MISSING_FILES, IDNO)  # again before the build
        line = "Error loading image " + self.win(pictures[1])
        box = b.message_box(line)
        # The message comes once the build has ended, its one line alone, over the main window.
        self.assertIn(line, box.texts())
        self.assertEqual(self.session.find_windows(f"^{PROGRESS}$"), [])
        self.session.screenshot(SHOTS / "preview-missing-picture.png")
        b.press(box, IDOK)
        self.wait_screensaver_and_end_it("preview-running.png")
        preview = next(p for p in temp.iterdir() if p.name.lower() == "ssprev.scr")
        self.assertGreater(preview.stat().st_size, 0)
        # The builder closes: the preview file goes with it once its program has ended.
        gdwine.wait_until(lambda: not self.programs_running("ssprev.scr"), 20, interval=0.2, what="the preview to end")
        b.keys("alt+F4")
        self.assertEqual(self.session.wait_exit(b.proc, 20), 0)
        self.assertFalse(preview.exists())

    def test_fifty_missing_pictures_are_listed_in_one_message_and_the_preview_runs(self):
        missing = [self.folder / "lost" / f"photo{n:02}.jpg" for n in range(1, 51)]
        project = self.project("fifty.gdk", media=self.pictures[:1] + missing + self.pictures[1:], Output="")
        # Twenty lines in the media list's order, then how many more.
        expected = "\\n".join([f"Error loading image {self.win(p)}" for p in missing[:20]] + ["and 30 more"])
        self.addCleanup(self.session.reg_add, DESKTOP_KEY, "LogPixels", "REG_DWORD", "96")
        for dpi in (96, 144):
            self.session.reg_add(DESKTOP_KEY, "LogPixels", "REG_DWORD", str(dpi))
            b = self.start(project)
            self.answer(b, MISSING_FILES, IDNO)
            b.keys("alt+m", "p")
            self.answer(b, MISSING_FILES, IDNO)
            box = b.message_box("Error loading image " + self.win(missing[0]), timeout=60)
            self.session.screenshot(SHOTS / f"fifty-missing-pictures-{dpi}.png")
            c = box.controls()
            self.assertEqual(c[ID["IDC_UNREADABLE_LIST"]].text, expected)
            # However long the paths, the list and its OK button lie on the screen, OK below the list.
            listed, ok = c[ID["IDC_UNREADABLE_LIST"]].rect, c[IDOK].rect
            self.assertTrue(0 <= listed[0] and listed[2] <= 1024 and 0 <= listed[1] and ok[3] <= 768, (dpi, listed, ok))
            self.assertLessEqual(listed[3], ok[1], dpi)
            b.press(box, IDOK)
            # The preview runs at once: no other message was waiting behind this one.
            self.wait_screensaver_and_end_it(f"fifty-missing-running-{dpi}.png")
            self.assertFalse(any(t.startswith("Error loading") for t in Probe(self.session, TITLE, "#32770").texts()))
            b.close()

    def test_create_with_a_missing_picture_names_it_and_writes_nothing(self):
        out = self.folder / "out"
        out.mkdir()
        pictures = list(self.pictures) + [self.folder / "lost.png"]
        project = self.project("lost.gdk", media=pictures, Output=self.win(out / "lost.scr"))
        b = self.start(project)
        self.answer(b, MISSING_FILES, IDNO)
        b.keys("F9")
        self.answer(b, MISSING_FILES, IDNO)
        self.session.screenshot(SHOTS / "create-missing-picture.png")
        self.answer(b, f"File {self.win(pictures[-1])} does not exist.", IDOK)
        # The command ended there: the main window is back and no file was written.
        b.main_controls()
        self.assertEqual(list(out.iterdir()), [])
        self.assertEqual(self.session.find_windows(f"^{PROGRESS}$"), [])

    def test_a_builder_without_saver_bin_says_so_and_leaves_no_file(self):
        # The builder alone in a folder: saver.bin, which every screensaver starts with, is not beside it.
        alone = self.folder / "alone"
        alone.mkdir()
        shutil.copy(BUILDER, alone / BUILDER.name)
        out = self.folder / "out"
        out.mkdir()
        project = self.project("stubless.gdk", Output=self.win(out / "stubless.scr"), Execute=True)
        b = self.start(project, program=alone / BUILDER.name)
        b.keys("F9")
        box = b.message_box(TITLE + " could not create screen saver file.")
        self.assertTrue(any(t.endswith("File saver.bin is missing or invalid") for t in box.texts()), box.texts())
        self.session.screenshot(SHOTS / "saver-bin-missing.png")
        self.assertEqual(self.session.find_windows(f"^{PROGRESS}$"), [])
        self.answer(b, TITLE + " could not create screen saver file.", IDOK)
        self.assertEqual(list(out.iterdir()), [])
        self.assertEqual(self.session.find_windows(f"^{SAVER_TITLE}$"), [])

    def test_a_target_without_its_folder_asks_with_the_options_panel(self):
        out = self.folder / "out"
        out.mkdir()
        project = self.project("asked.gdk", Output=self.win(self.folder / "nowhere" / "asked.scr"), InstallWin=True)
        self.session.reg_add(DESKTOP_KEY, "SCRNSAVE.EXE", "REG_SZ", "C:\\windows\\system32\\other.scr")
        b = self.start(project)
        b.keys("F9")
        dialog = Probe(self.session, "Save As", "#32770")
        box = ID["IDC_SAVE_INSTALL"]
        controls = gdwine.settled(dialog.wait, lambda c: box in c and c[box].state == "1"
                                  and c[ID["IDC_SAVE_SCR_GROUP"]].text == "SCR Options")
        self.session.screenshot(SHOTS / "save-dialog-options.png")
        self.assertEqual(controls[ID["IDC_SAVE_SCR_GROUP"]].text, "SCR Options")
        install = controls[box]
        self.assertEqual((install.text, install.state), ("&Install into Display Properties", "1"))
        # Untick the box with a click, then type where the file goes.
        b.press(dialog, ID["IDC_SAVE_INSTALL"])
        gdwine.wait_until(lambda: dialog.controls()[ID["IDC_SAVE_INSTALL"]].state == "0", 10, what="box unticked")
        file_box = next(i for i, c in controls.items() if c.cls == "Edit" and c.visible)
        b.press(dialog, file_box)
        b.keys("ctrl+a")
        self.session.xdotool("type", "--delay", "10", self.win(out / "asked.scr"))
        b.keys("Return")
        dialog.gone()
        gdwine.wait_until(lambda: (out / "asked.scr").is_file(), 30, what="asked.scr written")
        # The box's state went back to the project: saved, it says not to install, and nothing was installed.
        before = project.stat().st_mtime_ns
        gdwine.wait_until(lambda: b.main_controls()["window"].enabled, 20, what="main window enabled")
        b.keys("ctrl+s")
        gdwine.wait_until(lambda: project.stat().st_mtime_ns != before, 20, interval=0.2, what="project saved")
        self.assertIn("<InstallWin>False</InstallWin>", project.read_text(encoding="latin-1"))
        self.assertEqual(self.session.reg_values(DESKTOP_KEY).get("SCRNSAVE.EXE"), "C:\\windows\\system32\\other.scr")

    def test_the_options_panels_fit_their_dialogs_at_96_and_144_dpi(self):
        project = self.project("panels.gdk", Output=self.win(self.folder / "nowhere" / "p.scr"),
                               Outputx=self.win(self.folder / "nowhere" / "p.exe"))
        self.addCleanup(self.session.reg_add, DESKTOP_KEY, "LogPixels", "REG_DWORD", "96")
        panels = [("F9", "IDC_SAVE_SCR_GROUP", ["IDC_SAVE_INSTALL"]),
                  ("alt+m s", "IDC_SAVE_SETUP_GROUP", ["IDC_SAVE_ADD_REMOVE", "IDC_SAVE_START_MENU", "IDC_SAVE_DESKTOP"])]
        for dpi in (96, 144):
            self.session.reg_add(DESKTOP_KEY, "LogPixels", "REG_DWORD", str(dpi))
            b = self.start(project)
            for keys, group_name, boxes in panels:
                b.keys(*keys.split())
                dialog = Probe(self.session, "Save As", "#32770")
                # The options panel laid out: its group and boxes there and shown.
                c = dialog.wait_for(lambda c: all(ID[n] in c and c[ID[n]].visible for n in [group_name] + boxes),
                                    "the options panel")
                self.session.screenshot(SHOTS / f"panel-{group_name.lower()}-{dpi}.png")
                frame, group = c["client"].rect, c[ID[group_name]].rect
                self.assertTrue(frame[0] <= group[0] and group[2] <= frame[2] and group[3] <= frame[3], (dpi, group))
                rects = [c[ID[n]].rect for n in boxes]
                for r in rects:  # each box inside its group, below the group's caption
                    self.assertTrue(group[0] < r[0] and r[2] <= group[2] and group[1] < r[1] and r[3] <= group[3],
                                    (dpi, r, group))
                for upper, lower in zip(rects, rects[1:]):
                    self.assertLessEqual(upper[3], lower[1], dpi)
                b.keys("Escape")
                dialog.gone()
                gdwine.wait_until(lambda: b.main_controls()["window"].enabled, 20, what="main window back")
            b.close()

    def test_a_setup_without_title_asks_for_it(self):
        out = self.folder / "out"
        out.mkdir()
        project = self.project("untitled.gdk", SSTitle="", Outputx=self.win(out / "setup"))
        b = self.start(project)
        # The Information page was left on its Readme Text tab.
        b.click_step(3)
        b.wait_step(3)
        left, top, _, _ = b.main_controls()[ID["IDC_INFO_TABS"]].rect
        self.session.move_mouse(left + 140 + 70, top + 10)
        self.session.click(1)
        gdwine.wait_until(lambda: not b.main_controls()[ID["IDC_INFO_TITLE"]].visible, 10, interval=0.2,
                          what="the Readme Text tab")
        b.click_step(0)
        b.wait_step(0)
        # Yes: the General Information tab of the Information page, with the keyboard in the title box.
        b.keys("alt+m", "s")
        self.answer(b, NO_TITLE, IDYES)
        b.wait_step(3)
        gdwine.wait_until(lambda: b.main_controls()[ID["IDC_INFO_TITLE"]].visible
                          and b.main_controls()["window"].state == str(ID["IDC_INFO_TITLE"]), 10, interval=0.2,
                          what="the title box shown and focused")
        self.session.screenshot(SHOTS / "title-requested.png")
        self.assertFalse(b.main_controls()[ID["IDC_INFO_README"]].visible)
        self.assertEqual(list(out.iterdir()), [])
        # No: the setup is built all the same, under the default title.
        b.keys("alt+m", "s")
        self.answer(b, NO_TITLE, IDNO)
        setup = out / "setup.exe"
        gdwine.wait_until(setup.is_file, 30, what="setup.exe written")
        gdwine.wait_until(lambda: b.main_controls()["window"].enabled, 20, what="main window enabled")
        self.assertIn("My Screen Saver".encode("ascii"), setup.read_bytes())


if __name__ == "__main__":
    unittest.main()
