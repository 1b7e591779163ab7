"""The builder's help file as shipped in dist/: every step's topic is in it, its
pages and links are whole, and Windows' help viewer opens it at a step's topic."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from tests.harness import gdwine  # noqa: E402
from tests.harness.chm_reader import ChmFile  # noqa: E402

HELP_FILE = gdwine.DIST / "glimdeck.chm"
HELP_SOURCE = Path(os.environ.get("GD_HELP_SOURCE", gdwine.CHECKOUT / "builder/ui/help"))
SHOTS = gdwine.BUILD_ROOT / "e2e-shots"
VIEWER_TITLE = "Glimmerdeck Help"

# The topic the builder opens for each step and window, and how its page must be titled.
TOPICS = {
    "media_index.htm": "Media",
    "music_index.htm": "Music",
    "bg_index.htm": "Background",
    "info_index.htm": "Information",
    "options_index.htm": "Options",
    "special_index.htm": "Special features",
    "out_index.htm": "Create",
    "media_properties.htm": "Item properties",
}
START_PAGE = "index.htm"


def page_title(html):
    match = re.search(r"<title>(.*?)</title>", html, re.I | re.S)
    return match.group(1).strip() if match else ""


def local_links(html):
    """Files a page or sitemap points to inside the help file (not web addresses or anchors)."""
    targets = re.findall(r'(?:href|src)="([^"#]+)', html, re.I)
    targets += re.findall(r'<param name="Local" value="([^"#]+)', html, re.I)
    return {t for t in targets if not re.match(r"[a-z]+:", t, re.I)}


class HelpFile(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.chm = ChmFile(HELP_FILE)
        cls.extracted = Path(tempfile.mkdtemp(prefix="gd-help-"))
        # libchm's extractor decompresses the pages; our reader only sees the directory.
        subprocess.run(["extract_chmLib", str(HELP_FILE), str(cls.extracted)], check=True,
                       stdout=subprocess.DEVNULL, timeout=60)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.extracted, ignore_errors=True)

    def read(self, name):
        return (self.extracted / name).read_text(encoding="utf-8")

    def test_every_topic_the_builder_opens_is_in_the_help_file(self):
        names = self.chm.names()
        for topic in [START_PAGE, *TOPICS]:
            with self.subTest(topic=topic):
                self.assertIn("/" + topic, names)

    def test_the_help_file_opens_at_its_start_page_with_contents_and_index(self):
        self.assertEqual(self.chm.system_text(2), START_PAGE)
        self.assertEqual(self.chm.system_text(3), VIEWER_TITLE)
        self.assertEqual(self.chm.system_text(0), "glimdeck.hhc")
        self.assertEqual(self.chm.system_text(1), "glimdeck.hhk")
        self.assertIn("/glimdeck.hhc", self.chm.names())
        self.assertIn("/glimdeck.hhk", self.chm.names())

    def test_each_topic_is_the_page_about_its_step(self):
        for topic, subject in TOPICS.items():
            with self.subTest(topic=topic):
                title = page_title(self.read(topic))
                self.assertTrue(title.startswith(subject), f"{topic} is titled {title!r}")

    def test_the_contents_list_every_topic(self):
        listed = local_links(self.read("glimdeck.hhc"))
        self.assertLessEqual({START_PAGE, *TOPICS}, listed)

    def test_no_page_links_to_a_file_the_help_file_lacks(self):
        pages = [START_PAGE, *TOPICS, "glimdeck.hhc", "glimdeck.hhk"]
        for page in pages:
            for target in local_links(self.read(page)):
                with self.subTest(page=page, target=target):
                    self.assertIn("/" + target, self.chm.names())

    def test_the_shipped_pages_are_the_current_ones(self):
        # The build recompiles the help when a page changes; a stale copy in dist/ fails here.
        for page in [START_PAGE, *TOPICS, "help.css", "glimdeck.hhc", "glimdeck.hhk"]:
            with self.subTest(page=page):
                self.assertEqual((self.extracted / page).read_bytes(), (HELP_SOURCE / page).read_bytes())


class HelpViewer(unittest.TestCase):
    def test_the_viewer_opens_the_help_file_at_a_step_topic(self):
        with gdwine.WineSession() as session:
            # The address the builder's help button hands the viewer: file, "::/" and the topic.
            address = session.windows_path(HELP_FILE) + "::/bg_index.htm"
            viewer = session.run("hh.exe", address)
            try:
                # The caption comes from the help file's own window definition, so the
                # viewer has read the file rather than only started.
                window = session.wait_window(f"^{VIEWER_TITLE}$", timeout=30)
                x, y, width, height = session.window_geometry(window)
                self.assertGreater(width, 600)
                self.assertGreater(height, 400)
                session.screenshot(SHOTS / "help_viewer_bg_index.png")
            finally:
                session.end(viewer)


if __name__ == "__main__":
    unittest.main()
