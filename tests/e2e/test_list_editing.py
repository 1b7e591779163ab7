"""Editing the Media list as people do and taking it back: Remove All then Ctrl+Z and Ctrl+Y,
several rows selected with Shift and Ctrl and removed with Delete, a drag undone in one step,
typing the start of a file name, and the rows as a screen reader reads them.

The project files compared are written by the builder itself; rows are read through
tests/tools/dialog_probe.exe and tests/tools/accessible_probe.exe."""

import html
import os
import re
import subprocess
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from tests.harness import gdproject, gdwine  # noqa: E402
from tests.harness.builder import ID, TITLE  # noqa: E402
from tests.harness.scenario import BuilderScenario  # noqa: E402

ACCESSIBLE_PROBE = Path(os.environ.get("GD_ACCESSIBLE_PROBE",
                                       gdwine.BUILD_ROOT / "win64" / "tests" / "accessible_probe.exe"))
LABELS = ["Harbour at dawn", "Old mill", "", "Sea & sky", "Market day"]
NAMES = ["anchor.bmp", "bridge.bmp", "cliff.bmp", "dune.bmp", "estuary.bmp"]


def media_names(project_text):
    """The file names of a saved project's media items, in order."""
    paths = re.findall(rb"<FilePath>(.*?)</FilePath>", project_text)
    return [html.unescape(p.decode("cp1252")).rsplit("\\", 1)[-1] for p in paths]


