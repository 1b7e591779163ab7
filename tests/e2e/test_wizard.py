"""The screensaver wizard, driven by real clicks and keys: the pictures path
through the system's Open dialog into the main window's project (read back from
the saved project file), the empty-list warning, Enter and Escape, Back to the
chosen type's page, the logo moving around, "Create and install on this
computer" building the screensaver and making it the current one, Cancel and
Preview Now + Cancel leaving the project byte for byte as it was, and the last
page's three choices on a system without CD writer at 96 and 144 DPI.

Controls are found and read through tests/tools/dialog_probe.exe."""

import subprocess
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from tests.harness import gdproject, gdwine  # noqa: E402
from tests.harness.builder import BUILDER_KEY, DESKTOP_KEY, ID, IDNO, IDYES, TITLE  # noqa: E402,F401
from tests.harness.probe import Probe  # noqa: E402
from tests.harness.project_files import read_media, saved_settings  # noqa: E402
from tests.harness.resource_ids import read_ids  # noqa: E402
from tests.harness.scenario import BuilderScenario  # noqa: E402

SHOTS = gdwine.BUILD_ROOT / "e2e-shots" / "wizard"
WIZARD = "Screensaver Wizard"
WIZARD_COMMAND = 1006  # the toolbar button's command id (builder/ui/commands.h)
IDOK, IDCANCEL = 1, 2
SAVE_QUESTION = "Do you want to save the changes to project?"


W = read_ids("builder/ui/wizard/wizard_ids.h", IDCANCEL=IDCANCEL)
HEADERS = ["Screensaver Type", "Select Your Pictures", "", "Logo Image Options", "Video File Options",
           "Enter Screensaver Information", "Create Screen Saver"]
CHOICES = ["IDC_WIZARD_CREATE_INSTALL", "IDC_WIZARD_CREATE_SETUP", "IDC_WIZARD_CREATE_CD", "IDC_WIZARD_OPEN_MAIN"]


class Wizard:
    """The wizard window of a running builder, seen through the probe."""

    def __init__(self, test, b):
        self.test, self.b, self.session = test, b, test.session
        self.probe = Probe(self.session, WIZARD, "#32770")

    def controls(self):
        return gdwine.wait_until(self.probe.controls, 10, interval=0.2, what="the wizard")

    def __getitem__(self, name):
        return self.controls()[W[name]]

    def press(self, name):
        self.session.move_mouse(*self[name].centre())
        self.session.click(1)

    def header(self):
        c = self.controls()
        return c[W["IDC_WIZARD_HEADER_TITLE"]].text

    def wait_page(self, index):
        try:
            gdwine.wait_until(lambda: self.header() == HEADERS[index], 10, interval=0.2, what=f"page {index}")
        except gdwine.WaitTimeout:
            self.session.screenshot(SHOTS / f"{self.test.id().rsplit('.', 1)[-1]}-page{index}.png")
            raise

    def next(self, index):
        self.press("IDC_WIZARD_NEXT")
        self.wait_page(index)

    def wait_state(self, name, state):
        gdwine.wait_until(lambda: self[name].state == state, 10, interval=0.2, what=f"{name} at {state}")

    def wait_visible(self, name, visible=True):
        gdwine.wait_until(lambda: self[name].visible == visible, 10, interval=0.2, what=f"{name} visible={visible}")

    def type_into(self, name, text):
        """Clicks into a box, clears it and types `text`."""
        self.press(name)
        self.b.keys("ctrl+a", "BackSpace")
        self.session.xdotool("type", "--delay", "10", text)
        gdwine.wait_until(lambda: self[name].text == text, 10, interval=0.2, what=f"{name} = {text!r}")

    def focus(self):
        return int(self.controls()["window"].state)

    def gone(self):
        self.probe.gone()


