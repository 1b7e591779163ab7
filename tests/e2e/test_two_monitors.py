"""With two monitors the runtime covers the second one with its own borderless window."""

import sys
import time
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from tests.harness import gdwine  # noqa: E402

SHOTS = gdwine.BUILD_ROOT / "e2e-shots"
TITLE = "Twin Peaks"
SETTINGS_KEY = "HKCU\\Software\\Glimmerdeck\\" + TITLE
BG_RGB = (0x99, 0x66, 0x33)


class TwoMonitors(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = gdwine.scratch_dir()
        # No items: both monitors show the background.
        cls.scr = gdwine.gdpack(cls.work / "Twin.scr", TITLE, items=[], bgcolor=0x336699)

    @classmethod
    def tearDownClass(cls):
        gdwine.remove_tree(cls.work)

    def screens_after_start(self, session, shot_name):
        proc = session.run(self.scr, "/s")
        session.wait_window(f"^{TITLE}$", timeout=30)
        # The main window's first frame: by then the second monitor is covered too.
        shot = gdwine.wait_until(
            lambda: (lambda s: s if gdwine.probe(s, [(512, 384)])[0] == BG_RGB else None)(
                session.screenshot(SHOTS / shot_name)),
            timeout=20, interval=0.05, what="the first frame")
        first, second, corner = gdwine.probe(shot, [(512, 384), (1024 + 400, 300), (1823, 599)])
        session.key("space")
        self.assertEqual(session.wait_exit(proc, timeout=15), 0)
        return first, second, corner

    def test_items_alternate_between_monitors_after_the_first_shows_on_both(self):
        w = self.work
        items = [gdwine.make_picture(w / f"{c}.png", f"xc:{c}", "320x240") for c in ("red", "lime", "blue")]
        scr = gdwine.gdpack(w / "Alternate.scr", "Alternate", items=items, seconds=2)
        colours = {(255, 0, 0): "red", (0, 255, 0): "green", (0, 0, 255): "blue"}
        with gdwine.TwoMonitorSession() as session:
            proc = session.run(scr, "/s")
            session.wait_window("^Alternate$", timeout=30)
            states = []
            deadline = time.monotonic() + 9
            while time.monotonic() < deadline:
                shot = session.screenshot(SHOTS / "alternate.png")
                state = tuple(colours.get(p) for p in gdwine.probe(shot, [(512, 384), (1424, 300)]))
                if None not in state and (not states or states[-1] != state):
                    states.append(state)
            session.key("space")
            self.assertEqual(session.wait_exit(proc, timeout=15), 0)
        self.assertEqual(states[:4], [("red", "red"), ("green", "red"), ("green", "blue"), ("red", "blue")])

    def test_second_monitor_is_covered_with_or_without_items_per_user(self):
        with gdwine.TwoMonitorSession() as session:
            session.reg_delete_key(SETTINGS_KEY)
            first, second, corner = self.screens_after_start(session, "two_monitors.png")
            self.assertEqual(first, BG_RGB)
            self.assertEqual(second, BG_RGB, "the second monitor is covered")
            self.assertEqual(corner, BG_RGB, "exactly to the second monitor's corner")

            # Without items on the second monitor it still shows the background, not the desktop.
            session.reg_add(SETTINGS_KEY, "DisableTwoMonitors", "REG_DWORD", "1")
            try:
                first, second, corner = self.screens_after_start(session, "two_monitors_disabled.png")
            finally:
                session.reg_delete_key(SETTINGS_KEY)
            self.assertEqual(first, BG_RGB)
            self.assertEqual(second, BG_RGB, "DisableTwoMonitors covers the second monitor with the background")
            self.assertEqual(corner, BG_RGB)


if __name__ == "__main__":
    unittest.main()