class ListEditingScenarios(BuilderScenario):
    scratch_prefix = "gd-list-editing-"
    shots = gdwine.BUILD_ROOT / "e2e-shots" / "list-editing"

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        pics = cls.work / "pics"
        colours = ["#a03020", "#20a030", "#3020a0", "#a0a020", "#20a0a0"]
        cls.pictures = [gdwine.make_picture(pics / n, f"xc:{c}", "160x120") for n, c in zip(NAMES, colours)]

    def open_project(self, name):
        media = [(self.win(p), {"LabelText": label} if label else {}) for p, label in zip(self.pictures, LABELS)]
        project = gdproject.write_project(self.work / name, media=media)
        caption = f"{TITLE} - {name}"
        b = self.start(self.win(project), caption=caption)
        self.wait_list(b, (0, len(media)))
        return b, project, caption

    def save(self, b, project):
        """Ctrl+S, then the file's bytes once the builder has written it anew."""
        # The file's time set far back, so its writing shows whatever the clock's grain.
        os.utime(project, ns=(0, 0))
        b.keys("ctrl+s")
        gdwine.wait_until(lambda: project.stat().st_mtime_ns != 0, 20, interval=0.2, what=f"{project.name} written")
        return project.read_bytes()

    def focus_list(self, b):
        self.click_row(b, 0)
        gdwine.wait_until(lambda: self.selected_rows(b) == [0], 10, interval=0.2, what="row 0 alone selected")

    def test_remove_all_then_ctrl_z_brings_every_row_back_and_saves_the_same_bytes(self):
        b, project, _ = self.open_project("Five.gdk")
        original = self.save(b, project)
        self.focus_list(b)
        b.press(b.main(b.extra_captions[0]), ID["IDC_MEDIA_REMOVE_ALL"])
        self.wait_list(b, (-1, 0))
        b.keys("ctrl+z")
        self.wait_list(b, (0, 5))
        self.session.screenshot(self.shots / "after-undo.png")
        self.assertEqual(self.save(b, project), original, "the undone Remove All saves the original project")
        self.assertEqual(media_names(original), NAMES)
        b.keys("ctrl+y")
        self.wait_list(b, (-1, 0))
        self.assertEqual(media_names(self.save(b, project)), [])

    def test_shift_and_ctrl_clicks_select_rows_and_delete_removes_them_in_one_undoable_step(self):
        b, project, _ = self.open_project("Select.gdk")
        self.focus_list(b)
        self.session.xdotool("keydown", "shift")
        self.click_row(b, 1)
        self.session.xdotool("keyup", "shift")
        self.session.xdotool("keydown", "ctrl")
        self.click_row(b, 3)
        self.session.xdotool("keyup", "ctrl")
        gdwine.wait_until(lambda: self.selected_rows(b) == [0, 1, 3], 10, interval=0.2, what="rows 0, 1 and 3")
        self.session.screenshot(self.shots / "three-selected.png")
        b.keys("Delete")
        self.wait_list(b, (0, 2))
        self.assertEqual(media_names(self.save(b, project)), ["cliff.bmp", "estuary.bmp"])
        b.keys("ctrl+z")
        gdwine.wait_until(lambda: self.list_state(b)[1] == 5, 10, interval=0.2, what="five rows back")
        self.assertEqual(self.selected_rows(b), [0, 1, 3], "the undone rows come back selected")

    def test_a_drag_is_one_step_and_typing_goes_to_a_file_name(self):
        b, project, _ = self.open_project("Drag.gdk")
        original = self.save(b, project)
        self.focus_list(b)
        # Row 0 dragged past three rows: one change however many rows it passed.
        x, y = self.row_point(b, 0)
        self.session.move_mouse(x, y)
        self.session.xdotool("mousedown", "1")
        for row in (1, 2, 3):
            self.session.move_mouse(*self.row_point(b, row))
            gdwine.wait_until(lambda: self.list_state(b)[0] == row, 10, interval=0.2, what=f"dragged to row {row}")
        self.session.xdotool("mouseup", "1")
        self.assertEqual(media_names(self.save(b, project)),
                         ["bridge.bmp", "cliff.bmp", "dune.bmp", "anchor.bmp", "estuary.bmp"])
        b.keys("ctrl+z")
        gdwine.wait_until(lambda: self.list_state(b) == (0, 5), 10, interval=0.2, what="the row back at the top")
        self.assertEqual(self.save(b, project), original)
        # "d" goes to dune.bmp; after Home (another key starts a new search) "ES" to estuary.bmp,
        # letters ignoring case.
        b.keys("d")
        gdwine.wait_until(lambda: self.list_state(b)[0] == 3, 10, interval=0.2, what="dune.bmp found")
        b.keys("Home")
        gdwine.wait_until(lambda: self.list_state(b)[0] == 0, 10, interval=0.2, what="Home at the first row")
        self.session.xdotool("type", "--delay", "40", "ES")
        gdwine.wait_until(lambda: self.list_state(b)[0] == 4, 10, interval=0.2, what="estuary.bmp found")

    def test_a_drag_held_below_the_list_scrolls_it_and_the_row_follows_to_the_end(self):
        rows = [(self.win(self.pictures[i % 5]), {}) for i in range(14)]
        project = gdproject.write_project(self.work / "Long.gdk", media=rows)
        b = self.start(self.win(project), caption=f"{TITLE} - Long.gdk")
        self.wait_list(b, (0, 14))
        self.focus_list(b)
        left, _, _, bottom = self.control(b, "IDC_MEDIA_LIST").rect
        self.session.move_mouse(*self.row_point(b, 0))
        self.session.xdotool("mousedown", "1")
        self.session.move_mouse(*self.row_point(b, 1))
        gdwine.wait_until(lambda: self.list_state(b)[0] == 1, 10, interval=0.2, what="the drag under way")
        # Held still below the bottom edge: the list scrolls until the row is last.
        self.session.move_mouse(left + 120, bottom + 20)
        gdwine.wait_until(lambda: self.list_state(b)[0] == 13, 30, interval=0.2, what="the row dragged to the end")
        self.session.xdotool("mouseup", "1")
        self.session.screenshot(self.shots / "dragged-to-the-end.png")
        b.keys("ctrl+z")
        gdwine.wait_until(lambda: self.list_state(b)[0] == 0, 10, interval=0.2, what="the drag undone")

    def test_a_screen_reader_reads_each_row_name_folder_and_label(self):
        b, _, caption = self.open_project("Read.gdk")
        def rows():
            r = subprocess.run(["wine", str(ACCESSIBLE_PROBE), caption, str(ID["IDC_MEDIA_LIST"])], env=self.session.env,
                               capture_output=True, timeout=30, stdin=subprocess.DEVNULL)
            lines = r.stdout.decode("utf-8").splitlines()
            return lines if r.returncode == 0 and lines and lines[0] == "5" else None
        lines = gdwine.wait_until(rows, 30, interval=0.5, what="the list's accessible rows")
        folder = self.win(self.pictures[0].parent)
        for line, name, label in zip(lines[1:], NAMES, LABELS):
            self.assertEqual(line, f"{name}, {folder}" + (f", {label}" if label else ""))


if __name__ == "__main__":
    unittest.main()
