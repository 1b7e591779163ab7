"""The item properties window, driven by real clicks and keys: the font size rule
of the label text box, Apply To All with Cancel and with OK, Previous and Next
with the Media page's selection, Apply marking the project modified, values
equal to the Options page's stored as -1, a video item's single tab, the help
topic, and every tab at 96 and 144 DPI.

What the window stores is read back from the project file the builder saves."""

import re
import subprocess
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from tests.harness import gdproject, gdwine  # noqa: E402
from tests.harness.builder import (BUILDER_KEY, DESKTOP_KEY, ID, PID, TAB_MARKERS, TITLE, Builder,  # noqa: E402,F401
                                   Probe)
from tests.harness.probe import overlaps  # noqa: E402
from tests.harness.project_files import unescape  # noqa: E402
from tests.harness.scenario import BuilderScenario  # noqa: E402

SHOTS = gdwine.BUILD_ROOT / "e2e-shots" / "item-properties"
SAVE_QUESTION = "Do you want to save the changes to project?"
BS_TYPEMASK, BS_GROUPBOX = 0xF, 0x7
MASK, SOUND = "Oval.bmp", "Chime.wav"  # shipped clip art
TAB_CAPTIONS = ["Label", "Size & Position", "Image", "Image Effects"]


def saved_items(path):
    """Each media item of a saved project as {element: text}, in list order."""
    text = Path(path).read_text(encoding="latin-1")
    return [{name: unescape(value) for name, value in re.findall(r"<(\w+)>([^<]*)</\1>", item)}
            for item in re.findall(r"<Item>(.*?)</Item>", text, flags=re.S)]


def ink_rows(png, rect, inset=4):
    """How many pixel rows inside `rect` hold dark text pixels."""
    left, top, right, bottom = rect
    crop = gdwine.pixels(png, crop=(left + inset, top + inset, right - left - 2 * inset - 20,
                                    bottom - top - 2 * inset))
    return sum(1 for row in crop if any(sum(p) < 200 for p in row))


