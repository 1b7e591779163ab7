"""The builder's main window, driven by real clicks and keys: the step tree and
the title band, Previous/Next, the shortcuts, the project commands on the
system's dialogs, the close prompt, the command line, help requests, and the
frame at 96 and 144 DPI.

Controls are found and read through tests/tools/dialog_probe.exe."""

import os
import shutil
import subprocess
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from tests.harness import gdwine  # noqa: E402
from tests.harness.builder import (BUILDER, BUILDER_KEY, DEMO, DESKTOP_KEY, ID, IDCANCEL, IDNO, IDOK, IDYES,  # noqa: E402,F401
                                   MAIN_CLASS, MISSING_FILES, NEW_PROJECT, NO_IMAGES, SAVE_QUESTION, STEPS, TITLE,
                                   UNREADABLE, Builder)
from tests.harness.probe import PROBE, Probe, overlaps, parse_probe_output  # noqa: E402,F401
from tests.harness.scenario import Scenario  # noqa: E402

SHOTS = gdwine.BUILD_ROOT / "e2e-shots" / "builder"
END_SESSION = Path(os.environ.get("GD_END_SESSION", gdwine.BUILD_ROOT / "win64" / "tests" / "end_session.exe"))


class BuilderWindowScenarios(Scenario):
    scratch_prefix = "gd-builder-"
    dpi = 96
    reset_keys = (BUILDER_KEY,)

    def setUp(self):
        super().setUp()
        self.help_log = self.work / f"help-{self.id().rsplit('.', 1)[-1]}.log"
        self.help_log.unlink(missing_ok=True)

    def start(self, *args, caption=TITLE):
        builder = Builder(self.session, *args, cwd=self.work,
                          env={"GD_HELP_REQUEST_LOG": self.session.windows_path(self.help_log)})
        self.addCleanup(builder.close)
        builder.extra_captions = (caption,) if caption != TITLE else ()
        return builder

    def test_tree_clicks_show_each_step_with_its_caption_and_description(self):
        b = self.start()
        b.wait_main()
        b.wait_step(0)
        c = b.main_controls()
        self.assertFalse(c[ID["IDC_PREVIOUS"]].enabled)
        self.assertTrue(c[ID["IDC_NEXT"]].enabled)
        for index in [1, 2, 3, 4, 5, 6, 0, 6]:
            b.click_step(index)
            b.wait_step(index)
            self.session.screenshot(SHOTS / f"step{index}.png")
            c = b.main_controls()
            self.assertEqual(c[ID["IDC_PREVIOUS"]].enabled, index != 0, index)
            self.assertEqual(c[ID["IDC_NEXT"]].enabled, index != 6, index)
        # Previous and Next walk the steps one at a time.
        b.press(b.main(), ID["IDC_PREVIOUS"])
        b.wait_step(5)
        b.press(b.main(), ID["IDC_NEXT"])
        b.wait_step(6)

    def test_shortcuts_reach_their_commands(self):
        b = self.start()
        b.wait_main()
        # Ctrl+O: the Open dialog, Escape closes it.
        b.keys("ctrl+o")
        open_dialog = Probe(self.session, "Open", "#32770")
        open_dialog.wait()
        self.session.screenshot(SHOTS / "open-dialog.png")
        b.keys("Escape")
        open_dialog.gone()
        # F9 on a project without media asks whether to build it anyway; No ends the command.
        b.keys("F9")
        box = b.message_box(NO_IMAGES)
        b.press(box, IDNO)
        box.gone()
        # Ctrl+S on a project without file: the Save dialog; cancelling it marks the project modified ...
        b.keys("ctrl+s")
        save_dialog = Probe(self.session, "Save As", "#32770")
        save_dialog.wait()
        b.keys("Escape")
        save_dialog.gone()
        # ... so Ctrl+N asks to save.
        b.keys("ctrl+n")
        box = b.message_box(SAVE_QUESTION)
        b.press(box, IDCANCEL)
        box.gone()
        b.wait_main()

    def test_save_writes_the_project_file_and_remembers_its_folder(self):
        folder = self.work / "saved here"
        folder.mkdir(exist_ok=True)
        target = folder / "Seaside.gdk"
        target.unlink(missing_ok=True)
        b = self.start(caption=TITLE + " - Seaside.gdk")
        b.wait_main()
        b.keys("ctrl+s")
        save_dialog = Probe(self.session, "Save As", "#32770")
        # Typed once a box of the dialog has the keyboard.
        save_dialog.wait_for(lambda c: c["window"].state != "-", "the keyboard")
        # Without its extension: the dialog's default extension adds ".gdk".
        self.session.xdotool("type", "--delay", "20", self.session.windows_path(folder / "Seaside"))
        b.keys("Return")
        b.main(TITLE + " - Seaside.gdk").wait()
        self.assertEqual(target.read_bytes(), NEW_PROJECT.read_bytes())
        self.assertEqual(self.session.reg_values(BUILDER_KEY).get("SaveProjectDialog"),
                         self.session.windows_path(folder))

    def test_demo_opens_from_the_command_line_and_cancel_keeps_it(self):
        caption = TITLE + " - Demo.gdk"
        b = self.start(self.session.windows_path(DEMO), caption=caption)
        # Its pictures are made by the demo script beside it: gone here, so the builder offers to drop them.
        box = b.message_box(MISSING_FILES, timeout=30)
        b.press(box, IDNO)
        box.gone()
        main = b.main(caption)
        main.wait()
        b.click_step(2)
        b.wait_step(2)
        # Save As cancelled marks the project modified (Alt+F, then A for "Save Project As...").
        b.keys("alt+f", "a")
        save_dialog = Probe(self.session, "Save As", "#32770")
        save_dialog.wait()
        b.keys("Escape")
        save_dialog.gone()
        # New asks; Cancel keeps the project, its name and the step.
        b.keys("ctrl+n")
        box = b.message_box(SAVE_QUESTION)
        self.session.screenshot(SHOTS / "save-question.png")
        b.press(box, IDCANCEL)
        box.gone()
        main.wait()
        b.wait_step(2)
        # Closing asks too; Cancel keeps the window.
        temp = self.session.temp_folder()
        preview = temp / "SSPREV.SCR"
        preview.write_bytes(b"preview")
        b.keys("alt+F4")
        box = b.message_box(SAVE_QUESTION)
        b.press(box, IDCANCEL)
        box.gone()
        main.wait()
        self.assertTrue(preview.exists())
        # No: the window closes without saving and the preview screensaver goes with it.
        b.keys("alt+F4")
        box = b.message_box(SAVE_QUESTION)
        b.press(box, IDNO)
        self.assertEqual(self.session.wait_exit(b.proc, 20), 0)
        self.assertFalse(preview.exists())
        self.assertEqual(DEMO.read_bytes()[:5], b"<?xml")

    def test_a_save_onto_a_full_disk_fails_and_keeps_the_earlier_file_and_the_changes(self):
        with gdwine.SmallDisk(self.work / "small-disk", 256 * 1024) as disk:
            if not disk.available:
                self.skipTest("a file system of its own needs root (as on CI)")
            project = disk.folder / "Harbour.gdk"
            shutil.copyfile(NEW_PROJECT, project)
            earlier = project.read_bytes()
            caption = TITLE + " - Harbour.gdk"
            b = self.start(self.session.windows_path(project), caption=caption)
            main = b.main(caption)
            main.wait()
            b.click_step(3)
            b.wait_step(3)
            b.press(main, ID["IDC_INFO_TITLE"])
            self.session.xdotool("type", "--delay", "20", "Harbour Lights")
            gdwine.wait_until(lambda: b.main_controls(caption)[ID["IDC_INFO_TITLE"]].text == "Harbour Lights", 10,
                              interval=0.2, what="the title typed")
            disk.fill()
            b.keys("ctrl+s")
            box = b.message_box(TITLE + " could not save project.")
            self.session.screenshot(SHOTS / "save-failed.png")
            b.press(box, IDOK)
            box.gone()
            self.assertEqual(project.read_bytes(), earlier)
            self.assertEqual(sorted(p.name for p in disk.folder.iterdir()), ["Harbour.gdk", "filler"])
            # The changes are still unsaved: closing asks about them.
            b.keys("alt+F4")
            box = b.message_box(SAVE_QUESTION)
            b.press(box, IDNO)
            self.assertEqual(self.session.wait_exit(b.proc, 20), 0)

    def ask_to_end_the_session(self):
        """Starts asking the builder whether the session may end; returns the asking process."""
        return subprocess.Popen(["wine", str(END_SESSION), MAIN_CLASS], env=self.session.env, stdout=subprocess.PIPE,
                                stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL, text=True)

    def session_answer(self, asking):
        out, _ = asking.communicate(timeout=60)
        self.assertEqual(asking.returncode, 0, out)
        return out.strip()

    def type_title(self, b, caption, title):
        b.click_step(3)
        b.wait_step(3)
        b.press(b.main(caption), ID["IDC_INFO_TITLE"])
        b.keys("ctrl+a", "BackSpace")
        self.session.xdotool("type", "--delay", "20", title)
        gdwine.wait_until(lambda: b.main_controls(caption)[ID["IDC_INFO_TITLE"]].text == title, 10, interval=0.2,
                          what=f"the title {title!r} typed")

    def test_a_log_off_asks_about_unsaved_changes_as_closing_does(self):
        project = self.work / "Ending.gdk"
        shutil.copyfile(NEW_PROJECT, project)
        caption = TITLE + " - Ending.gdk"
        b = self.start(self.session.windows_path(project), caption=caption)
        b.main(caption).wait()
        # Nothing changed: the session may end at once, without a question.
        self.assertEqual(self.session_answer(self.ask_to_end_the_session()), "answer=1")
        # Changed: the close question; Cancel refuses the end and keeps the changes.
        self.type_title(b, caption, "Harbour Lights")
        asking = self.ask_to_end_the_session()
        box = b.message_box(SAVE_QUESTION)
        self.session.screenshot(SHOTS / "end-session-question.png")
        b.press(box, IDCANCEL)
        self.assertEqual(self.session_answer(asking), "answer=0")
        self.assertEqual(b.main_controls(caption)[ID["IDC_INFO_TITLE"]].text, "Harbour Lights")
        self.assertEqual(project.read_bytes(), NEW_PROJECT.read_bytes())
        # Yes saves the changes before the session ends.
        asking = self.ask_to_end_the_session()
        box = b.message_box(SAVE_QUESTION)
        b.press(box, IDYES)
        self.assertEqual(self.session_answer(asking), "answer=1")
        saved = project.read_bytes()
        self.assertIn(b"<SSTitle>Harbour Lights</SSTitle>", saved.replace(b"&#x20;", b" "))
        # No lets it end without saving what changed since.
        self.type_title(b, caption, "Pier at Night")
        asking = self.ask_to_end_the_session()
        box = b.message_box(SAVE_QUESTION)
        b.press(box, IDNO)
        self.assertEqual(self.session_answer(asking), "answer=1")
        self.assertEqual(project.read_bytes(), saved)

    def test_a_path_with_blanks_given_as_several_arguments_opens(self):
        folder = self.work / "My Sea Project"
        folder.mkdir(exist_ok=True)
        project = folder / "Sea Side.gdk"
        shutil.copyfile(NEW_PROJECT, project)
        caption = TITLE + " - Sea Side.gdk"
        b = self.start(*self.session.windows_path(project).split(" "), caption=caption)
        b.main(caption).wait()
        self.assertEqual(self.session.reg_values(BUILDER_KEY).get("OpenProjectDialog"),
                         self.session.windows_path(folder))

    def test_a_missing_project_shows_the_open_failure_and_leaves_a_new_project(self):
        b = self.start(self.session.windows_path(self.work / "nowhere" / "Gone.gdk"))
        box = b.message_box(UNREADABLE)
        self.session.screenshot(SHOTS / "open-failure.png")
        b.press(box, IDOK)
        box.gone()
        b.wait_main()
        b.wait_step(0)

    def test_help_button_opens_the_steps_topic_and_f1_the_help_file(self):
        b = self.start()
        b.wait_main()
        b.click_step(2)
        b.wait_step(2)
        b.press(b.main(), ID["IDC_HELP_BUTTON"])
        chm = self.session.windows_path(gdwine.DIST / "glimdeck.chm")
        gdwine.wait_until(lambda: self.help_log.exists() and self.help_log.read_text().splitlines(), 15,
                          what="help request")
        self.assertEqual(self.help_log.read_text().splitlines(), [chm + "::/bg_index.htm"])
        # The viewer opens over the builder; closed again, the builder has the keyboard back.
        viewer = self.session.wait_window("^Glimmerdeck Help$", 30)
        self.session.screenshot(SHOTS / "help-viewer.png")
        self.session.xdotool("windowactivate", "--sync", viewer)
        self.session.key("alt+F4")
        gdwine.wait_until(lambda: not self.session.find_windows("^Glimmerdeck Help$"), 15, what="help viewer to close")
        b.main().wait()
        self.session.xdotool("windowactivate", "--sync", self.session.wait_window("^" + TITLE + "$"))
        self.session.key("F1")
        gdwine.wait_until(lambda: len(self.help_log.read_text().splitlines()) == 2, 15, what="second help request")
        self.assertEqual(self.help_log.read_text().splitlines()[1], chm)

    def test_frame_at_96_and_144_dpi(self):
        heights = {}
        try:
            for dpi in (96, 144):
                self.session.reg_add(DESKTOP_KEY, "LogPixels", "REG_DWORD", str(dpi))
                b = self.start()
                b.wait_main()
                for index in range(7):
                    b.click_step(index)
                    b.wait_step(index)
                    self.session.screenshot(SHOTS / f"dpi{dpi}-step{index}.png")
                    self._check_frame(b.main_controls(), dpi)
                c = b.main_controls()
                heights[dpi] = (int(c[ID["IDC_STEP_TREE"]].state.split("/")[2]), self._height(c[ID["IDC_NEXT"]]),
                                self._height(c[ID["IDC_TITLE_BAND"]]))
                b.close()
                self.session.wait_exit(b.proc, 15)
        finally:
            self.session.reg_add(DESKTOP_KEY, "LogPixels", "REG_DWORD", "96")
        self.assertEqual(heights[96][:2], (40, 25))
        self.assertEqual(heights[144][:2], (60, 38))
        self.assertGreater(heights[144][2], heights[96][2] * 1.3)

    @staticmethod
    def _height(control):
        return control.rect[3] - control.rect[1]

    def _check_frame(self, controls, dpi):
        client = controls["client"].rect
        parts = {name: controls[ID[name]] for name in ("IDC_STEP_TREE", "IDC_TITLE_BAND", "IDC_PREVIOUS", "IDC_NEXT",
                                                      "IDC_HELP_BUTTON", "IDC_TOOLBAR")}
        parts["page"] = controls[0]
        for name, c in parts.items():
            self.assertTrue(c.visible, f"{name} at {dpi}")
            left, top, right, bottom = c.rect
            self.assertTrue(client[0] <= left < right <= client[2] and client[1] <= top < bottom <= client[3],
                            f"{name} {c.rect} outside the client area {client} at {dpi} DPI")
        names = list(parts)
        for i, a in enumerate(names):
            for b in names[i + 1:]:
                self.assertFalse(overlaps(parts[a].rect, parts[b].rect), f"{a} overlaps {b} at {dpi} DPI")
        band = parts["IDC_TITLE_BAND"].rect
        caption, description = controls[ID["IDC_TITLE_CAPTION"]].rect, controls[ID["IDC_TITLE_DESCRIPTION"]].rect
        self.assertFalse(overlaps(caption, description))
        for r in (caption, description):
            self.assertTrue(band[0] <= r[0] and r[2] <= band[2] and band[1] <= r[1] and r[3] <= band[3],
                            f"{r} outside the band {band} at {dpi} DPI")


if __name__ == "__main__":
    unittest.main()
