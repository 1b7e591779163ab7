"""The builder's full-screen item preview and its floating toolbar, driven by a
real mouse on an 800 x 600 screen: dragging an item's label to a new place (the
saved project holds the position and spacings of the place it was dropped at,
and nothing else on the screen changes), a click that re-derives the position,
the double click to the properties window, stepping through the media list,
the Duration box, video items, an animated GIF's own frame delays, the
toolbar's Label and Properties opening the properties window on their tabs with
Apply redrawing the preview behind it, and the preview and toolbar at 96 and
144 DPI.

What the project holds is read back from the saved project file."""

import re
import subprocess
import sys
import unittest
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from tests.harness import gdwine  # noqa: E402
from tests.harness.builder import (BUILDER_KEY, DEMO, DESKTOP_KEY, ID, PID, SAVE_QUESTION, TAB_MARKERS,  # noqa: E402
                                   TITLE, Builder)
from tests.harness.probe import Probe  # noqa: E402
from tests.harness.project_files import escape, item_fields  # noqa: E402
from tests.harness.scenario import Scenario  # noqa: E402

SHOTS = gdwine.BUILD_ROOT / "e2e-shots" / "item-preview"
W, H = 800, 600
YELLOW = (255, 255, 0)
BOX = 5  # the label's box reaches this far beyond its text on every side
# The toolbar's controls, by id.
PREVIOUS, NEXT, LABEL, PROPERTIES, DURATION = 1, 2, 3, 4, 5
PROJECT_SECONDS = 3  # the demo project's display time


def item_xml(path, **fields):
    """One <Item> of the demo's form with the given fields (file form names) replaced."""
    text = DEMO.read_text(encoding="latin-1")
    item = re.search(r"<Item>.*?</Item>", text, flags=re.S).group(0)
    fields = dict(FilePath=escape(path), **fields)
    for name, value in fields.items():
        item = re.sub(rf"<{name}>.*?</{name}>", lambda _: f"<{name}>{value}</{name}>", item)
    return item


def write_project(path, items):
    """A project file with the demo's settings whose media are `items`: (Windows path, {field: value})."""
    text = DEMO.read_text(encoding="latin-1")
    files = "".join(escape(p) + "&#x0D;&#x0A;" for p, _ in items)
    text = re.sub(r"<Files>.*?</Files>", lambda _: f"<Files>{files}</Files>", text, flags=re.S)
    entries = "\n".join(item_xml(p, **f) for p, f in items)
    text = re.sub(r"<MediaItems>.*</MediaItems>", lambda _: "<MediaItems>\n" + entries + "\n</MediaItems>", text,
                  flags=re.S)
    text = re.sub(r"<PreviewImage>.*?</PreviewImage>", "<PreviewImage></PreviewImage>", text)
    Path(path).write_text(text, encoding="latin-1")


def frame_colour(p):
    """The GIF frame colour a screen pixel shows, or None."""
    for name, value in (("red", (255, 0, 0)), ("lime", (0, 255, 0)), ("blue", (0, 0, 255))):
        if all(abs(a - b) <= 40 for a, b in zip(p, value)):
            return name
    return None


def labelled(position, sx, sy, **more):
    """Item fields of a label with a yellow box and red text."""
    return dict(LabelText="Drag me", LabelPosition=position, LabelSpacingX=sx, LabelSpacingY=sy,
                LabelTransparent="False", LabelBackgroundColor=0x00FFFF, LabelFontColor=0x0000FF,
                LabelFontSize=16, Position=2, **more)


