"""The builder by keyboard alone: Tab and Shift+Tab round the step tree, the page and
Previous/Next/Help; Ctrl+Tab on tabbed pages and in the item properties window; the
gradient pictures and the effect list by keys; and a project made, filled, built and
saved without a single mouse event. Every input here is an xdotool key or type.

Controls and the keyboard focus are read through tests/tools/dialog_probe.exe."""

import subprocess
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from tests.harness import gdwine  # noqa: E402
from tests.harness.builder import NO_IMAGES, SAVE_QUESTION, TITLE, Builder, gradient_picture, scaled, ID, PID, TAB_MARKERS, CREATE_MARKERS, OPTIONS_MARKERS  # noqa: E402
from tests.harness.probe import Probe  # noqa: E402
from tests.harness.project_files import item_fields, saved_settings  # noqa: E402
from tests.harness.scenario import BuilderScenario  # noqa: E402

SHOTS = gdwine.BUILD_ROOT / "e2e-shots" / "keyboard"
DURATION = 5  # the preview toolbar's Duration box


def peek(scr):
    """What the package behind `scr` holds, read by the native gdpeek tool."""
    tool = gdwine.NATIVE_BUILD / "package" / "tools" / "gdpeek"
    out = subprocess.run([str(tool), str(scr)], capture_output=True, text=True, check=True, timeout=60).stdout
    return dict(line.split("=", 1) for line in out.splitlines())


