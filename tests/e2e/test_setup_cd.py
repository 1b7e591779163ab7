"""Create Setup CD with real keys and clicks. Under plain Wine there is no CD
writer: the command is offered nowhere (no arrow on the Create Setup toolbar
button, no button on the Create page). With the builder's test writer
(GD_TEST_CD_STAGING names a staging folder; each burn call is recorded in
"<folder>.burn.txt"; "<folder>.unplugged" unplugs it) the command builds a
working setup into the temporary folder, stages it with its autorun file,
burns once and leaves no temporary copy; Cancel changes nothing; a name with a
space is refused with the warning; a writer unplugged after the start says so
and nothing is cleared, copied or burnt.

Projects are written as files (tests/harness/gdproject.py) and opened by the
builder's command line."""

import subprocess
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from tests.harness import gdproject, gdwine  # noqa: E402
from tests.harness.builder import BUILDER_KEY, DESKTOP_KEY, ID, TITLE, Builder  # noqa: E402,F401
from tests.harness.probe import Probe  # noqa: E402
from tests.harness.project_files import embedded_screensaver  # noqa: E402
from tests.harness.scenario import Scenario  # noqa: E402

SHOTS = gdwine.BUILD_ROOT / "e2e-shots" / "setup-cd"
SAVER_TITLE = "My Sea Saver"
DIALOG = "Create Setup CD"
SPACE_WARNING = "For CD autorun to work properly, setup package file name must not contain any spaces."
PROGRESS = "Creating Screensaver"
DATA = "C:\\ProgramData\\Glimmerdeck Setups\\" + SAVER_TITLE
IDOK, IDCANCEL = 1, 2
CREATE_STEP = 6
SETUP_TAB_BOXES = ("IDC_CREATE_ADD_REMOVE", "IDC_CREATE_START_MENU", "IDC_CREATE_DESKTOP")
DIALOG_BOXES = ("IDC_SETUP_CD_ADD_REMOVE", "IDC_SETUP_CD_START_MENU", "IDC_SETUP_CD_DESKTOP")


