"""The base of the scenario classes: a Wine session and a scratch folder for the class, the
registry keys a scenario resets before each test, and the helpers many scenarios share.

    class Harbour(BuilderScenario):
        scratch_prefix = "gd-harbour-"

        @classmethod
        def setUpClass(cls):
            super().setUpClass()
            cls.picture = gdwine.make_picture(cls.work / "a.jpg", "xc:red")

A scenario writes into its scratch folder (`work`) and its Wine prefix only."""

import os
import subprocess
import unittest
from pathlib import Path

from tests.harness import gdwine
from tests.harness.builder import (BUILDER_KEY, CREATE_MARKERS, DESKTOP_KEY, ID, OPTIONS_MARKERS, TITLE, Builder)
from tests.harness.probe import Probe

DROP = Path(os.environ.get("GD_DROP_FILES", gdwine.BUILD_ROOT / "win64" / "tests" / "drop_files.exe"))
ROW = 57  # media rows at 96 DPI


class Scenario(unittest.TestCase):
    """One session for the class (`session_class`, started with `session_options`), a scratch folder
    `work`, the display's DPI set to `dpi` (None leaves it) and `reset_keys` deleted before each test."""

    session_class = gdwine.WineSession
    session_options = {}
    scratch_prefix = "gd-e2e-"
    dpi = None
    reset_keys = ()
    shots = gdwine.BUILD_ROOT / "e2e-shots"

    @classmethod
    def setUpClass(cls):
        # Class cleanups run even when a subclass's set-up fails half-way.
        cls.session = cls.session_class(**cls.session_options).__enter__()
        cls.addClassCleanup(cls.session.__exit__, None, None, None)
        cls.work = gdwine.scratch_dir(cls.scratch_prefix)
        cls.addClassCleanup(gdwine.remove_tree, cls.work)
        if cls.dpi:
            cls.session.reg_add(DESKTOP_KEY, "LogPixels", "REG_DWORD", str(cls.dpi))

    @classmethod
    def tearDownClass(cls):
        pass  # the class cleanups end the session and remove the scratch folder

    def setUp(self):
        for key in self.reset_keys:
            self.session.reg_delete_key(key)

    def win(self, path):
        return self.session.windows_path(path)


class BuilderScenario(Scenario):
    """Drives the pages of a running builder at 96 DPI, its stored settings reset before each test."""

    dpi = 96
    reset_keys = (BUILDER_KEY,)
    shots = gdwine.BUILD_ROOT / "e2e-shots" / "media-pages"

    def start(self, *args, caption=TITLE):
        b = Builder(self.session, *args, cwd=self.work)
        self.addCleanup(b.close)
        b.extra_captions = (caption,) if caption != TITLE else ()
        b.wait_main(caption)
        return b

    def control(self, b, name):
        return b.main_controls()[ID[name]]

    def list_state(self, b, name="IDC_MEDIA_LIST"):
        selected, count = self.control(b, name).state.split("/")
        return int(selected), int(count)

    def wait_list(self, b, state, name="IDC_MEDIA_LIST"):
        gdwine.wait_until(lambda: self.list_state(b, name) == state, 20, interval=0.2, what=f"{name} at {state}")

    def row_point(self, b, index, x=120):
        left, top, _, _ = self.control(b, "IDC_MEDIA_LIST").rect
        return left + x, top + 1 + ROW * index + ROW // 2

    def click_row(self, b, index):
        self.session.move_mouse(*self.row_point(b, index))
        self.session.click(1)

    def drop(self, *paths):
        code, _ = self.session.wine_command(DROP, "GlimmerdeckBuilder", "200", "200", *map(self.win, paths))
        self.assertEqual(code, 0)

    def type_into_dialog(self, b, caption, text, folder=None):
        """Types a file name (or several, quoted) into the system's file dialog and
        accepts it; with a folder, goes there first as a user does."""
        dialog = Probe(self.session, caption, "#32770")
        dialog.wait()
        # The keys reach the dialog in order: Return follows the whole name.
        if folder:
            self.session.xdotool("type", "--delay", "10", self.win(folder) + "\\")
            b.keys("Return")
        self.session.xdotool("type", "--delay", "10", text)
        b.keys("Return")
        try:
            dialog.gone()
        except gdwine.WaitTimeout:
            self.session.screenshot(self.shots / f"{self.id().rsplit('.', 1)[-1]}-dialog.png")
            raise

    def save(self, b, project):
        before = project.stat().st_mtime_ns
        b.keys("ctrl+s")
        gdwine.wait_until(lambda: project.stat().st_mtime_ns != before, 20, interval=0.2, what="project saved")

    def press(self, b, name):
        """Clicks a control of the main window once it shows and takes clicks (a click on one that a
        page or tab has not shown yet is lost)."""
        control = gdwine.wait_until(lambda: (lambda c: c if c.visible and c.enabled else None)(self.control(b, name)),
                                    10, interval=0.1, what=f"{name} shown and enabled")
        self.session.move_mouse(*control.centre())
        self.session.click(1)

    def enabled(self, b, names):
        c = b.main_controls()
        return [c[ID[n]].enabled for n in names]

    # --- tabs, boxes and buttons of the pages ----------------------------------
    def go_to_tab(self, b, tabs, index, marker):
        """Chooses a tab with the keyboard after a click on the tab row, as a user may."""
        strip = self.control(b, tabs).rect
        self.session.move_mouse(strip[0] + 12, strip[1] + 8)
        self.session.click(1)
        b.keys(*(["Left"] * 8 + ["Right"] * index))
        gdwine.wait_until(lambda: self.control(b, marker).visible, 10, interval=0.2, what=f"tab {index} shown")

    def options_tab(self, b, index):
        self.go_to_tab(b, "IDC_OPTIONS_TABS", index, OPTIONS_MARKERS[index])

    def create_tab(self, b, index):
        self.go_to_tab(b, "IDC_CREATE_TABS", index, CREATE_MARKERS[index])

    def wait_state(self, b, name, state):
        gdwine.wait_until(lambda: self.control(b, name).state == state, 10, interval=0.2,
                          what=f"{name} at {state!r}")

    def wait_text(self, b, name, text):
        gdwine.wait_until(lambda: self.control(b, name).text == text, 10, interval=0.2, what=f"{name} = {text!r}")

    def replace_text(self, b, name, text):
        """Clicks into a box, clears it and types `text`."""
        self.press(b, name)
        b.keys("End", *["BackSpace"] * max(3, len(self.control(b, name).text)))
        self.session.xdotool("type", "--delay", "10", text)
        self.wait_text(b, name, text)


def sink_inputs(env):
    """Streams playing into the session's null audio sink."""
    out = subprocess.run(["pactl", "list", "short", "sink-inputs"], env=env, capture_output=True, text=True,
                         timeout=30).stdout
    return [line for line in out.splitlines() if line.strip()]
