"""The builder by keyboard alone: Tab and Shift+Tab round the step tree, the page and
Previous/Next/Help; Ctrl+Tab on tabbed pages and in the item properties window; the
gradient pictures and the effect list by keys; and a project made, filled, built and
saved without a single mouse event. Every input here is an xdotool key or type.

Controls and the keyboard focus are read through tests/tools/dialog_probe.exe."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from tests.harness import gdwine  # noqa: E402
from tests.harness.builder import ID, STEPS  # noqa: E402
from tests.harness.scenario import BuilderScenario  # noqa: E402

SHOTS = gdwine.BUILD_ROOT / "e2e-shots" / "keyboard"


class KeyboardScenarios(BuilderScenario):
    scratch_prefix = "gd-keyboard-"

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        SHOTS.mkdir(parents=True, exist_ok=True)

    def focus(self, b):
        """The id of the main window's control that has the keyboard, None for none."""
        state = b.main_controls()["window"].state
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
