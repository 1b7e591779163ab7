"""The Background, Information and Special pages of the builder, driven by real
clicks and keys: the gradient box's enabling rules, the system's colour dialog,
the gradient pictures and their outline, swapping colours, the background
picture with its preview and full-screen preview, the title's allowed
characters, the website's "http://" and "&Go" (through a handler registered for
http in the prefix), the readme loaded from a file, and the monitor picture
following the media list and the preview picture. Every page at 96 and 144 DPI.

What the project holds is read back from the saved project file."""

import re
import subprocess
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from tests.harness import gdwine  # noqa: E402
from tests.harness.builder import BUILDER_KEY, DESKTOP_KEY, ID, IDOK, TITLE, gradient_picture, scaled  # noqa: E402,F401
from tests.harness.probe import Probe, overlaps  # noqa: E402
from tests.harness.project_files import unescape  # noqa: E402
from tests.harness.project_files import write_from_demo as write_project  # noqa: E402
from tests.harness.scenario import BuilderScenario  # noqa: E402

SHOTS = gdwine.BUILD_ROOT / "e2e-shots" / "settings-pages-a"
HTTP_HANDLER_KEY = "HKLM\\Software\\Classes\\http\\shell\\open\\command"
BACKGROUND, INFORMATION, SPECIAL = 2, 3, 5
BLUE = 0xC00000  # colours as the project stores them: red in the low byte
REFUSED = "This address cannot be opened"


def set_values(path, **values):
    """Sets project settings in a project file: tag=text (texts escaped as the writer does)."""
    text = Path(path).read_text(encoding="latin-1")
    for tag, value in values.items():
        if isinstance(value, bool):
            value = "True" if value else "False"
        stored = "".join(c if c.isalnum() and c.isascii() else f"&#x{ord(c):X};" for c in str(value))
        text, count = re.subn(rf"<{tag}>.*?</{tag}>", lambda _: f"<{tag}>{stored}</{tag}>", text, flags=re.S)
        assert count == 1, tag
    Path(path).write_text(text, encoding="latin-1")


def read_values(path, *tags):
    text = Path(path).read_text(encoding="latin-1")
    return {tag: unescape(re.search(rf"<{tag}>(.*?)</{tag}>", text, re.S).group(1)) for tag in tags}