class ItemPropertiesScenarios(BuilderScenario):
    scratch_prefix = "gd-item-properties-"

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        pics = cls.work / "pictures"
        cls.pictures = [
            gdwine.make_picture(pics / "a.jpg", "gradient:navy-skyblue"),
            gdwine.make_picture(pics / "b.png", "gradient:yellow-purple", "400x300"),
            gdwine.make_picture(pics / "c.bmp", "xc:#308030", "200x100"),
        ]
        cls.video = pics / "v.avi"
        subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-f", "lavfi", "-i", "color=c=red:s=64x48:d=1:r=5",
                        "-c:v", "cinepak", str(cls.video)], check=True, timeout=120)

    def setUp(self):
        super().setUp()
        self.help_log = self.work / f"help-{self.id().rsplit('.', 1)[-1]}.log"
        self.help_log.unlink(missing_ok=True)

    # --- helpers -------------------------------------------------------------
    def open_project(self, name, media, **settings):
        project = gdproject.write_project(self.work / name, media=media, **settings)
        b = Builder(self.session, self.win(project), cwd=self.work,
                    env={"GD_HELP_REQUEST_LOG": self.session.windows_path(self.help_log)})
        self.addCleanup(b.close)
        caption = f"{TITLE} - {name}"
        b.extra_captions = (caption,)
        b.wait_main(caption)
        self.wait_list(b, (0, len(media)))
        return b, project

    def pictures_with(self, *settings):
        return [(self.win(p), s) for p, s in zip(self.pictures, settings)]

    def open_properties(self, b):
        self.press(b, "IDC_MEDIA_PROPERTIES")
        window = Probe(self.session, "Properties", "#32770")
        window.wait()
        return window

    def prop(self, window, name):
        return gdwine.wait_until(lambda: (window.controls() or {}).get(PID[name]), 10, what=name)

    def press_prop(self, window, name):
        self.session.move_mouse(*self.prop(window, name).centre())
        self.session.click(1)

    def wait_prop(self, window, name, what, test):
        return gdwine.wait_until(lambda: test(self.prop(window, name)), 10, interval=0.2, what=what)

    def wait_number(self, window, text):
        self.wait_prop(window, "IDC_PROP_NUMBER", f"item number {text!r}", lambda c: c.text == text)

    def go_to_tab(self, b, window, index):
        strip = self.prop(window, "IDC_PROP_TABS").rect
        self.session.move_mouse(strip[0] + 12, strip[1] + 8)
        self.session.click(1)
        b.keys(*(["Left"] * 4 + ["Right"] * index))
        self.wait_prop(window, TAB_MARKERS[index], f"tab {index}", lambda c: c.visible)

    def replace_prop_text(self, b, window, name, text):
        self.press_prop(window, name)
        b.keys("End", *["BackSpace"] * max(3, len(self.prop(window, name).text)))
        self.session.xdotool("type", "--delay", "10", text)
        self.wait_prop(window, name, f"{name} = {text!r}", lambda c: c.text == text)

    def close_with(self, window, button):
        self.press_prop(window, button)
        window.gone()

    def apply_to_all(self, b, window, key):
        """Opens the Apply To All menu and chooses the entry with the mnemonic `key`."""
        self.press_prop(window, "IDC_PROP_APPLY_TO_ALL")
        Probe(self.session, "", "#32768").wait(10)
        self.session.screenshot(SHOTS / f"apply-to-all-menu-{key}.png")
        b.keys(key)
        Probe(self.session, "", "#32768").gone(10)

    # --- scenarios -------------------------------------------------------------
    def test_a_48_point_label_font_is_kept_while_the_text_box_shows_it_at_36(self):
        b, project = self.open_project("fonts.gdk", self.pictures_with(
            {"LabelText": "HHHH", "LabelFontSize": 48, "LabelFontName": "Tahoma"},
            {"LabelText": "HHHH", "LabelFontSize": 36, "LabelFontName": "Tahoma"},
            {"LabelText": "HHHH", "LabelFontSize": 20, "LabelFontName": "Tahoma"}))
        w = self.open_properties(b)
        self.wait_number(w, "1 of 3")
        self.assertTrue(self.prop(w, "IDC_PROP_TEXT").visible, "the Label tab is shown first")
        self.assertEqual(self.prop(w, "IDC_PROP_TEXT_GROUP").text, "Text (font size scaled down)")
        heights = []
        for index, caption in enumerate(["Text (font size scaled down)", "Text", "Text"]):
            self.wait_number(w, f"{index + 1} of 3")
            self.wait_prop(w, "IDC_PROP_TEXT_GROUP", caption, lambda c, t=caption: c.text == t)
            memo = self.prop(w, "IDC_PROP_TEXT")
            self.assertEqual(memo.text, "HHHH")
            shot = self.session.screenshot(SHOTS / f"font-{index}.png")
            heights.append(ink_rows(shot, memo.rect))
            if index < 2:
                self.press_prop(w, "IDC_PROP_NEXT")
        # 48 points show as 36: the same letters as the 36-point item; 20 points are smaller.
        self.assertLessEqual(abs(heights[0] - heights[1]), 1, heights)
        self.assertLess(heights[2], heights[1] * 0.75, heights)
        self.close_with(w, "IDOK")
        self.save(b, project)
        self.assertEqual([i["LabelFontSize"] for i in saved_items(project)], ["48", "36", "20"])

    def test_apply_to_all_image_effects_then_cancel_changes_nothing_and_ok_gives_every_item_the_effects(self):
        b, project = self.open_project("effects.gdk", self.pictures_with({}, {}, {}))
        self.save(b, project)
        before = project.read_bytes()
        for button in ["IDCANCEL", "IDOK"]:
            w = self.open_properties(b)
            self.go_to_tab(b, w, 3)
            self.assertFalse(self.prop(w, "IDC_PROP_EFFECTS").enabled)
            self.press_prop(w, "IDC_PROP_USE_EFFECTS")
            self.wait_prop(w, "IDC_PROP_EFFECTS", "the list enabled", lambda c: c.enabled)
            self.press_prop(w, "IDC_PROP_SELECT_NONE")
            self.wait_prop(w, "IDC_PROP_EFFECTS", "no effect ticked", lambda c: c.state == "none")
            effects = self.prop(w, "IDC_PROP_EFFECTS").rect
            self.session.move_mouse(effects[0] + 60, effects[1] + 8 + 17 * 2)
            self.session.click(1)
            b.keys("space")
            self.wait_prop(w, "IDC_PROP_EFFECTS", "effect 3 ticked", lambda c: c.state == "2")
            self.press_prop(w, "IDC_PROP_SPEED")
            b.keys("End")
            self.wait_prop(w, "IDC_PROP_SPEED", "speed 10", lambda c: c.state == "10")
            self.apply_to_all(b, w, "e")
            # The list keeps the chosen effect: the menu closed without changing the controls.
            self.wait_prop(w, "IDC_PROP_EFFECTS", "effect 3 still ticked", lambda c: c.state == "2")
            self.close_with(w, button)
            self.save(b, project)
            if button == "IDCANCEL":
                self.assertEqual(project.read_bytes(), before)
        items = saved_items(project)
        self.assertEqual([(i["UseTransitions"], i["TransitionEffects"], i["TransitionSpeed"]) for i in items],
                         [("True", "03", "10")] * 3)

    def test_previous_on_the_first_item_shows_the_last_and_moves_the_media_selection(self):
        b, _ = self.open_project("steps.gdk", self.pictures_with({}, {}, {}))
        w = self.open_properties(b)
        self.wait_number(w, "1 of 3")
        self.assertEqual(self.prop(w, "IDC_PROP_DIMENSIONS").text, "320x240")
        self.assertEqual(self.prop(w, "IDC_PROP_SIZE").text, f"{self.pictures[0].stat().st_size // 1024} kb")
        self.press_prop(w, "IDC_PROP_PREVIOUS")
        self.wait_number(w, "3 of 3")
        self.assertEqual(self.list_state(b), (2, 3))
        self.assertEqual(self.prop(w, "IDC_PROP_DIMENSIONS").text, "200x100")
        self.assertTrue(self.prop(w, "IDC_PROP_PATH").text.endswith("c.bmp"))
        self.session.screenshot(SHOTS / "previous-wrapped.png")
        self.press_prop(w, "IDC_PROP_NEXT")
        self.wait_number(w, "1 of 3")
        self.assertEqual(self.list_state(b), (0, 3))
        self.press_prop(w, "IDC_PROP_NEXT")
        self.wait_number(w, "2 of 3")
        # The selection stays moved after Cancel.
        self.close_with(w, "IDCANCEL")
        self.assertEqual(self.list_state(b), (1, 3))

    def test_apply_marks_the_project_modified_and_cancel_alone_does_not(self):
        b, _ = self.open_project("modified.gdk", self.pictures_with({}, {}))
        w = self.open_properties(b)
        self.close_with(w, "IDCANCEL")
        b.click_step(0)
        b.keys("ctrl+n")
        b.main(TITLE).wait(15)  # a new project without the save question
        b.close()

        b2, _ = self.open_project("modified2.gdk", self.pictures_with({}, {}))
        w = self.open_properties(b2)
        self.press_prop(w, "IDC_PROP_APPLY")
        self.close_with(w, "IDCANCEL")
        b2.click_step(0)
        b2.keys("ctrl+n")
        box = b2.message_box(SAVE_QUESTION)
        self.session.screenshot(SHOTS / "applied-save-question.png")
        b2.press(box, 2)  # Cancel

    def test_duration_and_size_equal_to_the_options_store_minus_one(self):
        b, project = self.open_project("defaults.gdk", self.pictures_with(
            {"ImageDuration": 7, "Position": 2, "VideoPosition": 2, "FlashPosition": 2}, {}), Seconds=5, StretchMode=0)
        w = self.open_properties(b)
        self.go_to_tab(b, w, 2)
        self.assertEqual(self.prop(w, "IDC_PROP_SECONDS").text, "7")
        self.replace_prop_text(b, w, "IDC_PROP_SECONDS", "5")
        self.go_to_tab(b, w, 1)
        self.assertEqual(self.prop(w, "IDC_PROP_SIZE_NONE").state, "1")
        self.assertTrue(self.prop(w, "IDC_PROP_POS_CENTER").enabled)
        self.press_prop(w, "IDC_PROP_SIZE_RESIZE")
        self.wait_prop(w, "IDC_PROP_POS_CENTER", "position radios disabled", lambda c: not c.enabled)
        # The second item: its own time and size.
        self.press_prop(w, "IDC_PROP_NEXT")
        self.wait_number(w, "2 of 2")
        self.assertEqual(self.prop(w, "IDC_PROP_SIZE_RESIZE").state, "1", "a new item follows the Options page")
        self.press_prop(w, "IDC_PROP_SIZE_STRETCH")
        self.wait_prop(w, "IDC_PROP_SIZE_STRETCH", "stretch chosen", lambda c: c.state == "1")
        self.go_to_tab(b, w, 2)
        self.assertEqual(self.prop(w, "IDC_PROP_SECONDS").text, "5")
        self.replace_prop_text(b, w, "IDC_PROP_SECONDS", "9")
        self.close_with(w, "IDOK")
        self.save(b, project)
        got = [tuple(i[k] for k in ("ImageDuration", "Position", "VideoPosition", "FlashPosition"))
               for i in saved_items(project)]
        self.assertEqual(got, [("-1", "-1", "-1", "-1"), ("9", "1", "1", "1")])

    def test_a_video_item_shows_only_size_and_position(self):
        b, project = self.open_project("video.gdk", [self.win(self.pictures[0]), self.win(self.video)])
        self.click_row(b, 1)
        self.wait_list(b, (1, 2))
        w = self.open_properties(b)
        self.wait_number(w, "2 of 2")
        tabs = self.prop(w, "IDC_PROP_TABS")
        self.assertEqual(tabs.state, "1")
        self.assertTrue(self.prop(w, "IDC_PROP_SIZE_RESIZE").visible)
        self.assertFalse(self.prop(w, "IDC_PROP_TEXT").visible)
        self.assertFalse(self.prop(w, "IDC_PROP_DIMENSIONS").visible)
        self.session.screenshot(SHOTS / "video-96dpi.png")
        # Back on the picture all four tabs return.
        self.press_prop(w, "IDC_PROP_NEXT")
        self.wait_number(w, "1 of 2")
        self.wait_prop(w, "IDC_PROP_TABS", "four tabs", lambda c: c.state == "4")
        self.close_with(w, "IDOK")
        self.save(b, project)
        # The video's own effects stay as they were: the tab was not shown.
        self.assertEqual(saved_items(project)[1]["TransitionSpeed"], "-1")

    def test_mask_and_sound_browse_start_in_the_clip_art_folders(self):
        b, project = self.open_project("browse.gdk", self.pictures_with({}))
        w = self.open_properties(b)
        self.go_to_tab(b, w, 2)
        for button, box, folder, name in [("IDC_PROP_MASK_BROWSE", "IDC_PROP_MASK", "masks", MASK),
                                          ("IDC_PROP_SOUND_BROWSE", "IDC_PROP_SOUND", "sounds", SOUND)]:
            self.press_prop(w, button)
            # Only the file's name is typed: the dialog opened in the clip art folder.
            self.type_into_dialog(b, "Open", name)
            expected = self.win(gdwine.DIST / "clipart" / folder / name)
            self.wait_prop(w, box, f"{box} = {expected}", lambda c, e=expected: c.text.lower() == e.lower())
        self.close_with(w, "IDOK")
        self.save(b, project)
        item = saved_items(project)[0]
        self.assertTrue(item["ImageMask"].lower().endswith("\\clipart\\masks\\" + MASK.lower()), item["ImageMask"])
        self.assertTrue(item["ImageSound"].lower().endswith("\\clipart\\sounds\\" + SOUND.lower()), item["ImageSound"])

    def test_help_opens_the_item_properties_topic(self):
        b, _ = self.open_project("help.gdk", self.pictures_with({}))
        w = self.open_properties(b)
        self.press_prop(w, "IDC_PROP_HELP")
        gdwine.wait_until(lambda: self.help_log.exists() and "media_properties.htm" in self.help_log.read_text(),
                          15, what="the help request")
        self.assertTrue(self.help_log.read_text().strip().endswith("glimdeck.chm::/media_properties.htm"))

    def check_layout(self, w, where):
        """The visible controls of the tab lie inside the tab control; none but group boxes
        and spin arrows overlap another."""
        c = w.controls()
        strip = c[PID["IDC_PROP_TABS"]].rect
        shown = {i: k for i, k in c.items() if isinstance(i, int) and i >= PID["IDC_PROP_FIRST_PAGE_ID"] and k.visible}
        self.assertTrue(shown, where)
        for i, control in shown.items():
            left, top, right, bottom = control.rect
            self.assertTrue(strip[0] <= left < right <= strip[2] and strip[1] < top < bottom <= strip[3],
                            f"{i} {control.rect} outside the tabs {strip} ({where})")
        plain = [i for i, k in shown.items() if not (k.cls == "Button" and k.style & BS_TYPEMASK == BS_GROUPBOX)
                 and k.cls != "msctls_updown32"]
        for n, a in enumerate(plain):
            for other in plain[n + 1:]:
                self.assertFalse(overlaps(shown[a].rect, shown[other].rect), f"{a} overlaps {other} ({where})")

    def test_every_tab_at_96_and_144_dpi(self):
        try:
            for dpi in (96, 144):
                self.session.reg_add(DESKTOP_KEY, "LogPixels", "REG_DWORD", str(dpi))
                b, _ = self.open_project(f"dpi{dpi}.gdk", self.pictures_with(
                    {"LabelText": "Sunset at the sea", "LabelFontSize": 24, "LabelFontName": "Tahoma",
                     "ImageMask": "C:\\masks\\oval.png"}, {}))
                w = self.open_properties(b)
                for index in range(4):
                    self.go_to_tab(b, w, index)
                    self.session.screenshot(SHOTS / f"tab{index}-{dpi}dpi.png")
                    self.check_layout(w, f"tab {index} at {dpi} DPI")
                self.close_with(w, "IDCANCEL")
                b.close()
                self.session.wait_exit(b.proc, 15)
        finally:
            self.session.reg_add(DESKTOP_KEY, "LogPixels", "REG_DWORD", "96")


if __name__ == "__main__":
    unittest.main()
