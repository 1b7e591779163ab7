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
        picture = gdwine.make_picture(cls.work / "peak.jpg", "gradient:white-gray")
        cls.scr = gdwine.gdpack(cls.work / "Twin.scr", TITLE, items=[picture], bgcolor=0x336699)

    @classmethod
    def tearDownClass(cls):
        gdwine.remove_tree(cls.work)

    def screens_after_start(self, session, shot_name):
        proc = session.run(self.scr, "/s")
        session.wait_window(f"^{TITLE}$", timeout=30)
        time.sleep(1.0)
        rows = gdwine.pixels(session.screenshot(SHOTS / shot_name))
        session.key("space")
        self.assertEqual(session.wait_exit(proc, timeout=15), 0)
        first = rows[384][512]
        second = rows[300][1024 + 400]
        corner = rows[599][1823]
        return first, second, corner

    def test_second_monitor_gets_a_window_unless_disabled_per_user(self):
        with gdwine.TwoMonitorSession() as session:
            session.reg_delete_key(SETTINGS_KEY)
            first, second, corner = self.screens_after_start(session, "two_monitors.png")
            self.assertEqual(first, BG_RGB)
            self.assertEqual(second, BG_RGB, "the second monitor is covered")
            self.assertEqual(corner, BG_RGB, "exactly to the second monitor's corner")

            session.reg_add(SETTINGS_KEY, "DisableTwoMonitors", "REG_DWORD", "1")
            try:
                first, second, _ = self.screens_after_start(session, "two_monitors_disabled.png")
            finally:
                session.reg_delete_key(SETTINGS_KEY)
            self.assertEqual(first, BG_RGB)
            self.assertNotEqual(second, BG_RGB, "DisableTwoMonitors leaves the second monitor alone")


if __name__ == "__main__":
    unittest.main()