class WizardScenarios(BuilderScenario):
    scratch_prefix = "gd-wizard-"

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        pics = cls.work / "pictures"
        cls.pictures = [gdwine.make_picture(pics / "harbour.jpg", "gradient:navy-yellow", "400x300"),
                        gdwine.make_picture(pics / "dunes.png", "gradient:red-white"),
                        gdwine.make_picture(pics / "moss.bmp", "xc:#30a030")]
        cls.logo = gdwine.make_picture(cls.work / "logo" / "logo.png", "xc:#e0a000", "120x80")

    def setUp(self):
        super().setUp()
        self.folder = self.work / self.id().rsplit(".", 1)[-1][:40]
        self.folder.mkdir()

    # --- helpers --------------------------------------------------------------
    def open_wizard(self, b):
        button = gdwine.wait_until(lambda: b.main_controls().get(f"tb{WIZARD_COMMAND}"), 10, what="the Wizard button")
        self.assertEqual(button.cls, "ToolbarButton")
        self.session.move_mouse(*button.centre())
        self.session.click(1)
        w = Wizard(self, b)
        w.wait_page(0)
        return w

    def add_pictures(self, b, w, pictures):
        w.press("IDC_WIZARD_ADD_PICTURE")
        self.type_into_dialog(b, "Open", " ".join(f'"{p.name}"' for p in pictures), folder=pictures[0].parent)

    def back_to_main(self, b):
        """After the wizard: a click on the main window gives the keyboard back to it (under Wine
        the keys typed after a modal window closed are lost until then)."""
        c = b.main_controls()
        band = c[ID["IDC_TITLE_BAND"]].rect
        self.session.move_mouse(band[2] - 10, band[1] + 5)
        self.session.click(1)

    def save_as(self, b, project):
        b.keys("ctrl+s")
        self.type_into_dialog(b, "Save As", self.win(project))
        gdwine.wait_until(project.is_file, 20, what="project saved")

    def save(self, b, project):
        before = project.stat().st_mtime_ns
        b.keys("ctrl+s")
        gdwine.wait_until(lambda: project.stat().st_mtime_ns != before, 20, interval=0.2, what="project saved")

    # --- scenarios ------------------------------------------------------------
    def test_pictures_path_fills_the_main_window_with_three_pictures_4_seconds_and_the_title(self):
        b = self.start()
        w = self.open_wizard(b)
        c = w.controls()
        self.assertFalse(c[W["IDC_WIZARD_BACK"]].visible)
        self.assertFalse(c[W["IDC_WIZARD_PREVIEW"]].visible)
        self.assertEqual(c[W["IDC_WIZARD_NEXT"]].text, "&Next >")
        self.assertEqual([c[W[n]].state for n in ("IDC_WIZARD_PICTURES", "IDC_WIZARD_LOGO", "IDC_WIZARD_VIDEO")],
                         ["1", "0", "0"])
        self.assertEqual(c[W["IDC_WIZARD_HEADER_TEXT"]].text, "What kind of screen saver would you like to create?")
        self.assertEqual(w.focus(), W["IDC_WIZARD_PICTURES"])
        # Enter is Next.
        b.keys("Return")
        w.wait_page(1)
        self.assertEqual(w["IDC_WIZARD_SECONDS"].text, "5")
        self.assertTrue(w["IDC_WIZARD_BACK"].visible)
        # An empty list: the warning, and the page stays.
        w.press("IDC_WIZARD_NEXT")
        box = b.message_box("Please select at least one image file.")
        self.session.screenshot(SHOTS / "empty-list-warning.png")
        b.press(box, IDOK)
        gdwine.wait_until(lambda: not box.texts(), 10, interval=0.2, what="the warning to close")
        w.wait_page(1)
        self.assertFalse(w["IDC_WIZARD_PREVIEW"].visible)

        # Three pictures through the Open dialog, in the dialog's order; Preview Now appears.
        self.add_pictures(b, w, self.pictures)
        w.wait_state("IDC_WIZARD_IMAGES", "2/3")
        w.wait_visible("IDC_WIZARD_PREVIEW")
        # Tab order: list, Add Picture, Add Folder, Remove, seconds, Preview Now, Back, Next, Cancel.
        w.press("IDC_WIZARD_IMAGES")
        order = [W["IDC_WIZARD_IMAGES"]]
        for _ in range(8):
            b.keys("Tab")
            gdwine.wait_until(lambda: w.focus() != order[-1], 10, interval=0.1, what="the focus to move")
            order.append(w.focus())
        self.assertEqual(order, [W[n] for n in ("IDC_WIZARD_IMAGES", "IDC_WIZARD_ADD_PICTURE", "IDC_WIZARD_ADD_FOLDER",
                                                "IDC_WIZARD_REMOVE", "IDC_WIZARD_SECONDS", "IDC_WIZARD_PREVIEW",
                                                "IDC_WIZARD_BACK", "IDC_WIZARD_NEXT", "IDCANCEL")])
        # The seconds box holds what a project can: two digits, and its arrows stop at 60
        # (Up then Down from 60 gives 59, where a box going on to 61 would show 60).
        w.press("IDC_WIZARD_SECONDS")
        b.keys("ctrl+a", "BackSpace")
        self.session.xdotool("type", "--delay", "10", "600")
        gdwine.wait_until(lambda: w["IDC_WIZARD_SECONDS"].text == "60", 10, interval=0.2, what="60 in the box")
        b.keys("Up", "Down")
        gdwine.wait_until(lambda: w["IDC_WIZARD_SECONDS"].text == "59", 10, interval=0.2, what="59 in the box")
        w.type_into("IDC_WIZARD_SECONDS", "4")
        self.session.screenshot(SHOTS / "pictures-page.png")
        w.next(5)
        self.assertEqual(w["IDC_WIZARD_TITLE"].text, "My Screensaver")
        w.type_into("IDC_WIZARD_TITLE", "Harbour Lights")
        w.next(6)
        c = w.controls()
        self.assertEqual(c[W["IDC_WIZARD_NEXT"]].text, "Finish")
        self.assertFalse(c[W["IDC_WIZARD_BACK"]].visible)
        self.assertEqual(c[W["IDC_WIZARD_CREATE_INSTALL"]].state, "1")
        w.press("IDC_WIZARD_OPEN_MAIN")
        w.wait_state("IDC_WIZARD_OPEN_MAIN", "1")
        w.press("IDC_WIZARD_NEXT")
        w.gone()

        # The main window holds the new project: three items, 4 seconds, the title; it counts as changed.
        gdwine.wait_until(lambda: self.list_state(b) == (0, 3), 20, interval=0.2, what="three media rows")
        self.back_to_main(b)
        project = self.folder / "harbour.gdk"
        self.save_as(b, project)
        files, items = read_media(project)
        self.assertEqual(files, [self.win(p) for p in self.pictures])
        self.assertEqual([p for p, _ in items], files)
        settings = saved_settings(project)
        self.assertEqual((settings["Seconds"], settings["SSTitle"]), ("4", "Harbour Lights"))

    def test_create_and_install_builds_the_screensaver_and_makes_it_the_current_one(self):
        self.session.reg_add(DESKTOP_KEY, "SCRNSAVE.EXE", "REG_SZ", "C:\\windows\\system32\\other.scr")
        out = self.folder / "out"
        out.mkdir()
        b = self.start()
        w = self.open_wizard(b)
        w.next(1)
        self.add_pictures(b, w, self.pictures[:2])
        w.wait_state("IDC_WIZARD_IMAGES", "1/2")
        w.next(5)
        w.type_into("IDC_WIZARD_TITLE", "Wizard Glow")
        w.next(6)
        # Enter on the last page is Finish; the screensaver's Save As asks where, with the install box ticked.
        w.press("IDC_WIZARD_CREATE_INSTALL")
        b.keys("Return")
        w.gone()
        dialog = Probe(self.session, "Save As", "#32770")
        box = ID["IDC_SAVE_INSTALL"]
        controls = gdwine.settled(dialog.wait, lambda c: box in c and c[box].state == "1")
        self.assertEqual(controls[box].state, "1")
        self.type_into_dialog(b, "Save As", self.win(out / "glow.scr"))
        scr = out / "glow.scr"
        gdwine.wait_until(scr.is_file, 30, what="glow.scr written")
        gdwine.wait_until(lambda: self.session.reg_values(DESKTOP_KEY).get("SCRNSAVE.EXE", "").lower()
                          != "c:\\windows\\system32\\other.scr", 30, interval=0.3, what="the screensaver installed")
        desktop = self.session.reg_values(DESKTOP_KEY)
        short = self.unix(self.win(scr))
        self.assertEqual(desktop["SCRNSAVE.EXE"].lower(), short.lower())
        self.assertEqual(desktop.get("ScreenSaveActive"), "1")
        self.assertIn(b"Wizard Glow", scr.read_bytes()[:4 << 20])

    def unix(self, windows_path):
        """The short (8.3) form of a Windows path, as the install writes it."""
        return subprocess.run(["winepath", "-s", windows_path], env=self.session.env, capture_output=True, text=True,
                              timeout=60).stdout.strip()

    def _saved_project(self, name):
        """A project opened from its file and saved once by the builder: the bytes to compare with later."""
        project = gdproject.write_project(self.folder / name, media=[self.win(self.pictures[2])], SSTitle="Kept",
                                          Seconds=7)
        b = self.start(self.win(project), caption=f"{TITLE} - {project.name}")
        self.save(b, project)
        return b, project, project.read_bytes()

    def _assert_unchanged(self, b, project, before):
        self.back_to_main(b)
        self.save(b, project)
        self.assertEqual(project.read_bytes(), before)
        # Not changed either: closing asks nothing.
        b.keys("alt+F4")
        self.assertEqual(self.session.wait_exit(b.proc, 20), 0)

    def test_cancel_changes_nothing(self):
        b, project, before = self._saved_project("cancel.gdk")
        w = self.open_wizard(b)
        w.next(1)
        self.add_pictures(b, w, self.pictures[:2])
        w.wait_state("IDC_WIZARD_IMAGES", "1/2")
        w.next(5)
        w.press("IDCANCEL")
        w.gone()
        self.assertEqual(self.list_state(b), (0, 1))
        self._assert_unchanged(b, project, before)

    def test_todays_photos_are_taken_and_what_this_computer_lacks_is_said_once(self):
        # A phone's HEIC (which this Wine cannot decode) and a scanner's TIFF, added together.
        jpeg = gdwine.make_picture(self.folder / "source.jpg", "gradient:navy-yellow", "64x48")
        heic = self.folder / "IMG_0001.HEIC"
        subprocess.run(["heif-enc", "-q", "80", "-o", str(heic), str(jpeg)], check=True, timeout=60,
                       capture_output=True)
        tiff = gdwine.make_picture(self.folder / "scan.tif", "xc:#c000c0", "64x48")
        b = self.start()
        w = self.open_wizard(b)
        w.next(1)
        self.add_pictures(b, w, [heic, tiff])
        text = "HEIC pictures need the HEIF Image Extensions from the Microsoft Store on this computer."
        box = b.message_box(text)
        self.session.screenshot(SHOTS / "todays-photos-message.png")
        b.press(box, IDOK)
        gdwine.wait_until(lambda: not box.texts(), 10, interval=0.2, what="the message to close")
        w.wait_state("IDC_WIZARD_IMAGES", "1/2")
        w.press("IDCANCEL")
        w.gone()

    def test_preview_now_then_cancel_leaves_the_project_as_it_was(self):
        b, project, before = self._saved_project("preview.gdk")
        w = self.open_wizard(b)
        w.next(1)
        self.add_pictures(b, w, self.pictures[:2])
        w.wait_visible("IDC_WIZARD_PREVIEW")
        w.next(5)
        w.type_into("IDC_WIZARD_TITLE", "Preview Run")
        w.press("IDC_WIZARD_PREVIEW")
        # The preview of the answers runs full screen under the wizard's title.
        saver = self.session.wait_window("^Preview Run$", timeout=60)
        self.assertEqual(self.session.settled_geometry(saver, (0, 0, 1024, 768)), (0, 0, 1024, 768))
        self.session.screenshot(SHOTS / "preview-now.png")
        self.session.key("space")
        gdwine.wait_until(lambda: not self.session.find_windows("^Preview Run$"), 15, what="the preview to end")
        # The wizard is still there with its answers; Escape cancels it.
        w.wait_page(5)
        self.assertEqual(w["IDC_WIZARD_TITLE"].text, "Preview Run")
        w.press("IDC_WIZARD_TITLE")
        b.keys("Escape")
        w.gone()
        self._assert_unchanged(b, project, before)

    def test_logo_moving_around_comes_twice_without_effects_and_back_returns_to_its_page(self):
        b = self.start()
        w = self.open_wizard(b)
        w.press("IDC_WIZARD_LOGO")
        w.wait_state("IDC_WIZARD_LOGO", "1")
        w.next(3)
        c = w.controls()
        self.assertEqual((c[W["IDC_WIZARD_LOGO_CENTER"]].state, c[W["IDC_WIZARD_LOGO_RANDOM"]].state), ("1", "0"))
        self.assertFalse(c[W["IDC_WIZARD_PREVIEW"]].visible)
        w.press("IDC_WIZARD_NEXT")
        box = b.message_box("Please select logo image file.")
        b.press(box, IDOK)
        w.wait_page(3)
        # A typed name that exists shows Preview Now.
        w.type_into("IDC_WIZARD_LOGO_FILE", self.win(self.logo))
        w.wait_visible("IDC_WIZARD_PREVIEW")
        w.press("IDC_WIZARD_LOGO_RANDOM")
        w.wait_state("IDC_WIZARD_LOGO_RANDOM", "1")
        w.next(5)
        # Back from the information page: the logo's page, not the unused one before it.
        w.press("IDC_WIZARD_BACK")
        w.wait_page(3)
        self.assertEqual(w["IDC_WIZARD_LOGO_FILE"].text, self.win(self.logo))
        w.next(5)
        w.next(6)
        w.press("IDC_WIZARD_OPEN_MAIN")
        w.wait_state("IDC_WIZARD_OPEN_MAIN", "1")
        w.press("IDC_WIZARD_NEXT")
        w.gone()
        self.back_to_main(b)
        project = self.folder / "logo.gdk"
        self.save_as(b, project)
        files, _ = read_media(project)
        self.assertEqual(files, [self.win(self.logo)] * 2)
        settings = saved_settings(project)
        self.assertEqual((settings["StretchMode"], settings["Effect"]), ("3", ""))

    def pick_colour(self, b, w, button, rgb):
        """Sets red, green and blue in the system's colour dialog (found by its labels) and accepts."""
        w.press(button)
        dialog = Probe(self.session, "Color", "#32770")
        controls = dialog.wait()
        edits = [c for c in controls.values() if c.cls == "Edit" and c.visible]
        for label, value in zip(("Red", "Green", "Blue"), rgb):
            text = next(c for c in controls.values()
                        if c.cls == "Static" and c.text.replace("&", "").startswith(label))
            # The box beside the label: the nearest edit to its right on its line.
            box = min((e for e in edits if e.rect[0] >= text.rect[2] - 2 and abs(e.rect[1] - text.rect[1]) < 12),
                      key=lambda e: e.rect[0])
            self.session.move_mouse(*box.centre())
            self.session.click(1)
            b.keys("End", "shift+Home", "BackSpace")
            self.session.xdotool("type", "--delay", "20", str(value))
        ok = next(c for c in controls.values() if c.cls == "Button" and c.text.replace("&", "") == "OK")
        self.session.move_mouse(*ok.centre())
        self.session.click(1)
        dialog.gone()

    def test_video_kept_at_its_size_on_a_chosen_colour(self):
        clip = self.folder / "clip.avi"
        clip.write_bytes(b"RIFF\0\0\0\0AVI ")  # only its name and existence count here
        b = self.start()
        w = self.open_wizard(b)
        w.press("IDC_WIZARD_VIDEO")
        w.wait_state("IDC_WIZARD_VIDEO", "1")
        w.next(4)
        c = w.controls()
        self.assertEqual((c[W["IDC_WIZARD_VIDEO_RESIZE"]].state, c[W["IDC_WIZARD_VIDEO_KEEP_SIZE"]].state), ("1", "0"))
        w.type_into("IDC_WIZARD_VIDEO_FILE", self.win(clip))
        w.wait_visible("IDC_WIZARD_PREVIEW")
        w.press("IDC_WIZARD_VIDEO_KEEP_SIZE")
        w.wait_state("IDC_WIZARD_VIDEO_KEEP_SIZE", "1")
        self.pick_colour(b, w, "IDC_WIZARD_VIDEO_COLOR", (10, 200, 30))
        x, y = w["IDC_WIZARD_VIDEO_COLOR"].centre()
        gdwine.wait_until(lambda: gdwine.pixels(self.session.screenshot(SHOTS / "video-page.png"),
                                                crop=(x, y, 1, 1))[0][0] == (10, 200, 30),
                          10, interval=0.3, what="the colour button showing the colour")
        w.next(5)
        w.next(6)
        w.press("IDC_WIZARD_OPEN_MAIN")
        w.wait_state("IDC_WIZARD_OPEN_MAIN", "1")
        w.press("IDC_WIZARD_NEXT")
        w.gone()
        self.back_to_main(b)
        project = self.folder / "video.gdk"
        self.save_as(b, project)
        files, _ = read_media(project)
        self.assertEqual(files, [self.win(clip)])
        settings = saved_settings(project)
        self.assertEqual((settings["StretchMode"], settings["BgColor1"]), ("2", str(10 + 200 * 256 + 30 * 65536)))
        self.assertNotEqual(settings["Effect"], "")

    def test_finish_over_a_changed_project_asks_first(self):
        b = self.start()
        self.drop(self.pictures[0])
        gdwine.wait_until(lambda: self.list_state(b) == (0, 1), 20, interval=0.2, what="one media row")
        w = self.open_wizard(b)
        w.next(1)
        self.add_pictures(b, w, self.pictures[1:])
        w.wait_state("IDC_WIZARD_IMAGES", "1/2")
        w.next(5)
        w.next(6)
        w.press("IDC_WIZARD_OPEN_MAIN")
        w.wait_state("IDC_WIZARD_OPEN_MAIN", "1")
        # Cancel keeps the project and the wizard; No replaces the project.
        w.press("IDC_WIZARD_NEXT")
        box = b.message_box(SAVE_QUESTION)
        b.press(box, IDCANCEL)
        w.wait_page(6)
        self.assertEqual(self.list_state(b), (0, 1))
        w.press("IDC_WIZARD_NEXT")
        box = b.message_box(SAVE_QUESTION)
        b.press(box, IDNO)
        w.gone()
        gdwine.wait_until(lambda: self.list_state(b) == (0, 2), 20, interval=0.2, what="the wizard's two rows")

    def test_without_a_cd_writer_the_last_page_offers_three_choices_at_96_and_144_dpi(self):
        self.addCleanup(self.session.reg_add, DESKTOP_KEY, "LogPixels", "REG_DWORD", "96")
        spacing = {}
        for dpi in (96, 144):
            self.session.reg_add(DESKTOP_KEY, "LogPixels", "REG_DWORD", str(dpi))
            b = self.start()
            w = self.open_wizard(b)
            self.session.screenshot(SHOTS / f"dpi{dpi}-page0.png")
            w.next(1)
            self.add_pictures(b, w, self.pictures)
            w.wait_state("IDC_WIZARD_IMAGES", "2/3")
            self.session.screenshot(SHOTS / f"dpi{dpi}-page1.png")
            w.next(5)
            self.session.screenshot(SHOTS / f"dpi{dpi}-page5.png")
            w.next(6)
            self.session.screenshot(SHOTS / f"dpi{dpi}-page6.png")
            c = w.controls()
            visible = [n for n in CHOICES if c[W[n]].visible]
            self.assertEqual(visible, ["IDC_WIZARD_CREATE_INSTALL", "IDC_WIZARD_CREATE_SETUP", "IDC_WIZARD_OPEN_MAIN"])
            self.assertFalse(c[W["IDC_WIZARD_CREATE_CD_NOTE"]].visible)
            tops = [c[W[n]].rect[1] for n in visible]
            notes = [c[W[n + "_NOTE"]].rect for n in visible]
            # Evenly spaced: the last choice moved up into the CD choice's place, each note below its choice.
            self.assertLessEqual(abs((tops[2] - tops[1]) - (tops[1] - tops[0])), 2, tops)
            for top, note in zip(tops, notes):
                self.assertGreater(note[1], top)
            client = c["client"].rect
            for name, control in c.items():
                if isinstance(name, int) and control.visible:
                    r = control.rect
                    self.assertTrue(client[0] <= r[0] and r[2] <= client[2] and client[1] <= r[1] and r[3] <= client[3],
                                    f"control {name} {r} outside {client} at {dpi} DPI")
            spacing[dpi] = tops[1] - tops[0]
            w.press("IDCANCEL")
            w.gone()
            b.close()
            self.session.wait_exit(b.proc, 15)
        self.assertGreater(spacing[144], spacing[96] * 1.3)


if __name__ == "__main__":
    unittest.main()