class KeyboardBase(BuilderScenario):
    """Where the keyboard is, and keys that take it somewhere."""

    scratch_prefix = "gd-keyboard-"

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        SHOTS.mkdir(parents=True, exist_ok=True)

    def focus(self, b):
        """The id of the control of the main window (or of a window a Probe sees) that has the
        keyboard, None for none."""
        controls = b.controls() if isinstance(b, Probe) else b.main_controls()
        state = controls["window"].state if controls else "-"
        return None if state == "-" else int(state)

    def wait_focus(self, b, control_id):
        gdwine.wait_until(lambda: self.focus(b) == control_id, 10, interval=0.1, what=f"focus on {control_id}")

    def tab_round(self, b, key, limit=40):
        """The focus after each `key` until it comes back to where it started."""
        start = self.focus(b)
        seen = []
        for _ in range(limit):
            before = self.focus(b)
            b.keys(key)
            gdwine.wait_until(lambda: self.focus(b) != before, 10, interval=0.1, what=f"{key} moving the focus")
            seen.append(self.focus(b))
            if seen[-1] == start:
                return seen
        self.fail(f"{key} never came back to {start}: {seen}")

    def tab_to(self, b, control_id, key="Tab", limit=40):
        """Presses `key` until `control_id` has the keyboard (of the main window or of a Probe's)."""
        for _ in range(limit):
            if self.focus(b) == control_id:
                return
            before = self.focus(b)
            self.session.xdotool("key", key)
            gdwine.wait_until(lambda: self.focus(b) != before, 10, interval=0.1, what=f"{key} moving the focus")
        self.fail(f"{key} never reached {control_id}")

    def preview_crop(self, b):
        left, top, right, bottom = self.control(b, "IDC_OPT_EFFECT_PREVIEW").rect
        shot = self.session.screenshot(SHOTS / "effect-preview.png")
        return gdwine.pixels(shot, crop=(left + 2, top + 2, right - left - 4, bottom - top - 4))

    def preview_rest(self, b):
        """The effect preview once three looks in a row are alike (one effect may wait for the
        preview's next tick, 200 ms, after another ends)."""
        looks = [None]

        def resting():
            looks.append(self.preview_crop(b))
            return len(looks) >= 4 and looks[-1] == looks[-2] == looks[-3]

        gdwine.wait_until(resting, 30, interval=0.1, what="the effect preview at rest")
        return looks[-1]

    def key_step(self, b, index):
        """Goes to a step by the tree's keys: Tab to the tree, Home, Down."""
        b.keys("Tab")
        self.tab_to(b, ID["IDC_STEP_TREE"])
        b.keys("Home", *["Down"] * index)
        b.wait_step(index)

    def check_focus_marks(self, dpi):
        """The marks of the focus on Next and on the chosen gradient picture, seen on screen."""
        b = self.start()
        self.key_step(b, 2)
        self.session.screenshot(SHOTS / f"focus-tree-{dpi}.png")
        b.keys("F10", "Tab")
        gdwine.wait_until(lambda: self.control(b, "IDC_TOOLBAR").state != "-", 10, what="a toolbar button lit")
        self.session.screenshot(SHOTS / f"focus-toolbar-{dpi}.png")
        b.keys("Escape")
        self.wait_focus(b, ID["IDC_STEP_TREE"])
        self.tab_to(b, ID["IDC_NEXT"])
        self.session.screenshot(SHOTS / f"focus-next-{dpi}.png")
        self.tab_to(b, ID["IDC_BG_GRADIENTS"])
        b.keys("Right")
        row = self.control(b, "IDC_BG_GRADIENTS").rect
        area = (row[0], row[1], row[2] - row[0], row[3] - row[1])
        focused = SHOTS / f"focus-gradient-{dpi}.png"
        unfocused = SHOTS / f"unfocused-gradient-{dpi}.png"
        # The second picture chosen, its mark drawn.
        self.session.screenshot(focused)
        b.keys("Tab")
        gdwine.wait_until(lambda: self.focus(b) != ID["IDC_BG_GRADIENTS"], 10, what="the focus gone on")
        gdwine.wait_until(lambda: self.session.screenshot(unfocused) or
                          gdwine.pixels(unfocused, area) != gdwine.pixels(focused, area), 10,
                          what="the mark gone with the focus")
        # The mark is what differs: black and white dashes, on the second picture alone.
        before, after = gdwine.pixels(focused, area), gdwine.pixels(unfocused, area)
        changed = [(x, y, before[y][x]) for y in range(len(before)) for x in range(len(before[0]))
                   if before[y][x] != after[y][x]]
        self.assertEqual({c for _, _, c in changed}, {(0, 0, 0), (255, 255, 255)})
        xs = [x for x, _, _ in changed]
        ys = [y for _, y, _ in changed]
        width = row[2] - row[0]
        self.assertTrue(width // 8 - 2 < min(xs) and max(xs) < 2 * width // 8 + 2, f"mark at {min(xs)}..{max(xs)}")
        self.assertLess(abs((max(xs) - min(xs)) - (max(ys) - min(ys))), 2, "the mark is a square")
        # Its lines are one pixel wide at 96 DPI, two at 144.
        middle = (min(xs) + max(xs)) // 2
        column = sorted(y for x, y, _ in changed if x == middle)
        thickness = next((i for i, y in enumerate(column) if y != column[0] + i), len(column))
        self.assertEqual(thickness, scaled(1, dpi))
        return changed


class KeyboardScenarios(KeyboardBase):
    def test_a_project_made_filled_built_and_saved_by_keyboard_alone(self):
        w = self.work
        pictures = [gdwine.make_picture(w / f"{n}.jpg", f"xc:{c}", "320x240") for n, c in [("k1", "red"), ("k2", "blue")]]
        music = w / "tune.wav"
        subprocess.run(["sox", "-n", "-r", "22050", "-c", "1", str(music), "synth", "1", "sine", "440"],
                       check=True, timeout=60)
        scr = w / "Keys.scr"
        project = w / "Keys.gdk"
        b = self.start()
        b.wait_step(0)
        b.keys("ctrl+n")
        b.wait_step(0)

        # Media: Add, the two pictures typed into the system's dialog.
        b.keys("Tab")
        self.tab_to(b, ID["IDC_MEDIA_ADD"])
        b.keys("space")
        self.type_into_dialog(b, "Open", " ".join(f'"{p.name}"' for p in pictures), folder=w)
        self.wait_list(b, (1, 2))

        # A label for the second picture in the properties window, OK by Enter.
        self.tab_to(b, ID["IDC_MEDIA_PROPERTIES"])
        b.keys("space")
        props = Probe(self.session, "Properties", "#32770")
        props.wait_for(lambda c: c[PID["IDC_PROP_TEXT"]].visible, "the label tab")
        self.tab_to(props, PID["IDC_PROP_TEXT"])
        self.session.xdotool("type", "--delay", "10", "Harbour at night")
        props.wait_for(lambda c: c[PID["IDC_PROP_TEXT"]].text == "Harbour at night", "the label typed")
        self.tab_to(props, PID["IDOK"])
        b.keys("space")
        props.gone()

        # Music: Add, the WAV typed into the dialog.
        self.key_step(b, 1)
        self.tab_to(b, ID["IDC_MUSIC_ADD"])
        b.keys("space")
        self.type_into_dialog(b, "Open", self.win(music))
        self.wait_list(b, (0, 1), "IDC_MUSIC_LIST")

        # Options: 7 seconds typed into the first tab's box.
        self.key_step(b, 4)
        self.tab_to(b, ID["IDC_OPT_SECONDS"])
        self.session.xdotool("type", "--delay", "10", "7")
        self.wait_text(b, "IDC_OPT_SECONDS", "7")

        # Create: the output path on the second tab, nothing launched or installed; F9 builds.
        self.key_step(b, 6)
        self.tab_to(b, ID["IDC_CREATE_TABS"])
        b.keys("ctrl+Tab")
        gdwine.wait_until(lambda: self.control(b, CREATE_MARKERS[1]).visible, 10, what="the output tab")
        self.tab_to(b, ID["IDC_CREATE_OUTPUT"])
        self.session.xdotool("type", "--delay", "10", self.win(scr))
        self.wait_text(b, "IDC_CREATE_OUTPUT", self.win(scr))
        for box in ("IDC_CREATE_EXECUTE", "IDC_CREATE_INSTALL"):
            if self.control(b, box).state == "1":
                self.tab_to(b, ID[box])
                b.keys("space")
                self.wait_state(b, box, "0")
        self.session.screenshot(SHOTS / "keyboard-create.png")
        b.keys("F9")
        gdwine.wait_until(scr.is_file, 90, interval=0.5, what="the screensaver built")
        gdwine.wait_until(lambda: b.main_controls()["window"].enabled, 60, interval=0.2, what="the window enabled")

        # Saved with Ctrl+S and the name typed.
        b.keys("ctrl+s")
        self.type_into_dialog(b, "Save As", self.win(project))
        gdwine.wait_until(project.is_file, 20, what="project saved")
        saved = saved_settings(project)
        self.assertEqual(saved["Files"].split(), [self.win(p) for p in pictures])
        self.assertEqual(saved["Mdfile"].split(), [self.win(music)])
        self.assertEqual((saved["Seconds"], saved["Output"]), ("7", self.win(scr)))
        self.assertEqual([f["LabelText"] for f in item_fields(project, "LabelText")], ["", "Harbour at night"])
        package = peek(scr)
        self.assertEqual({k: package.get(k) for k in ("items", "music", "seconds")},
                         {"items": "2", "music": "1", "seconds": "7"})

    def test_tab_goes_round_tree_page_and_buttons_and_shift_tab_back(self):
        b = self.start()
        b.wait_step(0)
        b.keys("Tab")
        self.tab_to(b, ID["IDC_STEP_TREE"])
        # The empty list's page: the list, Add and Add Folder; Previous is off on the first step.
        forward = self.tab_round(b, "Tab")
        page = [ID[n] for n in ("IDC_MEDIA_LIST", "IDC_MEDIA_ADD", "IDC_MEDIA_ADD_FOLDER")]
        buttons = [ID["IDC_NEXT"], ID["IDC_HELP_BUTTON"], ID["IDC_STEP_TREE"]]
        self.assertEqual(forward, page + buttons)
        self.assertEqual(self.tab_round(b, "shift+Tab"), list(reversed(page + buttons[:2])) + [ID["IDC_STEP_TREE"]])
        # On the second step Previous is on and takes its turn; the tree's arrows change the step.
        b.keys("Down")
        b.wait_step(1)
        forward = self.tab_round(b, "Tab")
        self.assertEqual(forward[-4:], [ID["IDC_PREVIOUS"], ID["IDC_NEXT"], ID["IDC_HELP_BUTTON"], ID["IDC_STEP_TREE"]])
        self.assertIn(ID["IDC_MUSIC_ADD"], forward)
        # A button reached by Tab takes Space: Next goes on to the third step.
        self.tab_to(b, ID["IDC_NEXT"])
        b.keys("space")
        b.wait_step(2)

    def test_ctrl_tab_changes_the_tabs_of_a_page_and_of_the_properties_window(self):
        picture = gdwine.make_picture(self.work / "tabs.jpg", "xc:orange")
        b = self.start()
        self.drop(picture)
        self.wait_list(b, (0, 1))
        self.key_step(b, 4)
        self.tab_to(b, ID["IDC_OPTIONS_TABS"])
        shown = lambda markers, c: [i for i, m in enumerate(markers) if c[ID[m]].visible]  # noqa: E731
        for index in [1, 2, 3, 4, 5, 6, 0]:
            b.keys("ctrl+Tab")
            gdwine.wait_until(lambda i=index: shown(OPTIONS_MARKERS, b.main_controls()) == [i], 10,
                              what=f"options tab {index}")
        for index in [6, 5]:
            b.keys("ctrl+shift+Tab")
            gdwine.wait_until(lambda i=index: shown(OPTIONS_MARKERS, b.main_controls()) == [i], 10,
                              what=f"options tab {index} backwards")
        # From a control of a tab too, and Ctrl+PageUp as in property sheets.
        self.tab_to(b, ID["IDC_OPT_EXIT_MOUSE_MOVE"])
        b.keys("ctrl+Prior")
        gdwine.wait_until(lambda: shown(OPTIONS_MARKERS, b.main_controls()) == [4], 10, what="options tab 4")

        # The properties window, a modal dialog of its own: Ctrl+Tab round its tabs.
        self.key_step(b, 0)
        self.tab_to(b, ID["IDC_MEDIA_PROPERTIES"])
        b.keys("space")
        props = Probe(self.session, "Properties", "#32770")
        pshown = lambda c: [i for i, m in enumerate(TAB_MARKERS) if c[PID[m]].visible]  # noqa: E731
        props.wait_for(lambda c: pshown(c) == [0], "the label tab")
        for index in [1, 2, 3, 0]:
            b.keys("ctrl+Tab")
            props.wait_for(lambda c, i=index: pshown(c) == [i], f"properties tab {index}")
        b.keys("ctrl+shift+Tab")
        props.wait_for(lambda c: pshown(c) == [3], "properties tab 3 backwards")
        b.keys("Escape")
        props.gone()

    def test_gradient_pictures_by_arrows_and_the_effect_list_by_space(self):
        b = self.start()
        self.key_step(b, 2)
        self.tab_to(b, ID["IDC_BG_GRADIENTS"])
        # The arrows stay with the row (the focus does not move on) and move the choice.
        b.keys("Right", "Right", "End", "Left", "Home", "Right")
        self.assertEqual(self.focus(b), ID["IDC_BG_GRADIENTS"])
        self.tab_round(b, "Tab")  # the round comes back through the row
        self.tab_to(b, ID["IDC_BG_GRADIENTS"])
        b.keys("Right", "space")

        # The effect list: Select None by Space, then Space ticks the rows the arrows reach.
        self.key_step(b, 4)
        self.tab_to(b, ID["IDC_OPTIONS_TABS"])
        b.keys("ctrl+Tab", "ctrl+Tab")
        gdwine.wait_until(lambda: self.control(b, "IDC_OPT_EFFECTS").visible, 10, what="the effects tab")
        self.tab_to(b, ID["IDC_OPT_SELECT_NONE"])
        b.keys("space")
        self.wait_state(b, "IDC_OPT_EFFECTS", "none")
        self.tab_to(b, ID["IDC_OPT_EFFECTS"], key="shift+Tab")
        b.keys("Home", "space", "Down", "Down", "space", "Down", "space", "space")
        self.wait_state(b, "IDC_OPT_EFFECTS", "0,2")
        # An arrow plays the effect it reaches, as a click does: the preview goes to the other sample.
        before = self.preview_rest(b)
        b.keys("Up")
        gdwine.wait_until(lambda: self.preview_rest(b) != before, 30, interval=0, what="the effect played")

        project = self.work / "arrows.gdk"
        b.keys("ctrl+s")
        self.type_into_dialog(b, "Save As", self.win(project))
        gdwine.wait_until(project.is_file, 20, what="project saved")
        saved = saved_settings(project)
        self.assertEqual(saved["GradientNum"], "3")
        self.assertEqual(saved["Effect"], "0103")

    def test_the_preview_toolbars_duration_typed_and_applied_by_enter(self):
        picture = gdwine.make_picture(self.work / "duration.jpg", "xc:green")
        b = self.start()
        self.drop(picture)
        self.wait_list(b, (0, 1))
        b.keys("Tab")
        self.tab_to(b, ID["IDC_MEDIA_FULL_PREVIEW"])
        b.keys("space")
        preview = Probe(self.session, "Fullscreen Preview", "GlimmerdeckFullscreenPreview")
        toolbar = Probe(self.session, "Toolbar", "GlimmerdeckPreviewToolbar")
        preview.wait()
        toolbar.wait_for(lambda c: c[DURATION].enabled and c[DURATION].text == "5", "the project's 5 seconds")
        # Tab hands the keyboard to the box; typed digits wait for Enter, which gives it back.
        b.keys("Tab")
        toolbar.wait_for(lambda c: c["window"].state == str(DURATION), "the box with the keyboard")
        self.session.xdotool("type", "--delay", "10", "12")
        toolbar.wait_for(lambda c: c[DURATION].text == "12", "12 typed")
        self.session.screenshot(SHOTS / "duration-typed.png")
        b.keys("Return")
        toolbar.wait_for(lambda c: c["window"].state == "-", "the keyboard back with the preview")
        # Escape puts back what the box had.
        b.keys("Tab")
        toolbar.wait_for(lambda c: c["window"].state == str(DURATION), "the box with the keyboard again")
        self.session.xdotool("type", "--delay", "10", "99")
        toolbar.wait_for(lambda c: c[DURATION].text == "99", "99 typed")
        b.keys("Escape")
        toolbar.wait_for(lambda c: c[DURATION].text == "12" and c["window"].state == "-", "12 back")
        # Escape on the preview itself ends it.
        b.keys("Escape")
        preview.gone()
        project = self.work / "duration.gdk"
        b.keys("ctrl+s")
        self.type_into_dialog(b, "Save As", self.win(project))
        gdwine.wait_until(project.is_file, 20, what="project saved")
        self.assertEqual([f["ImageDuration"] for f in item_fields(project, "ImageDuration")], ["12"])

    def test_the_toolbar_from_the_menu_bar_and_the_usual_shortcuts(self):
        help_log = self.work / "help.log"
        b = Builder(self.session, cwd=self.work, env={"GD_HELP_REQUEST_LOG": self.win(help_log)})
        self.addCleanup(b.close)
        b.wait_main()
        b.keys("Tab")
        self.tab_to(b, ID["IDC_STEP_TREE"])
        buttons = [k for k in b.main_controls() if isinstance(k, str) and k.startswith("tb")]
        toolbar = lambda: self.control(b, "IDC_TOOLBAR").state  # noqa: E731  the lit button
        lit = lambda n: buttons[n][2:]  # noqa: E731
        # F10 puts the keyboard on the menu bar, Tab from there on the toolbar's first button.
        b.keys("F10", "Tab")
        self.wait_focus(b, ID["IDC_TOOLBAR"])
        gdwine.wait_until(lambda: toolbar() == lit(0), 10, what="New lit")
        self.session.screenshot(SHOTS / "toolbar-lit.png")
        for key, n in [("Right", 1), ("Right", 2), ("End", len(buttons) - 1), ("Left", len(buttons) - 2),
                       ("Home", 0)]:
            b.keys(key)
            gdwine.wait_until(lambda n=n: toolbar() == lit(n), 10, what=f"button {n} lit after {key}")
        # Escape gives the keyboard back to the tree; Alt and Tab reach the bar as F10 does.
        b.keys("Escape")
        self.wait_focus(b, ID["IDC_STEP_TREE"])
        gdwine.wait_until(lambda: toolbar() == "-", 10, what="no button lit")
        b.keys("alt", "Tab")
        self.wait_focus(b, ID["IDC_TOOLBAR"])
        # Enter presses the lit button: Open shows the system's dialog.
        b.keys("Right", "Return")
        dialog = Probe(self.session, "Open", "#32770")
        dialog.wait()
        b.keys("Escape")
        dialog.gone()

        # The shortcuts: Ctrl+O, the menus' Alt letters, F1.
        b.keys("ctrl+o")
        dialog.wait()
        b.keys("Escape")
        dialog.gone()
        b.keys("alt+m", "c")  # Make > Create Screensaver File, with no pictures yet
        box = b.message_box(NO_IMAGES)
        b.keys("n")  # not built after all
        box.gone()
        picture = gdwine.make_picture(self.work / "shortcut.jpg", "xc:purple")
        self.drop(picture)
        self.wait_list(b, (0, 1))
        b.keys("alt+f", "n")  # File > New Project, on a changed project
        b.message_box(SAVE_QUESTION)
        b.keys("n")
        self.wait_list(b, (-1, 0))
        gdwine.wait_until(lambda: b.main(TITLE).controls(), 10, what="the new project's caption")
        # F1 last: the help window it opens takes the keyboard.
        b.keys("F1")
        gdwine.wait_until(lambda: help_log.exists() and help_log.read_text().splitlines(), 15, what="help asked")

    def test_focus_marks_at_96_dpi(self):
        self.check_focus_marks(96)


class FocusMarksAt144Dpi(KeyboardBase):
    dpi = 144

    def test_focus_marks_at_144_dpi(self):
        self.check_focus_marks(144)


if __name__ == "__main__":
    unittest.main()