class SetupCdScenarios(Scenario):
    scratch_prefix = "gd-setup-cd-"
    dpi = 96
    reset_keys = (BUILDER_KEY,)

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.picture = gdwine.make_picture(cls.work / "sea.jpg", "gradient:navy-cyan", "400x300")
        cls.temp = cls.session.temp_folder()
        cls.drive_c = Path(cls.session.env["WINEPREFIX"]) / "drive_c"

    def setUp(self):
        super().setUp()
        self.folder = self.work / self.id().rsplit(".", 1)[-1][:40]
        self.folder.mkdir()
        self.staging = self.folder / "Burn Area"
        self.staging.mkdir()
        # Something of an earlier disc waits in the staging folder.
        (self.staging / "old notes.txt").write_text("from an earlier disc")
        (self.staging / "old folder").mkdir()
        (self.staging / "old folder" / "photo.jpg").write_bytes(b"jpeg")
        self.record = self.folder / "Burn Area.burn.txt"
        self.clean_temp()
        self.addCleanup(self.clean_temp)

    # --- helpers --------------------------------------------------------------
    def clean_temp(self):
        for name in ("My_Sea_Saver.exe", "autorun.inf", "My Sea Saver.exe"):
            (self.temp / name).unlink(missing_ok=True)

    def temp_copies(self):
        return sorted(p.name for p in self.temp.iterdir() if p.name.lower() in
                      ("my_sea_saver.exe", "autorun.inf", "my sea saver.exe"))

    def staged(self):
        return sorted(p.name for p in self.staging.iterdir())

    def project(self, **settings):
        values = dict(SSTitle=SAVER_TITLE, Seconds=2, AddRemove=True, StartMenu=False, DesktopShortcuts=True,
                      InstallDir="<Program Files>\\", InstallSubDir="Sea Savers", TestInstall=False)
        values.update(settings)
        return gdproject.write_project(self.folder / "sea.gdk", media=[self.win(self.picture)], **values)

    def start(self, project, writer=True):
        env = {"GD_TEST_CD_STAGING": self.win(self.staging)} if writer else {}
        b = Builder(self.session, self.win(project), cwd=self.folder, env=env)
        self.addCleanup(b.close)
        b.extra_captions = (f"{TITLE} - {project.name}",)
        b.wait_main(b.extra_captions[0])
        return b

    def toolbar_button(self, b, text):
        buttons = [c for key, c in b.main_controls().items() if isinstance(key, str) and key.startswith("tb")]
        self.assertTrue(buttons, "the probe reports no toolbar buttons")
        return next(c for c in buttons if c.text == text)

    def show_setup_tab(self, b):
        """The Create step with its setup package tab, chosen with the keyboard after a click on the tab row."""
        b.click_step(CREATE_STEP)
        b.wait_step(CREATE_STEP)
        strip = b.main_controls()[ID["IDC_CREATE_TABS"]].rect
        self.session.move_mouse(strip[0] + 12, strip[1] + 8)
        self.session.click(1)
        b.keys(*(["Left"] * 4 + ["Right"] * 2))
        return gdwine.wait_until(lambda: (lambda c: c if c[ID["IDC_CREATE_SETUP"]].visible else None)(
            b.main_controls()), 10, interval=0.2, what="the setup tab")

    def page_boxes(self, b):
        c = b.main_controls()
        return tuple(c[ID[name]].state for name in SETUP_TAB_BOXES)

    def open_dialog_from_page(self, b):
        self.show_setup_tab(b)
        b.press(b.main(b.extra_captions[0]), ID["IDC_CREATE_SETUP_CD"])
        dialog = Probe(self.session, DIALOG, "#32770")
        return dialog, dialog.wait()

    def type_name(self, b, dialog, name):
        b.press(dialog, ID["IDC_SETUP_CD_NAME"])
        b.keys("ctrl+a", "BackSpace")
        self.session.xdotool("type", "--delay", "20", name)
        gdwine.wait_until(lambda: dialog.controls()[ID["IDC_SETUP_CD_NAME"]].text == name, 10, what="name typed")

    def answer(self, b, text, button=IDOK):
        box = b.message_box(text)
        self.session.screenshot(SHOTS / f"{self.id().rsplit('.', 1)[-1]}-message.png")
        b.press(box, button)
        gdwine.wait_until(lambda: not any(t.startswith(text) for t in box.texts()), 15, interval=0.2,
                          what=f"message {text!r} to close")

    def wait_command_done(self, b):
        Probe(self.session, DIALOG, "#32770").gone()
        gdwine.wait_until(lambda: not self.session.find_windows(f"^{PROGRESS}$"), 60, interval=0.2,
                          what="the build to end")
        gdwine.wait_until(lambda: b.main_controls()["window"].enabled, 20, interval=0.2, what="main window back")

    # --- scenarios ------------------------------------------------------------
    def test_without_a_writer_the_command_is_offered_nowhere(self):
        b = self.start(self.project(), writer=False)
        create_setup = self.toolbar_button(b, "Create Setup")
        self.assertEqual(create_setup.state, "-")  # no drop-down arrow
        self.assertNotIn(DIALOG, [c.text for c in b.main_controls().values() if c.visible])
        b.click_step(CREATE_STEP)
        b.wait_step(CREATE_STEP)
        self.assertFalse(b.main_controls()[ID["IDC_CREATE_SETUP_CD"]].visible)
        c = self.show_setup_tab(b)
        self.session.screenshot(SHOTS / "no-writer-setup-tab.png")
        self.assertTrue(c[ID["IDC_CREATE_SETUP"]].visible)
        self.assertFalse(c[ID["IDC_CREATE_SETUP_CD"]].visible)

    def test_the_toolbar_arrow_stages_a_working_setup_with_its_autorun_file_and_burns_once(self):
        project = self.project()
        b = self.start(project)
        create_setup = self.toolbar_button(b, "Create Setup")
        self.assertEqual(create_setup.state, "arrow")
        # The arrow at the button's right edge opens the menu with the command.
        left, top, right, bottom = create_setup.rect
        self.session.move_mouse(right - 5, (top + bottom) // 2)
        self.session.click(1)
        Probe(self.session, "", "#32768").wait(10)
        self.session.screenshot(SHOTS / "toolbar-menu.png")
        b.keys("Down", "Return")
        dialog = Probe(self.session, DIALOG, "#32770")
        c = gdwine.settled(dialog.wait, lambda c: c[ID["IDC_SETUP_CD_NAME"]].text == "My_Sea_Saver"
                           and tuple(c[ID[n]].state for n in DIALOG_BOXES) == ("1", "0", "1"))
        self.session.screenshot(SHOTS / "dialog-proposal.png")
        self.assertEqual(c[ID["IDC_SETUP_CD_NAME"]].text, "My_Sea_Saver")
        self.assertEqual(tuple(c[ID[n]].state for n in DIALOG_BOXES), ("1", "0", "1"))
        # Untick the desktop shortcut, then OK with the Return key (OK is the default button).
        b.press(dialog, ID["IDC_SETUP_CD_DESKTOP"])
        gdwine.wait_until(lambda: dialog.controls()[ID["IDC_SETUP_CD_DESKTOP"]].state == "0", 10, what="unticked")
        b.press(dialog, ID["IDC_SETUP_CD_NAME"])
        b.keys("Return")
        gdwine.wait_until(self.record.exists, 60, interval=0.2, what="the burn call")
        self.wait_command_done(b)

        self.assertEqual(self.staged(), ["My_Sea_Saver.exe", "autorun.inf"])
        autorun = (self.staging / "autorun.inf").read_bytes().decode("ascii")
        self.assertEqual(autorun.splitlines(), ["[autorun]", "OPEN=My_Sea_Saver.exe", "ICON=My_Sea_Saver.exe"])
        self.assertEqual(self.record.read_text().splitlines(),
                         [f"burn from {TITLE} - sea.gdk: My_Sea_Saver.exe, autorun.inf"])
        gdwine.wait_until(lambda: self.temp_copies() == [], 10, interval=0.2, what="the temporary copies to go")
        # The dialog's boxes went back to the Create page.
        self.show_setup_tab(b)
        self.assertEqual(self.page_boxes(b), ("1", "0", "0"))

        # The staged setup installs its screensaver silently.
        setup = self.staging / "My_Sea_Saver.exe"
        place = "C:\\CD Test\\Installed"
        r = subprocess.run(["wine", str(setup), "/S", "/D=" + place], env=self.session.env, capture_output=True,
                           stdin=subprocess.DEVNULL, timeout=120)
        self.addCleanup(self.uninstall)
        self.assertEqual(r.returncode, 0, r.stderr)
        scr = self.drive_c / "CD Test" / "Installed" / f"{SAVER_TITLE}.scr"
        self.assertTrue(scr.is_file(), scr)
        self.assertEqual(scr.read_bytes(), embedded_screensaver(setup.read_bytes()))

    def uninstall(self):
        uninstaller = self.drive_c.joinpath(*DATA[3:].split("\\"), "uninstall.exe")
        if uninstaller.exists():
            subprocess.run(["wine", str(uninstaller), "/uninstall", "/S"], env=self.session.env, capture_output=True,
                           stdin=subprocess.DEVNULL, timeout=120)

    def test_cancel_changes_neither_the_boxes_nor_any_file(self):
        project = self.project()
        saved = project.read_bytes()
        b = self.start(project)
        self.show_setup_tab(b)
        before_boxes = self.page_boxes(b)
        before_staged = self.staged()
        dialog, _ = self.open_dialog_from_page(b)
        for name in DIALOG_BOXES:
            b.press(dialog, ID[name])
        self.type_name(b, dialog, "Other_Name")
        gdwine.wait_until(lambda: tuple(dialog.controls()[ID[n]].state for n in DIALOG_BOXES) == ("0", "1", "0"), 10,
                          what="boxes changed")
        b.press(dialog, IDCANCEL)
        dialog.gone()
        gdwine.wait_until(lambda: b.main_controls()["window"].enabled, 20, what="main window back")
        self.assertEqual(self.page_boxes(b), before_boxes)
        self.assertEqual(self.staged(), before_staged)
        self.assertFalse(self.record.exists())
        self.assertEqual(self.temp_copies(), [])
        self.assertEqual(project.read_bytes(), saved)
        # Nothing changed, so closing asks nothing.
        b.keys("alt+F4")
        self.assertEqual(self.session.wait_exit(b.proc, 20), 0)

    def test_a_name_with_a_space_gets_the_warning_and_nothing_is_built_or_staged(self):
        b = self.start(self.project())
        dialog, _ = self.open_dialog_from_page(b)
        self.type_name(b, dialog, "My Sea Saver")
        b.press(dialog, IDOK)
        self.answer(b, SPACE_WARNING)
        self.assertEqual(self.session.find_windows(f"^{PROGRESS}$"), [])
        self.assertEqual(self.staged(), ["old folder", "old notes.txt"])
        self.assertFalse(self.record.exists())
        self.assertEqual(self.temp_copies(), [])

    def test_a_writer_unplugged_after_the_start_says_so_and_nothing_is_staged_or_burnt(self):
        b = self.start(self.project())
        self.assertEqual(self.toolbar_button(b, "Create Setup").state, "arrow")
        marker = self.folder / "Burn Area.unplugged"
        marker.write_text("")
        dialog, _ = self.open_dialog_from_page(b)
        b.press(dialog, IDOK)
        self.answer(b, "No CD Burner was found")
        self.wait_command_done(b)
        self.assertEqual(self.staged(), ["old folder", "old notes.txt"])
        self.assertEqual((self.staging / "old folder" / "photo.jpg").read_bytes(), b"jpeg")
        self.assertFalse(self.record.exists())
        self.assertEqual(self.temp_copies(), [])

    def test_the_dialog_at_96_and_144_dpi(self):
        project = self.project()
        self.addCleanup(self.session.reg_add, DESKTOP_KEY, "LogPixels", "REG_DWORD", "96")
        for dpi in (96, 144):
            self.session.reg_add(DESKTOP_KEY, "LogPixels", "REG_DWORD", str(dpi))
            b = self.start(project)
            dialog, c = self.open_dialog_from_page(b)
            self.session.screenshot(SHOTS / f"dialog-{dpi}.png")
            self.assertEqual(c["window"].text, DIALOG)
            client = c["client"].rect
            names = ["IDC_SETUP_CD_NAME_LABEL", "IDC_SETUP_CD_NAME", "IDC_SETUP_CD_GROUP"] + list(DIALOG_BOXES)
            rects = {n: c[ID[n]].rect for n in names}
            rects["OK"], rects["Cancel"] = c[IDOK].rect, c[IDCANCEL].rect
            for name, r in rects.items():  # all inside the dialog
                self.assertTrue(client[0] <= r[0] and r[2] <= client[2] and client[1] <= r[1] and r[3] <= client[3],
                                (dpi, name, r, client))
            group = rects["IDC_SETUP_CD_GROUP"]
            boxes = [rects[n] for n in DIALOG_BOXES]
            for r in boxes:  # each box in its group, below the group's caption
                self.assertTrue(group[0] < r[0] and r[2] <= group[2] and group[1] < r[1] and r[3] <= group[3],
                                (dpi, r, group))
            for upper, lower in zip(boxes, boxes[1:]):
                self.assertLessEqual(upper[3], lower[1], dpi)
            self.assertLessEqual(rects["IDC_SETUP_CD_NAME_LABEL"][3], rects["IDC_SETUP_CD_NAME"][1], dpi)
            self.assertLessEqual(group[3], rects["OK"][1], dpi)
            self.assertEqual([c[ID[n]].text for n in DIALOG_BOXES],
                             ["Create item in &Add/Remove list", "Add shortcuts to &Start Menu",
                              "Add shortcut to &Desktop"])
            self.assertEqual(c[ID["IDC_SETUP_CD_NAME_LABEL"]].text, "&Enter name for the setup file:")
            b.keys("Escape")
            dialog.gone()
            b.close()


if __name__ == "__main__":
    unittest.main()