class Screen:
    """A screenshot as raw RGB bytes."""

    def __init__(self, png):
        ppm = subprocess.run(["convert", str(png), "-depth", "8", "ppm:-"], check=True, capture_output=True,
                             timeout=60).stdout
        # "P6", width, height, maximum, each followed by one white-space byte.
        header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+\d+\s", ppm)
        self.w, self.h = int(header.group(1)), int(header.group(2))
        self.data = ppm[header.end():]
        assert len(self.data) == self.w * self.h * 3

    def at(self, x, y):
        i = (y * self.w + x) * 3
        return tuple(self.data[i:i + 3])

    def box(self, colour=YELLOW, above=None):
        """The bounding box (left, top, right, bottom; right and bottom excluded) of `colour` in the rows
        above `above` (all rows when None), or None."""
        needle = bytes(colour)
        left = top = right = bottom = None
        for y in range(self.h if above is None else above):
            row = self.data[y * self.w * 3:(y + 1) * self.w * 3]
            first = row.find(needle)
            while first != -1 and first % 3:
                first = row.find(needle, first + 1)
            if first == -1:
                continue
            last = row.rfind(needle)
            while last != -1 and last % 3:
                last = row.rfind(needle, 0, last + 2)
            top = y if top is None else top
            bottom = y + 1
            left = first // 3 if left is None else min(left, first // 3)
            right = last // 3 + 1 if right is None else max(right, last // 3 + 1)
        return None if top is None else (left, top, right, bottom)

    def differences(self, other, outside=()):
        """Pixels that differ from `other`, leaving out the rectangles `outside`."""
        found = []
        for y in range(self.h):
            a = self.data[y * self.w * 3:(y + 1) * self.w * 3]
            b = other.data[y * self.w * 3:(y + 1) * self.w * 3]
            if a == b:
                continue
            for x in range(self.w):
                if a[x * 3:x * 3 + 3] != b[x * 3:x * 3 + 3] and not any(
                        r[0] <= x < r[2] and r[1] <= y < r[3] for r in outside):
                    found.append((x, y))
        return found


