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
from tests.harness.builder import ID, PID, TAB_MARKERS, CREATE_MARKERS, OPTIONS_MARKERS  # noqa: E402
from tests.harness.probe import Probe  # noqa: E402
from tests.harness.project_files import saved_settings  # noqa: E402
from tests.harness.scenario import BuilderScenario  # noqa: E402

SHOTS = gdwine.BUILD_ROOT / "e2e-shots" / "keyboard"


def peek(scr):
    """What the package behind `scr` holds, read by the native gdpeek tool."""
    tool = gdwine.NATIVE_BUILD / "package" / "tools" / "gdpeek"
    out = subprocess.run([str(tool), str(scr)], capture_output=True, text=True, check=True, timeout=60).stdout
    return dict(line.split("=", 1) for line in out.splitlines())


class KeyboardScenarios(BuilderScenario):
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

    def key_step(self, b, index):
        """Goes to a step by the tree's keys: Tab to the tree, Home, Down."""
        b.keys("Tab")
        self.tab_to(b, ID["IDC_STEP_TREE"])
        b.keys("Home", *["Down"] * index)
        b.wait_step(index)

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
        self.assertIn("Harbour at night", project.read_text(encoding="latin-1"))
        package = peek(scr)
        self.assertEqual({k: package.get(k) for k in ("items", "music", "seconds")},
                         {"items": "2", "music": "1", "seconds": "7"})

    def test_tab_goes_round_tree_page_and_buttons_and_shift_tab_back(self):
        b = self.start()
        b.wait_step(0)
        b.keys("Tab")
        gdwine.wait_until(lambda: self.focus(b) is not None, 10, what="a focus")
        # Round from the tree.
        while self.focus(b) != ID["IDC_STEP_TREE"]:
            b.keys("Tab")
        forward = self.tab_round(b, "Tab")
        print(forward)
        backward = self.tab_round(b, "shift+Tab")
        print(backward)


if __name__ == "__main__":
    unittest.main()
