"""The recent projects in the builder's File menu, driven by real keys: a project
opened with the Open dialog and another saved with Save As are listed, newest
first, kept over a restart and opened by their number (a changed project is
offered for saving first); a listed file that is gone offers to leave the list
and Yes takes it off; the open File menu at 96 and 144 DPI.

Another process's menus cannot be read under Wine: the list is read from the
registry, the open menu's size from its window (class "#32768") and what an
entry does from the builder's caption."""

import shutil
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from tests.harness import gdwine  # noqa: E402
from tests.harness.builder import (BUILDER_KEY, DESKTOP_KEY, IDCANCEL, IDNO, IDYES, NEW_PROJECT,  # noqa: E402
                                   SAVE_QUESTION, TITLE)
from tests.harness.probe import Probe  # noqa: E402
from tests.harness.scenario import BuilderScenario  # noqa: E402

SHOTS = gdwine.BUILD_ROOT / "e2e-shots" / "recent-projects"
MENU_CLASS = "#32768"


class RecentProjectsScenarios(BuilderScenario):
    scratch_prefix = "gd-recent-"
    shots = SHOTS

    def listed(self):
        """The stored list, newest first."""
        values = self.session.reg_values(BUILDER_KEY)
        return [values[f"RecentProject{i}"] for i in range(1, 9) if f"RecentProject{i}" in values]

    def wait_listed(self, paths):
        expected = [self.win(p) for p in paths]
        gdwine.wait_until(lambda: self.listed() == expected, 20, interval=0.3, what=f"the list {expected}")

    def open_file_menu(self, b, shot=None):
        """Opens the File menu with Alt+F; returns its window's size (width, height) once it shows."""
        menu = Probe(self.session, "", MENU_CLASS)
        b.keys("alt+f")
        controls = menu.wait_for(lambda c: c["window"].rect[3] > c["window"].rect[1], "the File menu", timeout=15)
        if shot:
            self.session.screenshot(SHOTS / shot)
        left, top, right, bottom = controls["window"].rect
        return right - left, bottom - top

    def close_file_menu(self, b):
        b.keys("Escape")
        Probe(self.session, "", MENU_CLASS).gone()
        b.keys("Escape")  # the menu bar, still active after its menu closed

    def choose(self, b, number):
        """Chooses the entry `number` of the File menu by its access key."""
        self.open_file_menu(b)
        b.keys(str(number))
        Probe(self.session, "", MENU_CLASS).gone()

    def project(self, name):
        path = self.work / name
        shutil.copyfile(NEW_PROJECT, path)
        return path

    def change_title(self, b, title):
        b.click_step(3)
        b.wait_step(3)
        self.replace_text(b, "IDC_INFO_TITLE", title)
        b.click_step(0)
        b.wait_step(0)

    def test_an_opened_and_a_saved_project_are_listed_and_open_by_their_number(self):
        harbour = self.project("Harbour.gdk")
        pier = self.work / "Pier & Lights.gdk"
        pier.unlink(missing_ok=True)
        b = self.start()
        b.extra_captions = (TITLE + " - Harbour.gdk", TITLE + " - Pier & Lights.gdk")
        empty = self.open_file_menu(b, "menu-empty-96.png")
        self.close_file_menu(b)
        self.assertEqual(self.listed(), [])

        # Opened through the Open dialog ...
        b.keys("ctrl+o")
        self.type_into_dialog(b, "Open", self.win(harbour))
        b.main(TITLE + " - Harbour.gdk").wait()
        self.wait_listed([harbour])
        one = self.open_file_menu(b, "menu-one-96.png")
        self.close_file_menu(b)
        # ... and a new project saved under another name with Save As (Alt+F, A).
        b.keys("ctrl+n")
        b.main(TITLE).wait()
        b.keys("alt+f", "a")
        self.type_into_dialog(b, "Save As", self.win(pier))
        b.main(TITLE + " - Pier & Lights.gdk").wait()
        self.assertTrue(pier.exists())
        self.wait_listed([pier, harbour])
        two = self.open_file_menu(b, "menu-two-96.png")
        # One line for the entries, then one row each; as wide as the longest path needs.
        row = two[1] - one[1]
        self.assertGreater(row, 10)
        self.assertGreater(one[1] - empty[1], row, "an entry and its line")
        self.assertGreater(two[0], empty[0])

        # 2 opens the project opened before; it heads the list now.
        b.keys("2")
        b.main(TITLE + " - Harbour.gdk").wait()
        self.wait_listed([harbour, pier])

        # Changed, the project is offered for saving first: Cancel keeps it, No opens the other.
        self.change_title(b, "Harbour Lights")
        self.choose(b, 2)
        box = b.message_box(SAVE_QUESTION)
        b.press(box, IDCANCEL)
        box.gone()
        b.main(TITLE + " - Harbour.gdk").wait()
        self.wait_text(b, "IDC_INFO_TITLE", "Harbour Lights")
        self.choose(b, 2)
        box = b.message_box(SAVE_QUESTION)
        b.press(box, IDNO)
        box.gone()
        b.main(TITLE + " - Pier & Lights.gdk").wait()
        self.assertEqual(harbour.read_bytes(), NEW_PROJECT.read_bytes())
        self.wait_listed([pier, harbour])
        b.keys("alt+F4")
        self.assertEqual(self.session.wait_exit(b.proc, 20), 0)

        # The next start lists them as they were left, and 2 opens Harbour again.
        again = self.start()
        self.assertEqual(self.open_file_menu(again, "menu-after-restart-96.png"), two)
        again.keys("2")
        again.main(TITLE + " - Harbour.gdk").wait()
        self.wait_listed([harbour, pier])

    def test_a_listed_file_that_is_gone_offers_to_leave_the_list_and_yes_takes_it_off(self):
        harbour = self.project("Harbour.gdk")
        gone = self.project("Gone.gdk")
        # Opened from the command line: listed as well.
        first = self.start(self.win(gone), caption=TITLE + " - Gone.gdk")
        self.wait_listed([gone])
        one = self.open_file_menu(first)
        self.close_file_menu(first)
        first.keys("alt+F4")
        self.assertEqual(self.session.wait_exit(first.proc, 20), 0)
        gone.unlink()

        caption = TITLE + " - Harbour.gdk"
        b = self.start(self.win(harbour), caption=caption)
        self.wait_listed([harbour, gone])
        two = self.open_file_menu(b)
        b.keys("2")
        question = f'The project "{self.win(gone)}" could not be found.'
        box = b.message_box(question)
        self.session.screenshot(SHOTS / "missing-question.png")
        # No keeps the entry, and the open project stays.
        b.press(box, IDNO)
        box.gone()
        b.main(caption).wait()
        self.assertEqual(self.listed(), [self.win(harbour), self.win(gone)])
        # Yes takes it off: the list and the menu have one entry less.
        self.choose(b, 2)
        box = b.message_box(question)
        b.press(box, IDYES)
        box.gone()
        self.wait_listed([harbour])
        b.main(caption).wait()
        self.assertEqual(self.open_file_menu(b, "menu-after-removal-96.png")[1], one[1])
        self.assertLess(one[1], two[1])
        self.close_file_menu(b)

    def test_the_file_menu_at_96_and_144_dpi(self):
        self.addCleanup(self.session.reg_add, DESKTOP_KEY, "LogPixels", "REG_DWORD", "96")
        folder = self.work / "Holidays" / "2026" / "Summer by the sea" / "Screensavers for the family"
        folder.mkdir(parents=True, exist_ok=True)
        projects = [self.project("Harbour.gdk"), folder / "Salt & Pepper.gdk", self.work / "Pier.gdk"]
        heights = {}
        for dpi in (96, 144):
            self.session.reg_add(DESKTOP_KEY, "LogPixels", "REG_DWORD", str(dpi))
            # The list as a builder left it (newest first), read at the start.
            self.session.reg_delete_key(BUILDER_KEY)
            for i, path in enumerate(projects, 1):
                self.session.reg_add(BUILDER_KEY, f"RecentProject{i}", "REG_SZ", self.win(path))
            b = self.start()
            listed = self.open_file_menu(b, f"menu-{dpi}.png")
            self.close_file_menu(b)
            self.session.reg_delete_key(BUILDER_KEY)
            b.close()
            b = self.start()
            empty = self.open_file_menu(b, f"menu-empty-{dpi}.png")
            self.close_file_menu(b)
            b.close()
            heights[dpi] = (empty[1], listed[1])
            self.assertGreater(heights[dpi][1], heights[dpi][0])
        for i in range(2):
            self.assertGreater(heights[144][i], heights[96][i] * 1.3, heights)


if __name__ == "__main__":
    unittest.main()