class ItemPreviewScenarios(Scenario):
    # Label places are worked out for this screen size, whatever display the run has.
    session_class = gdwine.OwnDisplaySession
    session_options = dict(screen=f"{W}x{H}x24")
    scratch_prefix = "gd-item-preview-"
    reset_keys = (BUILDER_KEY,)

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        w = cls.work
        cls.blue = gdwine.make_picture(w / "blue.png", "xc:#2040c0", "400x300")
        cls.green = gdwine.make_picture(w / "green.png", "xc:#30a030", "400x300")
        subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-f", "lavfi", "-i", "color=c=red:s=160x120:d=20",
                        "-c:v", "cinepak", str(w / "clip.avi")], check=True, timeout=120)
        # Red 0.2 s, lime 0.8 s, blue 0.4 s, played once: the looping extension is taken out.
        gif = w / "once.gif"
        subprocess.run(["convert", "-dispose", "none", "-size", "200x200", "-delay", "20", "xc:red", "-delay", "80",
                        "xc:lime", "-delay", "40", "xc:blue", "-loop", "0", str(gif)], check=True, timeout=60)
        data = gif.read_bytes()
        ext = data.find(b"\x21\xff\x0bNETSCAPE2.0")
        if ext != -1:
            data = data[:ext] + data[ext + 19:]
        gif.write_bytes(data)
        cls.gif = gif
        # Looping, but its lime frame has a delay of 0: the screensaver holds it for good, and so does the preview.
        cls.held_gif = w / "held.gif"
        subprocess.run(["convert", "-dispose", "none", "-size", "200x200", "-delay", "30", "xc:red", "-delay", "0",
                        "xc:lime", "-delay", "30", "xc:blue", "-loop", "0", str(cls.held_gif)], check=True, timeout=60)

    def setUp(self):
        super().setUp()
        self.session.reg_add(DESKTOP_KEY, "LogPixels", "REG_DWORD", "96")

    # --- helpers --------------------------------------------------------------
    def name(self):
        return self.id().rsplit(".", 1)[-1]

    def open_project(self, items, select=0):
        """Starts the builder on a project of `items`, selects one and opens its Full Preview."""
        project = self.work / f"{self.name()}.gdk"
        write_project(project, [(self.win(p), f) for p, f in items])
        caption = f"{TITLE} - {project.name}"
        b = Builder(self.session, self.win(project), cwd=self.work)
        self.addCleanup(b.close)
        b.extra_captions = (caption,)
        controls = b.wait_main(caption)
        left, top, _, _ = controls[ID["IDC_MEDIA_LIST"]].rect
        self.session.move_mouse(left + 120, top + 1 + 57 * select + 28)
        self.session.click(1)
        gdwine.wait_until(lambda: b.main_controls()[ID["IDC_MEDIA_LIST"]].state.split("/")[0] == str(select), 20,
                          interval=0.2, what="row selected")
        b.press(b.main(caption), ID["IDC_MEDIA_FULL_PREVIEW"])
        self.preview = Probe(self.session, "Fullscreen Preview", "GlimmerdeckFullscreenPreview")
        self.toolbar = Probe(self.session, "Toolbar", "GlimmerdeckPreviewToolbar")
        self.preview.wait()
        self.toolbar.wait()
        return b, project, caption

    def shot(self, label):
        return Screen(self.session.screenshot(SHOTS / f"{self.name()}-{label}.png"))

    def wait_screen(self, label, test, what, timeout=20):
        return gdwine.wait_until(lambda: (lambda s: s if test(s) else None)(self.shot(label)), timeout,
                                 interval=0.3, what=what)

    def label_box(self, label="label"):
        return self.wait_screen(label, lambda s: s.box() is not None, "the label on the screen").box()

    def drag(self, start, end, steps=8):
        """Presses at `start`, moves to `end` in steps and releases there."""
        self.session.move_mouse(*start)
        self.session.xdotool("mousedown", "1")
        for i in range(1, steps + 1):
            self.session.move_mouse(start[0] + (end[0] - start[0]) * i // steps,
                                    start[1] + (end[1] - start[1]) * i // steps)
        self.session.xdotool("mouseup", "1")

    def close_preview(self, b):
        b.keys("Escape")
        self.preview.gone()

    def save(self, b, project):
        before = project.stat().st_mtime_ns
        b.keys("ctrl+s")
        gdwine.wait_until(lambda: project.stat().st_mtime_ns != before, 20, interval=0.2, what="project saved")

    def press_tool(self, control_id):
        c = gdwine.wait_until(lambda: (self.toolbar.controls() or {}).get(control_id), 10, what="toolbar button")
        self.session.move_mouse(*c.centre())
        self.session.click(1)

    def toolbar_when(self, test, what):
        """The toolbar's controls once `test` holds for them."""
        return gdwine.wait_until(lambda: (lambda c: c if c and test(c) else None)(self.toolbar.controls()), 10,
                                 interval=0.2, what=what)

    def centre_colour(self, label):
        return self.shot(label).at(W // 2, H // 2)

    def prop(self, window, name):
        return gdwine.wait_until(lambda: (window.controls() or {}).get(PID[name]), 10, what=name)

    def press_prop(self, window, name):
        self.session.move_mouse(*self.prop(window, name).centre())
        self.session.click(1)

    def open_from_toolbar(self, button, tab):
        """Presses a toolbar button; the properties window stands over the preview on `tab` (an index)."""
        self.press_tool(button)
        window = Probe(self.session, "Properties", "#32770")
        window.wait()
        shown = gdwine.wait_until(
            lambda: (lambda c: c if c and all(PID[m] in c for m in TAB_MARKERS) else None)(window.controls()),
            10, interval=0.2, what="the properties window's tabs")
        # The tab shows once the window has switched to it.
        visible = gdwine.settled(lambda: [(window.controls() or shown)[PID[m]].visible for m in TAB_MARKERS],
                                 [i == tab for i in range(4)])
        self.assertEqual(visible, [i == tab for i in range(4)], f"the window opens on tab {tab}")
        # Close and the toolbar stand aside while the window is open.
        self.assertFalse(self.preview.controls()[100].visible)
        self.assertIsNone(self.toolbar.controls())
        return window

    def close_properties(self, window, button):
        """Closes the properties window with OK or Cancel; Close and the toolbar come back."""
        self.press_prop(window, button)
        window.gone()
        gdwine.wait_until(self.toolbar.controls, 10, what="toolbar back")
        gdwine.wait_until(lambda: self.preview.controls()[100].visible, 10, what="Close back")

    # --- scenarios --------------------------------------------------------------
    def test_dragging_the_label_from_top_left_to_the_centre(self):
        b, project, _ = self.open_project([(self.blue, labelled(0, 30, 10))])
        # Both pictures are taken with the toolbar standing and painted (its face is not black).
        client = self.toolbar.wait()["client"].rect
        toolbar_painted = lambda s: s.at(client[0] + 2, client[3] - 2) != (0, 0, 0)  # noqa: E731
        before = self.wait_screen("before", lambda s: s.box() is not None and toolbar_painted(s) and
                                  s.at(W // 2, H // 2) == (0x20, 0x40, 0xc0), "picture, label and toolbar")
        old = before.box()
        # The text block lies 5 pixels inside the box: top left at the spacings.
        self.assertEqual((old[0] + BOX, old[1] + BOX), (30, 10))
        grip = (old[0] + 12, (old[1] + old[3]) // 2)
        dx = W // 2 - (old[0] + old[2]) // 2
        dy = H // 2 - (old[1] + old[3]) // 2
        self.drag(grip, (grip[0] + dx, grip[1] + dy))
        new = (old[0] + dx, old[1] + dy, old[2] + dx, old[3] + dy)
        self.wait_screen("after", lambda s: s.box() == new, "the label at the screen's centre")
        # Outline and marker leave nothing behind: once Close and the toolbar have
        # painted themselves again, outside the old and the new label the screen is
        # what it was before the drag.
        try:
            self.wait_screen("after", lambda s: not s.differences(before, outside=(old, new)),
                             "the screen outside the labels as before the drag")
        except gdwine.WaitTimeout:
            changed = self.shot("after").differences(before, outside=(old, new))
            self.fail(f"{len(changed)} pixels changed outside the labels, first {changed[:5]}")

        self.close_preview(b)
        self.save(b, project)
        w, h = old[2] - old[0] - 2 * BOX, old[3] - old[1] - 2 * BOX
        left, top = new[0] + BOX, new[1] + BOX
        self.assertEqual(item_fields(project, "LabelPosition", "LabelSpacingX", "LabelSpacingY"),
                         [{"LabelPosition": "6", "LabelSpacingX": str(left - (W - w) // 2),
                           "LabelSpacingY": str(top - (H - h) // 2)}])

    def test_dropping_at_30_40_gives_top_left_with_those_spacings(self):
        b, project, _ = self.open_project([(self.blue, labelled(6, 0, 0))])
        old = self.label_box()
        grip = ((old[0] + old[2]) // 2, (old[1] + old[3]) // 2)
        dx, dy = 30 - (old[0] + BOX), 40 - (old[1] + BOX)
        self.drag(grip, (grip[0] + dx, grip[1] + dy))
        self.wait_screen("dropped", lambda s: s.box() == (25, 35, old[2] + dx, old[3] + dy), "the label at (30, 40)")
        self.close_preview(b)
        self.save(b, project)
        self.assertEqual(item_fields(project, "LabelPosition", "LabelSpacingX", "LabelSpacingY"),
                         [{"LabelPosition": "0", "LabelSpacingX": "30", "LabelSpacingY": "40"}])

    def test_a_click_without_moving_rederives_the_position_and_marks_the_project_modified(self):
        # Stored as top left, but its centre lies in the middle third: a click makes it top centre.
        b, project, caption = self.open_project([(self.blue, labelled(0, 340, 10))])
        old = self.label_box("before")
        self.session.move_mouse(old[0] + 12, (old[1] + old[3]) // 2)
        self.session.click(1)
        # Close and the toolbar come back after the click.
        gdwine.wait_until(self.toolbar.controls, 10, what="toolbar back")
        self.assertEqual(self.shot("after").box(), old)
        self.close_preview(b)
        # The project is modified: closing asks to save it; Yes saves.
        b.keys("alt+F4")
        box = b.message_box(SAVE_QUESTION)
        b.press(box, 6)
        self.session.wait_exit(b.proc, 20)
        w = old[2] - old[0] - 2 * BOX
        self.assertEqual(item_fields(project, "LabelPosition", "LabelSpacingX", "LabelSpacingY"),
                         [{"LabelPosition": "2", "LabelSpacingX": str(340 - (W - w) // 2), "LabelSpacingY": "10"}])

    def test_double_click_on_the_label_opens_the_properties_and_moves_nothing(self):
        b, project, _ = self.open_project([(self.blue, labelled(1, 40, 200))])
        old = self.label_box("before")
        properties = Probe(self.session, "Properties", "#32770")
        self.session.move_mouse(old[0] + 12, (old[1] + old[3]) // 2)
        self.session.xdotool("click", "--repeat", "2", "--delay", "80", "1")
        properties.wait()
        # Close and the toolbar are hidden while the properties window is open.
        self.assertFalse(self.preview.controls()[100].visible)
        self.assertIsNone(self.toolbar.controls())  # the probe sees visible windows only
        b.keys("Escape")
        properties.gone()
        gdwine.wait_until(self.toolbar.controls, 10, what="toolbar back")
        self.assertTrue(self.preview.controls()[100].visible)
        self.assertEqual(self.shot("after").box(), old)
        self.close_preview(b)
        self.save(b, project)
        self.assertEqual(item_fields(project, "LabelPosition", "LabelSpacingX", "LabelSpacingY"),
                         [{"LabelPosition": "1", "LabelSpacingX": "40", "LabelSpacingY": "200"}])

    def test_label_from_the_toolbar_applies_a_new_text_to_the_preview_behind(self):
        b, project, _ = self.open_project([(self.blue, dict(labelled(0, 30, 10), LabelText="Sun"))])
        client = self.toolbar.wait()["client"].rect
        before = self.wait_screen("before", lambda s: s.box() is not None and
                                  s.at(client[0] + 2, client[3] - 2) != (0, 0, 0), "label and toolbar")
        old = before.box()
        window = self.open_from_toolbar(LABEL, 0)
        self.shot("label-tab")
        text = self.prop(window, "IDC_PROP_TEXT")
        self.assertEqual(text.text, "Sun")
        self.press_prop(window, "IDC_PROP_TEXT")
        b.keys("ctrl+End", *["BackSpace"] * 6)
        self.session.xdotool("type", "--delay", "10", "Sunny beach")
        gdwine.wait_until(lambda: self.prop(window, "IDC_PROP_TEXT").text == "Sunny beach", 10, interval=0.2,
                          what="the new text typed")
        # The label stands above the window, whose Background button is yellow too.
        dialog = window.controls()["window"].rect
        self.assertLess(old[3], dialog[1])
        typed = self.shot("typed")
        self.assertEqual(typed.box(above=dialog[1]), old, "typing alone leaves the preview as it was")
        self.press_prop(window, "IDC_PROP_APPLY")
        # Apply redraws the preview behind the open window: the label's box keeps its
        # top left corner and grows to the right around the longer text.
        try:
            applied = self.wait_screen("applied", lambda s: (lambda n: n is not None and n[:2] == old[:2] and
                                                             abs(n[3] - old[3]) <= 2 and n[2] > old[2] + 20)(s.box(above=dialog[1])),
                                       "the new label behind the properties window")
        except gdwine.WaitTimeout:
            self.fail(f"label box {self.shot('applied').box(above=dialog[1])}, before {old}")
        new = applied.box(above=dialog[1])
        # Outside the label and the properties window the screen is as it was.
        changed = applied.differences(typed, outside=(new, dialog))
        self.assertFalse(changed, f"{len(changed)} pixels changed outside the label, first {changed[:5]}")
        # Cancel after Apply keeps what was applied; the preview runs on with Close and the toolbar.
        self.close_properties(window, "IDCANCEL")
        self.assertEqual(self.shot("after").box(), new)
        self.close_preview(b)
        # Apply marked the project modified: closing asks to save it; Yes saves the new text.
        b.keys("alt+F4")
        b.press(b.message_box(SAVE_QUESTION), 6)
        self.session.wait_exit(b.proc, 20)
        self.assertEqual(item_fields(project, "LabelText"), [{"LabelText": "Sunny beach"}])

    def test_properties_from_the_toolbar_opens_on_size_and_position_after_the_label_tab(self):
        b, _, _ = self.open_project([(self.blue, labelled(0, 30, 10))])
        self.close_properties(self.open_from_toolbar(LABEL, 0), "IDOK")
        # The last shown tab was Label: Properties shows Size & Position instead.
        window = self.open_from_toolbar(PROPERTIES, 1)
        self.shot("size-tab")
        # Any other last shown tab is kept: Image, then Properties again.
        strip = self.prop(window, "IDC_PROP_TABS").rect
        self.session.move_mouse(strip[0] + 12, strip[1] + 8)
        self.session.click(1)
        b.keys("Right", "Right")
        gdwine.wait_until(lambda: self.prop(window, TAB_MARKERS[2]).visible, 10, interval=0.2, what="the Image tab")
        self.close_properties(window, "IDOK")
        self.close_properties(self.open_from_toolbar(PROPERTIES, 2), "IDCANCEL")
        self.close_preview(b)

    def test_toolbar_steps_around_the_list_and_sets_the_duration(self):
        items = [(self.blue, dict(Position=1)), (self.work / "clip.avi", dict(Position=2)),
                 (self.green, dict(Position=1, ImageDuration=7))]
        b, project, _ = self.open_project(items, select=2)
        controls = self.toolbar.wait()
        # The toolbar starts at (50, 50); its buttons are equally wide.
        window = controls["window"].rect
        self.assertEqual(window[:2], (50, 50))
        widths = {c.rect[2] - c.rect[0] for k, c in controls.items() if k in (PREVIOUS, NEXT, LABEL, PROPERTIES)}
        self.assertEqual(len(widths), 1, widths)
        self.wait_screen("green", lambda s: s.at(W // 2, H // 2) == (0x30, 0xa0, 0x30), "the green picture")
        self.assertEqual(gdwine.settled(lambda: (self.toolbar.controls() or controls)[DURATION].text, "7"), "7")

        # Next on the last item shows the first; Previous on the first the last.
        self.press_tool(NEXT)
        self.wait_screen("first", lambda s: s.at(W // 2, H // 2) == (0x20, 0x40, 0xc0), "the first item")
        self.toolbar_when(lambda c: c[DURATION].text == str(PROJECT_SECONDS), "the project's seconds")
        self.press_tool(PREVIOUS)
        self.wait_screen("last", lambda s: s.at(W // 2, H // 2) == (0x30, 0xa0, 0x30), "the last item")
        self.press_tool(PREVIOUS)

        # The video plays in its centred panel; Label and Duration are disabled and show 0.
        def video_shown(s):
            p = s.at(W // 2, H // 2)
            return p[0] > 180 and p[1] < 80 and p[2] < 80 and s.at(10, H - 10) == (0, 0, 0)

        self.wait_screen("video", video_shown, "the video playing")
        c = self.toolbar_when(lambda c: not c[LABEL].enabled, "Label disabled")
        self.assertFalse(c[DURATION].enabled)
        self.assertEqual(c[DURATION].text, "0")
        self.assertTrue(c[NEXT].enabled and c[PREVIOUS].enabled and c[PROPERTIES].enabled)

        # Back on the green picture, the Duration's down arrow steps 7 to the project's 3.
        self.press_tool(NEXT)
        c = self.toolbar_when(lambda c: c[DURATION].enabled, "Duration enabled")
        self.assertEqual(c[DURATION].text, "7")
        arrows = next(x for x in c.values() if x.cls == "msctls_updown32")
        left, top, right, bottom = arrows.rect
        self.session.move_mouse((left + right) // 2, bottom - 3)
        for _ in range(4):
            self.session.click(1)
            time.sleep(0.05)  # separate clicks, not a double click
        self.toolbar_when(lambda c: c[DURATION].text == "3", "Duration at 3")
        self.close_preview(b)
        self.save(b, project)
        self.assertEqual([f["ImageDuration"] for f in item_fields(project, "ImageDuration")], ["-1", "-1", "-1"])

    def test_pop_up_menu_brings_the_toolbar_back_and_clicks_still_reach_the_preview(self):
        b, _, _ = self.open_project([(self.blue, labelled(0, 30, 10)), (self.green, dict(Position=1))])
        # The toolbar's own close box hides it.
        window = self.toolbar.wait()["window"].rect
        self.session.move_mouse(window[2] - 9, window[1] + 9)
        self.session.click(1)
        gdwine.wait_until(lambda: self.toolbar.controls() is None, 10, what="toolbar hidden")
        # "Show &Toolbar" brings it back.
        self.session.move_mouse(W // 2, H // 2)
        self.session.click(3)
        menu = Probe(self.session, "", "#32768")

        def menu_open():
            try:
                return gdwine.wait_until(menu.controls, 10, what="the pop-up menu")
            except gdwine.WaitTimeout:
                self.shot("no-menu")
                raise

        menu_open()
        b.keys("t")
        gdwine.wait_until(self.toolbar.controls, 10, what="toolbar shown")
        # "&Next" shows the next item.
        self.session.click(3)
        menu_open()
        b.keys("n")
        self.wait_screen("next", lambda s: s.at(W // 2, H // 2) == (0x30, 0xa0, 0x30), "the next item")
        # After the menus a mouse click still reaches the preview's Close.
        close = self.preview.controls()[100]
        self.session.move_mouse(*close.centre())
        self.session.click(1)
        self.preview.gone()

    def test_an_animated_gif_shows_its_frames_for_their_own_delays_and_stops_on_the_last(self):
        b, _, _ = self.open_project([(self.gif, dict(Position=2))])
        next_button = self.toolbar.wait()[NEXT].centre()
        pixel = gdwine.ScreenPixel(self.session.env["DISPLAY"], W // 2, H // 2)
        try:
            # By now the GIF may have played; Next on the only item shows it again from its first frame.
            gdwine.wait_until(lambda: frame_colour(pixel.read()) == "blue", 20, interval=0.05, what="the last frame")
            self.session.move_mouse(*next_button)
            self.session.click(1)
            samples, start = [], time.monotonic()
            while time.monotonic() - start < 6:
                samples.append((time.monotonic() - start, frame_colour(pixel.read())))
                time.sleep(0.005)
        finally:
            pixel.close()
        runs = []
        for t, v in samples:
            if runs and runs[-1][0] == v:
                runs[-1][2] = t
            else:
                runs.append([v, t, t])
        names = [r[0] for r in runs if r[0]]
        self.assertEqual(names[-3:], ["red", "lime", "blue"], runs)
        self.assertIn(names, (["blue", "red", "lime", "blue"], ["red", "lime", "blue"]), runs)
        lime = next(r for r in runs if r[0] == "lime")
        # 0.8 s on a loaded machine: a frame lasts its delay, give or take a timer tick or two.
        self.assertGreater(lime[2] - lime[1], 0.6, runs)
        self.assertLess(lime[2] - lime[1], 1.3, runs)
        # The last frame stays: the GIF does not loop.
        self.assertGreater(runs[-1][2] - runs[-1][1], 2.5, runs)
        self.close_preview(b)

    def test_a_gif_frame_of_delay_0_holds_for_good_as_in_the_screensaver(self):
        b, _, _ = self.open_project([(self.held_gif, dict(Position=2))])
        pixel = gdwine.ScreenPixel(self.session.env["DISPLAY"], W // 2, H // 2)
        try:
            gdwine.wait_until(lambda: frame_colour(pixel.read()) == "lime", 20, interval=0.02,
                              what="the frame of delay 0")
            # Blue would follow within 0.3 s and red again 0.3 s later: neither comes.
            seen, start = set(), time.monotonic()
            while time.monotonic() - start < 2.0:
                seen.add(frame_colour(pixel.read()))
                time.sleep(0.02)
        finally:
            pixel.close()
        self.assertEqual(seen, {"lime"})
        self.close_preview(b)

    def test_preview_and_toolbar_at_96_and_144_dpi(self):
        for dpi in (96, 144):
            with self.subTest(dpi=dpi):
                self.session.reg_add(DESKTOP_KEY, "LogPixels", "REG_DWORD", str(dpi))
                b, _, _ = self.open_project([(self.blue, labelled(3, 30, 30))])
                controls = self.toolbar.wait()
                self.wait_screen(f"{dpi}dpi", lambda s: s.box() is not None, "the label")
                close = self.preview.controls()[100]
                self.assertEqual(close.text, "Close")
                # Close sits at the top right, scaled with the DPI.
                self.assertEqual(close.rect[2], W - 8 * dpi // 96)
                self.assertEqual(close.rect[3] - close.rect[1], int(25 * dpi / 96 + 0.5))
                captions = [controls[i].text for i in (PREVIOUS, NEXT, LABEL, PROPERTIES)]
                self.assertEqual(captions, ["Previous", "Next", "Label", "Properties"])
                self.assertEqual(controls[6].text, "Duration:")
                # Every control lies inside the toolbar's client area.
                client = controls["client"].rect
                for key in (PREVIOUS, NEXT, LABEL, PROPERTIES, DURATION, 6):
                    r = controls[key].rect
                    self.assertTrue(client[0] <= r[0] and r[2] <= client[2] and client[1] <= r[1]
                                    and r[3] <= client[3], (key, r, client))
                # Close ends the preview.
                self.session.move_mouse(*close.centre())
                self.session.click(1)
                self.preview.gone()
                b.close()


class PreviewOnTheBuildersMonitor(unittest.TestCase):
    """With two monitors the preview covers the one that holds the builder's window, at its size."""

    def test_the_preview_opens_on_the_monitor_the_builder_stands_on(self):
        work = gdwine.scratch_dir("gd-preview-monitor-")
        self.addCleanup(gdwine.remove_tree, work)
        blue = gdwine.make_picture(work / "blue.png", "xc:#2040c0", "400x300")
        blue_rgb = (0x20, 0x40, 0xc0)
        # The second monitor right of the primary, large enough for the builder's window.
        with gdwine.MonitorSession([(0, 0, 1024, 768), (1024, 0, 1280, 1024)]) as session:
            session.reg_delete_key(BUILDER_KEY)
            session.reg_add(DESKTOP_KEY, "LogPixels", "REG_DWORD", "96")
            project = work / "Second.gdk"
            write_project(project, [(session.windows_path(blue), {"Position": 2})])
            caption = f"{TITLE} - {project.name}"
            b = Builder(session, session.windows_path(project), cwd=work)
            self.addCleanup(b.close)
            b.extra_captions = (caption,)
            controls = b.wait_main(caption)
            left, top, _, _ = controls[ID["IDC_MEDIA_LIST"]].rect
            session.move_mouse(left + 120, top + 1 + 28)
            session.click(1)
            gdwine.wait_until(lambda: b.main_controls()[ID["IDC_MEDIA_LIST"]].state.split("/")[0] == "0", 20,
                              interval=0.2, what="row selected")
            # The builder goes over to the second monitor, right of the primary, and shows itself there
            # (the row's thumbnail of the blue picture).
            second_x, second_y, second_w, second_h = session.monitors[1]
            window = session.wait_window(f"^{re.escape(caption)}$")
            session.xdotool("windowmove", window, second_x + 20, second_y + 10)
            controls = gdwine.wait_until(
                lambda: (lambda c: c if c and c[ID["IDC_MEDIA_LIST"]].rect[0] >= second_x else None)(
                    b.window_controls()), 20, interval=0.2, what="the builder on the second monitor")
            left, top, right, bottom = controls[ID["IDC_MEDIA_LIST"]].rect
            gdwine.wait_until(lambda: gdwine.colour_box(session.screenshot(SHOTS / "builder-moved.png"),
                                                        (left, top, right - left, bottom - top), blue_rgb)[0], 20,
                              interval=0.3, what="the builder painted on the second monitor")
            b.press(b.main(caption), ID["IDC_MEDIA_FULL_PREVIEW"])
            preview = Probe(session, "Fullscreen Preview", "GlimmerdeckFullscreenPreview")
            toolbar = Probe(session, "Toolbar", "GlimmerdeckPreviewToolbar")
            preview.wait()
            tools = toolbar.wait()

            shown = session.wait_window("^Fullscreen Preview$")
            self.assertEqual(session.window_geometry(shown), session.monitors[1])
            # Own size, centred on that monitor: composed at its size, not the primary's.
            shot = gdwine.wait_until(
                lambda: (lambda s: s if gdwine.probe(s, [(second_x + second_w // 2, second_h // 2)])[0] == blue_rgb
                         else None)(session.screenshot(SHOTS / "second-monitor.png")),
                20, interval=0.3, what="the item on the second monitor")
            _, box = gdwine.colour_box(shot, session.monitors[1], blue_rgb)
            self.assertEqual(box, ((second_w - 400) // 2, (second_h - 300) // 2, 400, 300))
            self.assertNotEqual(gdwine.probe(shot, [(512, 384)])[0], blue_rgb, "the primary is left alone")
            # Close at that monitor's top right, the toolbar on the same monitor.
            close = preview.controls()[100]
            self.assertEqual(close.rect[2], second_x + second_w - 8)
            client = tools["client"].rect
            self.assertTrue(second_x <= client[0] and client[2] <= second_x + second_w, client)
            b.keys("Escape")
            preview.gone()