class SettingsPagesA(BuilderScenario):
    scratch_prefix = "gd-settings-a-"

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        pics = cls.work / "pictures"
        cls.green = gdwine.make_picture(pics / "green.png", "xc:#20c020", "120x90")
        cls.red = gdwine.make_picture(pics / "red.bmp", "xc:#e01010", "200x150")
        cls.monitor = gdwine.make_picture(pics / "monitor.png", "xc:#f0e000", "152x112")
        cls.video = pics / "clip.avi"
        subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-f", "lavfi", "-i", "color=c=gray:s=64x48:d=1",
                        "-c:v", "cinepak", str(cls.video)], check=True, timeout=120)

    # --- helpers -------------------------------------------------------------
    def project(self, name, **values):
        path = self.work / f"{name}.gdk"
        write_project(path, [])
        settings = dict(BgColor1=0, BgColor2=16777215, Gradient=False, GradientNum=1, RandomGradient=False,
                        RandomColor=False, RandomForEachImage=False, BgFile="", BgImageTile=True,
                        BgImageStretch=False, BgImageCenter=False, SSTitle="", SSText="", SSWeb="", Readme="",
                        UseReadme=False)
        settings.update(values)
        set_values(path, **settings)
        return path

    def open_at(self, project, step):
        b = self.start(self.win(project), caption=f"{TITLE} - {project.name}")
        b.click_step(step)
        b.wait_step(step)
        return b

    def shot(self, name):
        return self.session.screenshot(SHOTS / f"{name}.png")

    def pixel(self, png, x, y):
        return gdwine.probe(png, [(x, y)])[0]

    def wait_pixel(self, name, x, y, colour, what, tolerance=12):
        """Takes screenshots until the pixel has `colour` (a changed picture shows on the next paint)."""
        def matches():
            got = self.pixel(self.shot(name), x, y)
            return all(abs(a - b) <= tolerance for a, b in zip(got, colour))
        gdwine.wait_until(matches, 15, interval=0.3, what=what)

    def choose_tab(self, b, tabs_id, index, dpi=96):
        left, top, _, _ = self.control(b, tabs_id).rect
        self.session.move_mouse(left + scaled(140, dpi) * index + scaled(70, dpi), top + scaled(10, dpi))
        self.session.click(1)

    def wait_state(self, b, names, what, predicate):
        gdwine.wait_until(lambda: predicate(b.main_controls()), 10, interval=0.2, what=what)

    def type_in(self, b, name, text):
        """Clicks into an edit box, selects what it holds and types `text` over it."""
        self.press(b, name)
        b.keys("ctrl+End", "ctrl+shift+Home", "BackSpace")
        if text:
            self.session.xdotool("type", "--delay", "20", text)

    def wait_text(self, b, name, text):
        gdwine.wait_until(lambda: self.control(b, name).text == text, 10, interval=0.2,
                          what=f"{name} showing {text!r}")

    def pick_colour(self, b, button, rgb):
        """Sets red, green and blue in the system's colour dialog (found by its labels) and accepts."""
        self.press(b, button)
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
        self.shot(f"colour-dialog-{button}")
        ok = next(c for c in controls.values() if c.cls == "Button" and c.text.replace("&", "") == "OK")
        self.session.move_mouse(*ok.centre())
        self.session.click(1)
        dialog.gone()

    def swatch(self, b, name):
        """The colour shown in the middle of a colour box."""
        x, y = self.control(b, name).centre()
        return self.pixel(self.shot("swatch"), x, y)

    # --- Background page ----------------------------------------------------
    def test_gradient_box_enables_colour_2_and_the_random_style_keeping_their_values(self):
        project = self.project("gradient")
        b = self.open_at(project, BACKGROUND)
        parts = ["IDC_BG_COLOR2", "IDC_BG_RANDOM_GRADIENT"]
        self.assertEqual(self.enabled(b, parts), [False, False])
        self.shot("background-colour-96dpi")
        self.press(b, "IDC_BG_GRADIENT")
        gdwine.wait_until(lambda: self.enabled(b, parts) == [True, True], 10, what="gradient parts enabled")
        self.press(b, "IDC_BG_RANDOM_GRADIENT")
        gdwine.wait_until(lambda: self.control(b, "IDC_BG_RANDOM_GRADIENT").state == "1", 10, what="random style set")

        # Colour 1 and 2 through the system's colour dialog; the boxes show them.
        self.pick_colour(b, "IDC_BG_COLOR1", (200, 30, 40))
        self.wait_pixel("colour1", *self.control(b, "IDC_BG_COLOR1").centre(), (200, 30, 40), "colour 1 shown")
        self.pick_colour(b, "IDC_BG_COLOR2", (10, 20, 230))
        self.wait_pixel("colour2", *self.control(b, "IDC_BG_COLOR2").centre(), (10, 20, 230), "colour 2 shown")

        # The first gradient picture runs from colour 1 at the top to colour 2 at the bottom.
        row = self.control(b, "IDC_BG_GRADIENTS").rect
        left, top, size = gradient_picture(96, 1)
        shot = SHOTS / "gradient-pictures.png"
        points = [(row[0] + left + size // 2, row[1] + top + 1), (row[0] + left + size // 2, row[1] + top + size - 2)]
        # The pictures are drawn again after the colour boxes.
        upper, lower = gdwine.settled(
            lambda: gdwine.probe(self.session.screenshot(shot), points),
            lambda c: abs(c[0][0] - 200) + abs(c[0][2] - 40) < 40 and abs(c[1][0] - 10) + abs(c[1][2] - 230) < 40)
        self.assertLess(abs(upper[0] - 200) + abs(upper[2] - 40), 40, upper)
        self.assertLess(abs(lower[0] - 10) + abs(lower[2] - 230), 40, lower)

        # A click on the third picture moves the outline there: its pen lies left of the picture.
        left3, top3, size3 = gradient_picture(96, 3)
        outline_x, outline_y = row[0] + left3 - 3, row[1] + top3 + size3 // 2
        first_x = row[0] + gradient_picture(96, 1)[0] - 3
        before = gdwine.probe(shot, [(outline_x, outline_y), (first_x, outline_y)])
        self.session.move_mouse(row[0] + left3 + size3 // 2, row[1] + top3 + size3 // 2)
        self.session.click(1)
        gdwine.wait_until(lambda: gdwine.probe(self.shot("outline-moved"), [(outline_x, outline_y), (first_x, outline_y)])
                          == [before[1], before[0]], 10, interval=0.3, what="outline around the third picture")

        # Swap exchanges the colours; clearing the gradient box disables colour 2 and the random
        # style but keeps their values.
        self.press(b, "IDC_BG_SWAP")
        self.wait_pixel("swapped", *self.control(b, "IDC_BG_COLOR1").centre(), (10, 20, 230), "colours swapped")
        self.press(b, "IDC_BG_GRADIENT")
        gdwine.wait_until(lambda: self.enabled(b, parts) == [False, False], 10, what="gradient parts disabled")
        self.assertEqual(self.control(b, "IDC_BG_RANDOM_GRADIENT").state, "1")
        self.shot("background-colour-gradient-cleared")
        self.save(b, project)
        self.assertEqual(read_values(project, "BgColor1", "BgColor2", "Gradient", "RandomGradient", "GradientNum"),
                         {"BgColor1": str(10 + 20 * 256 + 230 * 65536), "BgColor2": str(200 + 30 * 256 + 40 * 65536),
                          "Gradient": "False", "RandomGradient": "True", "GradientNum": "3"})

    def test_background_picture_preview_browse_and_full_previews(self):
        project = self.project("picture", BgColor1=BLUE)
        b = self.open_at(project, BACKGROUND)
        self.choose_tab(b, "IDC_BG_TABS", 1)
        gdwine.wait_until(lambda: self.control(b, "IDC_BG_FILE").visible, 10, what="image tab")
        self.assertFalse(self.control(b, "IDC_BG_GRADIENTS").visible)

        # Browse: the dialog offers the picture kinds; the chosen path goes into the box and the
        # dialog's folder is remembered.
        self.press(b, "IDC_BG_BROWSE")
        self.type_into_dialog(b, "Open", self.win(self.red))
        self.wait_text(b, "IDC_BG_FILE", self.win(self.red))
        gdwine.wait_until(lambda: self.session.reg_entries(BUILDER_KEY).get("OpenBgDlg", (None, ""))[1]
                          == self.win(self.red.parent), 10, what="OpenBgDlg remembered")

        # Typed instead: a small green picture, tiled (the default) covers the preview's corner too.
        self.type_in(b, "IDC_BG_FILE", self.win(self.green))
        preview = self.control(b, "IDC_BG_PREVIEW").rect
        self.assertEqual((preview[2] - preview[0], preview[3] - preview[1]), (223, 167))
        corner, middle = (preview[0] + 3, preview[1] + 3), self.control(b, "IDC_BG_PREVIEW").centre()
        self.wait_pixel("preview-tiled", *corner, (0x20, 0xc0, 0x20), "tiled picture in the corner")
        self.shot("background-image-96dpi")
        # Centred: the picture in the middle, colour 1 around it.
        self.press(b, "IDC_BG_CENTER")
        self.wait_pixel("preview-centred", *corner, (0, 0, 0xc0), "colour 1 in the corner")
        self.assertEqual(self.pixel(self.shot("preview-centred"), *middle), (0x20, 0xc0, 0x20))

        # The image tab's Full Preview shows the picture over the whole screen; Escape closes it.
        full = Probe(self.session, "Fullscreen Preview")
        self.press(b, "IDC_BG_IMAGE_FULL_PREVIEW")
        window = full.wait()["window"].rect
        self.assertEqual(window, (0, 0, 1024, 768))
        self.wait_pixel("full-image", 512, 384, (0x20, 0xc0, 0x20), "picture in the screen's middle")
        self.assertEqual(self.pixel(self.shot("full-image"), 5, 5), (0, 0, 0xc0))
        b.keys("Escape")
        full.gone()

        # The colour tab's Full Preview leaves the picture out.
        self.choose_tab(b, "IDC_BG_TABS", 0)
        gdwine.wait_until(lambda: self.control(b, "IDC_BG_COLOR_FULL_PREVIEW").visible, 10, what="colour tab")
        self.press(b, "IDC_BG_COLOR_FULL_PREVIEW")
        full.wait()
        self.wait_pixel("full-colour", 512, 384, (0, 0, 0xc0), "colour 1 in the screen's middle")
        b.keys("Escape")
        full.gone()

        self.save(b, project)
        self.assertEqual(read_values(project, "BgFile", "BgImageTile", "BgImageStretch", "BgImageCenter"),
                         {"BgFile": self.win(self.green), "BgImageTile": "False", "BgImageStretch": "False",
                          "BgImageCenter": "True"})

    # --- Information page ---------------------------------------------------
    def test_title_author_and_website_with_go(self):
        opened = self.work / "opened.txt"
        opened.unlink(missing_ok=True)
        # The system's handler for http addresses, for this scenario: records what it was asked to open.
        saved = self.work / "http-handler.reg"
        self.assertEqual(self.session.wine_command("reg", "export", HTTP_HANDLER_KEY, self.win(saved), "/y")[0], 0)
        self.addCleanup(self.session.wine_command, "reg", "import", self.win(saved))
        code, _ = self.session.wine_command("reg", "add", HTTP_HANDLER_KEY, "/ve", "/d",
                                            f"cmd.exe /c echo %1>>{self.win(opened)}", "/f")
        self.assertEqual(code, 0)
        project = self.project("info")
        b = self.open_at(project, INFORMATION)
        self.shot("information-general-96dpi")

        # Characters a file name cannot hold become "_" as they are typed; 30 at most.
        self.type_in(b, "IDC_INFO_TITLE", "a:b?c")
        self.wait_text(b, "IDC_INFO_TITLE", "a_b_c")
        self.type_in(b, "IDC_INFO_TITLE", "Sea <Waves> " + "x" * 40)
        self.wait_text(b, "IDC_INFO_TITLE", ("Sea _Waves_ " + "x" * 40)[:30])
        # The author's text holds 200 characters, the website 100.
        self.type_in(b, "IDC_INFO_AUTHOR", "y" * 205)
        self.wait_text(b, "IDC_INFO_AUTHOR", "y" * 200)
        self.type_in(b, "IDC_INFO_WEBSITE", "z" * 105)
        self.wait_text(b, "IDC_INFO_WEBSITE", "z" * 100)
        self.type_in(b, "IDC_INFO_AUTHOR", "Ann Example")
        b.keys("Return")
        self.session.xdotool("type", "--delay", "20", "All rights reserved")
        self.wait_text(b, "IDC_INFO_AUTHOR", "Ann Example\\nAll rights reserved")

        # Go puts "http://" in front of a bare address and opens it with the system's handler.
        self.type_in(b, "IDC_INFO_WEBSITE", "www.example.org/sea")
        self.press(b, "IDC_INFO_GO")
        self.wait_text(b, "IDC_INFO_WEBSITE", "http://www.example.org/sea")
        gdwine.wait_until(lambda: opened.exists() and "http://www.example.org/sea" in opened.read_text(), 20,
                          interval=0.3, what="the handler asked to open the address")

        # An address that is no web address is refused and not opened.
        self.type_in(b, "IDC_INFO_WEBSITE", "www.example.org/a b")
        self.press(b, "IDC_INFO_GO")
        box = b.message_box(REFUSED)
        self.shot("website-refused")
        b.press(box, IDOK)
        box.gone()
        self.assertEqual(self.control(b, "IDC_INFO_WEBSITE").text, "http://www.example.org/a b")
        self.assertEqual(opened.read_text().count("example"), 1)

        self.save(b, project)
        self.assertEqual(read_values(project, "SSTitle", "SSText", "SSWeb"),
                         {"SSTitle": ("Sea _Waves_ " + "x" * 40)[:30], "SSText": "Ann Example\r\nAll rights reserved",
                          "SSWeb": "http://www.example.org/a b"})

    def test_readme_box_and_load_from_file(self):
        readme = self.work / "texts" / "readme.txt"
        readme.parent.mkdir(exist_ok=True)
        readme.write_bytes("First line\nSecond line caf\u00e9\n".encode("utf-8"))
        project = self.project("readme")
        b = self.open_at(project, INFORMATION)
        self.choose_tab(b, "IDC_INFO_TABS", 1)
        gdwine.wait_until(lambda: self.control(b, "IDC_INFO_README").visible, 10, what="readme tab")
        self.assertFalse(self.control(b, "IDC_INFO_TITLE").visible)
        self.assertFalse(self.control(b, "IDC_INFO_README").enabled)
        self.shot("information-readme-off-96dpi")
        self.press(b, "IDC_INFO_README_BOX")
        gdwine.wait_until(lambda: self.control(b, "IDC_INFO_README").enabled, 10, what="readme box enabled")

        self.press(b, "IDC_INFO_LOAD_README")
        self.type_into_dialog(b, "Open", self.win(readme))
        self.wait_text(b, "IDC_INFO_README", "First line\\nSecond line caf\u00e9\\n")
        self.shot("information-readme-96dpi")
        # The dialog starts in the loaded file's folder next time: the name alone finds the file.
        readme.write_bytes(b"Changed\r\n")
        self.press(b, "IDC_INFO_LOAD_README")
        self.type_into_dialog(b, "Open", "readme.txt")
        self.wait_text(b, "IDC_INFO_README", "Changed\\n")

        self.save(b, project)
        self.assertEqual(read_values(project, "Readme", "UseReadme"),
                         {"Readme": "Changed\r\n", "UseReadme": "True"})

    # --- Special page -------------------------------------------------------
    def monitor_screen_centre(self, b, dpi=96):
        left, top, _, _ = self.control(b, "IDC_SPECIAL_MONITOR").rect
        return left + scaled(12, dpi) + scaled(152, dpi) // 2, top + scaled(12, dpi) + scaled(112, dpi) // 2

    def test_monitor_picture_follows_the_first_item_and_the_preview_picture(self):
        project = self.project("monitor")
        b = self.open_at(project, SPECIAL)
        centre = self.monitor_screen_centre(b)
        self.wait_pixel("monitor-empty", *centre, (0, 0, 0), "a blank monitor")
        self.shot("special-96dpi")

        # A video as first item leaves it blank; a picture first shows that picture.
        self.drop(self.video, self.red)
        gdwine.wait_until(lambda: self.list_state(b)[1] == 2, 20, interval=0.2, what="two items")
        b.click_step(SPECIAL)
        b.wait_step(SPECIAL)
        self.wait_pixel("monitor-video-first", *centre, (0, 0, 0), "still blank with a video first")
        b.click_step(0)
        b.wait_step(0)
        self.click_row(b, 0)
        self.wait_list(b, (0, 2))
        self.press(b, "IDC_MEDIA_REMOVE")
        self.wait_list(b, (0, 1))
        b.click_step(SPECIAL)
        b.wait_step(SPECIAL)
        self.wait_pixel("monitor-first-item", *centre, (0xe0, 0x10, 0x10), "the first item's picture")

        # A preview picture wins; a path to no file blanks the monitor.
        self.press(b, "IDC_SPECIAL_SELECT")
        self.type_into_dialog(b, "Open", self.win(self.monitor))
        self.wait_text(b, "IDC_SPECIAL_FILE", self.win(self.monitor))
        self.wait_pixel("monitor-preview-image", *centre, (0xf0, 0xe0, 0), "the preview picture")
        self.shot("special-preview-image-96dpi")
        self.type_in(b, "IDC_SPECIAL_FILE", self.win(self.work / "gone.png"))
        self.wait_pixel("monitor-missing", *centre, (0, 0, 0), "blank for a missing picture")
        self.type_in(b, "IDC_SPECIAL_FILE", self.win(self.monitor))
        self.wait_pixel("monitor-again", *centre, (0xf0, 0xe0, 0), "the preview picture again")
        self.save(b, project)
        self.assertEqual(read_values(project, "PreviewImage"), {"PreviewImage": self.win(self.monitor)})

    # --- the pages at 96 and 144 DPI ----------------------------------------
    def assert_tab_laid_out(self, b, first, last, dpi, name):
        """The tab's visible controls lie inside the page and do not overlap (a group box holds its own)."""
        c = b.main_controls()
        shown = {i: c[i] for i in range(first, last + 1)
                 if i in c and c[i].visible and c[i].cls != "SysTabControl32"}
        self.assertTrue(shown, name)
        page = c[ID[name]].rect
        for i, control in shown.items():
            r = control.rect
            self.assertTrue(page[0] <= r[0] and r[2] <= page[2] and page[1] <= r[1] and r[3] <= page[3], (name, i, r))
        boxes = {i for i, control in shown.items() if control.cls == "Button" and control.style & 0xF == 7}
        for i in shown:
            for j in shown:
                if i < j and i not in boxes and j not in boxes:
                    self.assertFalse(overlaps(shown[i].rect, shown[j].rect), (dpi, i, j, shown[i].rect, shown[j].rect))

    def check_pages(self, dpi):
        project = self.project(f"pages{dpi}", PreviewImage=self.win(self.monitor))
        b = self.open_at(project, BACKGROUND)
        self.assert_tab_laid_out(b, 721, 739, dpi, "IDC_BG_TABS")
        row = self.control(b, "IDC_BG_GRADIENTS").rect
        if dpi == 96:
            self.assertEqual((row[2] - row[0], row[3] - row[1]), (476, 56))
        else:
            # A window kept inside the small test screen: the pictures grow as far as the page allows.
            self.assertGreater(row[3] - row[1], 56)
            self.assertLessEqual(row[2], self.control(b, "IDC_BG_TABS").rect[2])
        self.shot(f"background-colour-{dpi}dpi")
        self.choose_tab(b, "IDC_BG_TABS", 1, dpi)
        gdwine.wait_until(lambda: self.control(b, "IDC_BG_PREVIEW").visible, 10, what="image tab")
        self.assert_tab_laid_out(b, 740, 759, dpi, "IDC_BG_TABS")
        preview = self.control(b, "IDC_BG_PREVIEW").rect
        self.assertEqual((preview[2] - preview[0], preview[3] - preview[1]), (scaled(223, dpi), scaled(167, dpi)))
        self.shot(f"background-image-{dpi}dpi")
        b.click_step(INFORMATION)
        b.wait_step(INFORMATION)
        self.assert_tab_laid_out(b, 700, 709, dpi, "IDC_INFO_TABS")
        self.shot(f"information-general-{dpi}dpi")
        self.choose_tab(b, "IDC_INFO_TABS", 1, dpi)
        gdwine.wait_until(lambda: self.control(b, "IDC_INFO_README").visible, 10, what="readme tab")
        self.assert_tab_laid_out(b, 710, 719, dpi, "IDC_INFO_TABS")
        self.shot(f"information-readme-{dpi}dpi")
        b.click_step(SPECIAL)
        b.wait_step(SPECIAL)
        self.assert_tab_laid_out(b, 761, 779, dpi, "IDC_SPECIAL_TABS")
        self.wait_pixel(f"special-{dpi}dpi", *self.monitor_screen_centre(b, dpi), (0xf0, 0xe0, 0),
                        "the preview picture in the monitor")
        # Showing a project on the pages changes nothing: a new project follows without the save question.
        b.keys("ctrl+n")
        b.wait_main(TITLE)
        self.assertIsNone(Probe(self.session, TITLE, "#32770").controls())

    def test_pages_at_96_dpi(self):
        self.check_pages(96)

    def test_pages_at_144_dpi(self):
        self.session.reg_add(DESKTOP_KEY, "LogPixels", "REG_DWORD", "144")
        self.addCleanup(self.session.reg_add, DESKTOP_KEY, "LogPixels", "REG_DWORD", "96")
        self.check_pages(144)


if __name__ == "__main__":
    unittest.main()
