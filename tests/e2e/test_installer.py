"""setup.bin: a setup built by gdbuild.exe installs its screensaver through the
wizard (real clicks), silently (/S) or elsewhere (/D=), and /uninstall removes
everything it made. Setups that are damaged or would write outside their folder
are refused with a message and leave nothing behind.

Controls are found through tests/tools/dialog_probe.exe; shortcuts are read
through tests/tools/link_probe.exe (the shell's own link object)."""

import os
import shutil
import struct
import subprocess
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from tests.harness import gdproject, gdwine  # noqa: E402
from tests.harness.probe import PROBE, parse_probe_output  # noqa: E402
from tests.harness.project_files import embedded_screensaver  # noqa: E402,F401
from tests.harness.resource_ids import read_ids  # noqa: E402
from tests.harness.scenario import Scenario  # noqa: E402

SHOTS = gdwine.BUILD_ROOT / "e2e-shots"
LINK_PROBE = Path(os.environ.get("GD_LINK_PROBE", gdwine.BUILD_ROOT / "win64" / "tests" / "link_probe.exe"))
TITLE = "Harbour Lights"
AUTHOR = "Ana Author"
WEBSITE = "example.com"
SUBFOLDER = "Glimmer Savers"
ENTRY = "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Glimmerdeck " + TITLE
DESKTOP_KEY = "HKCU\\Control Panel\\Desktop"
DATA = "C:\\ProgramData\\Glimmerdeck Setups\\" + TITLE
UNINSTALLER = DATA + "\\uninstall.exe"


ID = read_ids("installer/win/installer_ids.h", IDCANCEL=2)


def with_record(setup_bytes, name=None, subfolder=None):
    """The setup with the record's file name or subfolder replaced."""
    data = bytearray(setup_bytes)
    record = len(data) - 930
    if name is not None:
        data[record + 4:record + 260] = name.encode("cp1252").ljust(256, b"\0")
    if subfolder is not None:
        raw = subfolder.encode("cp1252")
        data[record + 668:record + 919] = bytes([len(raw)]) + raw.ljust(250, b"\0")
    return bytes(data)


class Installer(Scenario):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.drive_c = Path(cls.session.env["WINEPREFIX"]) / "drive_c"
        win = cls.session.windows_path
        picture = gdwine.make_picture(cls.work / "harbour.jpg", "gradient:navy-yellow")
        common = dict(media=[win(picture)], SSTitle=TITLE, SSText=AUTHOR, SSWeb=WEBSITE, Seconds=2,
                      Readme="Read me first.\r\n" + "A line of the readme.\r\n" * 40 + "The last line.",
                      UseReadme=True, AddRemove=True, StartMenu=True, DesktopShortcuts=True,
                      InstallDir="<Program Files>\\", InstallSubDir=SUBFOLDER)
        # The builder takes its languages from the user's application data.
        _, appdata = cls.session.wine_command("cmd", "/c", "echo %APPDATA%")
        cls.languages = cls.drive_c.joinpath(*appdata.strip()[3:].split("\\"), "Orvanex", "Pictorell", "Languages")
        cls.languages.mkdir(parents=True, exist_ok=True)
        cls.german_file = cls.languages / "Deutsch.ini"
        cls.placed_german = not cls.german_file.exists()
        shutil.copy(gdwine.DIST / "languages" / "Deutsch.ini", cls.german_file)
        cls.setup = cls.build("Setup", common)
        cls.german = cls.build("Einrichtung", dict(common, SelectedLanguage="Deutsch"))
        cls.setup_bytes = cls.setup.read_bytes()

    @classmethod
    def build(cls, name, settings):
        project = gdproject.write_project(cls.work / f"{name}.gdk", Output=cls.session.windows_path(cls.work / name),
                                          **settings)
        code, _, errors = cls.session.gdbuild(project, setup=True, out=cls.session.windows_path(cls.work / name))
        if code != 0:
            raise AssertionError(f"gdbuild --setup ended with {code}: {errors}")
        return cls.work / f"{name}.exe"

    @classmethod
    def tearDownClass(cls):
        if cls.placed_german:
            cls.german_file.unlink()

    def setUp(self):
        self.saved_screensaver = self.session.reg_values(DESKTOP_KEY).get("SCRNSAVE.EXE")
        self.session.reg_add(DESKTOP_KEY, "SCRNSAVE.EXE", "REG_SZ", "C:\\windows\\system32\\other.scr")

    def tearDown(self):
        if self.unix(UNINSTALLER).exists():
            self.run_console(UNINSTALLER, "/uninstall", "/S")
        if self.saved_screensaver is None:
            self.session.wine_command("reg", "delete", DESKTOP_KEY, "/v", "SCRNSAVE.EXE", "/f")
        else:
            self.session.reg_add(DESKTOP_KEY, "SCRNSAVE.EXE", "REG_SZ", self.saved_screensaver)

    # --- helpers ------------------------------------------------------------
    def unix(self, windows_path):
        """Where a C: path of the prefix lies on this side."""
        self.assertTrue(windows_path.upper().startswith("C:\\"), windows_path)
        return self.drive_c.joinpath(*windows_path[3:].split("\\"))

    def run_console(self, program, *args, timeout=60):
        r = subprocess.run(["wine", str(program), *args], env=self.session.env, capture_output=True,
                           stdin=subprocess.DEVNULL, timeout=timeout)
        return r.returncode, r.stderr.decode("utf-8", "replace").replace("\r", "")

    def controls(self, caption):
        code, out = self.session.wine_command(PROBE, caption, timeout=30)
        return parse_probe_output(out, prefer_visible=True) if code == 0 else None

    def wait_controls(self, caption, condition=lambda c: True, what="the window", timeout=20):
        def ready():
            c = self.controls(caption)
            return c if c and condition(c) else None
        return gdwine.wait_until(ready, timeout, interval=0.3, what=what)

    def click(self, caption, name):
        c = self.wait_controls(caption, lambda c: c[ID[name]].visible and c[ID[name]].enabled,
                               what=f"{name} to be clickable")[ID[name]]
        self.session.move_mouse(*c.centre())
        self.session.click(1)

    def heading_is(self, text):
        return lambda c: c[ID["IDC_HEADING"]].text == text

    def link(self, path):
        code, out = self.session.wine_command(LINK_PROBE, path, timeout=30)
        self.assertEqual(code, 0, f"{path} cannot be read as a shortcut")
        target, arguments = (out.replace("\r", "").split("\n") + ["", ""])[:2]
        return target, arguments

    def installed_parts(self, folder):
        """Every place the installation writes, as Windows paths."""
        start_menu = "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\" + TITLE
        return {
            "screensaver": folder + "\\" + TITLE + ".scr",
            "settings link": start_menu + "\\" + TITLE + " Settings.lnk",
            "uninstall link": start_menu + "\\Uninstall " + TITLE + ".lnk",
            "desktop link": "C:\\users\\Public\\Desktop\\" + TITLE + ".lnk",
            "uninstaller": UNINSTALLER,
        }

    def assert_installed(self, folder):
        parts = self.installed_parts(folder)
        scr = self.unix(parts["screensaver"])
        self.assertTrue(scr.exists(), scr)
        self.assertEqual(scr.read_bytes(), embedded_screensaver(self.setup_bytes))
        self.assertFalse(list(scr.parent.glob("*.gdpart")), "a temporary file is left")
        for name, args in (("settings link", "/c"), ("desktop link", "/s"), ("uninstall link", "/uninstall")):
            self.assertTrue(self.unix(parts[name]).exists(), name)
            target, arguments = self.link(parts[name])
            expected = parts["uninstaller"] if name == "uninstall link" else parts["screensaver"]
            self.assertEqual((target.lower(), arguments), (expected.lower(), args), name)
            self.assertTrue(self.unix(target).exists(), f"{name} points at a missing file")
        entry = self.session.reg_values(ENTRY)
        self.assertEqual(entry.get("DisplayName"), TITLE)
        self.assertEqual(entry.get("Publisher"), AUTHOR)
        self.assertEqual(entry.get("URLInfoAbout"), WEBSITE)
        self.assertEqual(entry.get("DisplayIcon"), parts["screensaver"])
        self.assertEqual(entry.get("UninstallString"), f'"{UNINSTALLER}" /uninstall')
        stub = len(self.setup_bytes) - struct.unpack_from("<i", self.setup_bytes, len(self.setup_bytes) - 930)[0]
        kilobytes = -(-(len(embedded_screensaver(self.setup_bytes)) + stub) // 1024)
        self.assertEqual(entry.get("EstimatedSize"), kilobytes)
        return parts

    def assert_removed(self, parts):
        for name, path in parts.items():
            self.assertFalse(self.unix(path).exists(), f"{name} is left: {path}")
        self.assertFalse(self.unix(DATA).exists(), "the uninstaller's folder is left")
        self.assertEqual(self.session.reg_values(ENTRY), {}, "the installed-programs entry is left")

    # --- scenarios ----------------------------------------------------------
    def test_the_wizard_installs_with_clicks_and_uninstall_removes_everything(self):
        caption = TITLE + " Setup"
        proc = self.session.run(self.setup)
        self.addCleanup(self.session.end, proc)
        c = self.wait_controls(caption, self.heading_is("Welcome"), what="the welcome page")
        self.assertIn(TITLE, c[ID["IDC_WELCOME_TEXT"]].text)
        self.assertFalse(c[ID["IDC_BACK"]].enabled)
        self.session.screenshot(SHOTS / "installer-1-welcome.png")

        self.click(caption, "IDC_NEXT")
        c = self.wait_controls(caption, self.heading_is("Information"), what="the readme page")
        self.assertTrue(c[ID["IDC_README_TEXT"]].text.startswith("Read me first.\\nA line"), c[ID["IDC_README_TEXT"]].text[:80])
        self.assertTrue(c[ID["IDC_README_TEXT"]].style & 0x00200000, "the readme has no scroll bar")  # WS_VSCROLL
        self.assertFalse(c[ID["IDC_NEXT"]].enabled, "Next before the readme is accepted")
        self.click(caption, "IDC_README_ACCEPT")
        self.wait_controls(caption, lambda c: c[ID["IDC_NEXT"]].enabled, what="Next after accepting")
        self.session.screenshot(SHOTS / "installer-2-readme.png")

        self.click(caption, "IDC_NEXT")
        c = self.wait_controls(caption, self.heading_is("Destination folder"), what="the folder page")
        folder = "C:\\Program Files\\" + SUBFOLDER
        self.assertEqual(c[ID["IDC_FOLDER_EDIT"]].text, folder)
        self.assertEqual(c[ID["IDC_NEXT"]].text, "&Install")
        self.session.screenshot(SHOTS / "installer-3-folder.png")

        self.click(caption, "IDC_NEXT")
        c = self.wait_controls(caption, self.heading_is("Finished"), what="the finish page", timeout=60)
        self.assertEqual(c[ID["IDC_SET_SCREENSAVER"]].state, "1")
        self.assertEqual(c[ID["IDC_PREVIEW_NOW"]].state, "0")
        self.assertFalse(c[ID["IDCANCEL"]].enabled)
        self.click(caption, "IDC_PREVIEW_NOW")
        self.wait_controls(caption, lambda c: c[ID["IDC_PREVIEW_NOW"]].state == "1", what="Preview now ticked")
        self.session.screenshot(SHOTS / "installer-5-finish.png")
        parts = self.assert_installed(folder)

        self.click(caption, "IDC_NEXT")
        self.assertEqual(self.session.wait_exit(proc, timeout=20), 0)
        # "Preview now" runs the installed screensaver full screen.
        window = self.session.wait_window(f"^{TITLE}$", timeout=20)
        self.assertEqual(self.session.settled_geometry(window, (0, 0, 1024, 768)), (0, 0, 1024, 768))
        self.session.key("space")
        gdwine.wait_until(lambda: not self.session.find_windows(f"^{TITLE}$"), 15, what="the screensaver to end")

        screensaver = self.session.reg_values(DESKTOP_KEY)
        short = subprocess.run(["winepath", "-s", parts["screensaver"]], env=self.session.env, capture_output=True,
                               text=True, timeout=30).stdout.strip()
        self.assertEqual(screensaver.get("SCRNSAVE.EXE", "").lower(), short.lower())
        self.assertEqual(screensaver.get("ScreenSaveActive"), "1")

        uninstall = self.session.run(UNINSTALLER, "/uninstall")
        self.session.wait_window(f"^{TITLE} Uninstall$")
        self.session.key("Return")  # Yes
        gdwine.wait_until(lambda: not self.unix(parts["screensaver"]).exists(), 20, what="the screensaver removed")
        self.session.wait_window(f"^{TITLE} Uninstall$")
        self.session.key("Return")  # the closing message
        self.assertEqual(self.session.wait_exit(uninstall, timeout=20), 0)
        self.assert_removed(parts)
        self.assertNotIn("SCRNSAVE.EXE", self.session.reg_values(DESKTOP_KEY))

    def test_silent_install_writes_the_same_with_no_window_and_elsewhere_with_D(self):
        code, errors = self.run_console(self.setup, "/S")
        self.assertEqual((code, errors), (0, ""))
        self.assertEqual(self.session.find_windows(f"{TITLE}"), [])
        parts = self.assert_installed("C:\\Program Files\\" + SUBFOLDER)
        # Not made the user's screensaver by a silent install.
        self.assertEqual(self.session.reg_values(DESKTOP_KEY).get("SCRNSAVE.EXE"), "C:\\windows\\system32\\other.scr")
        self.assertEqual(self.run_console(UNINSTALLER, "/uninstall", "/S"), (0, ""))
        self.assert_removed(parts)
        self.assertEqual(self.session.reg_values(DESKTOP_KEY).get("SCRNSAVE.EXE"), "C:\\windows\\system32\\other.scr")

        elsewhere = "C:\\Saver Test\\Somewhere else"
        code, errors = self.run_console(self.setup, "/S", "/D=" + elsewhere)
        self.assertEqual((code, errors), (0, ""))
        parts = self.assert_installed(elsewhere)
        self.assertFalse(self.unix("C:\\Program Files\\" + SUBFOLDER).exists())
        self.assertEqual(self.run_console(UNINSTALLER, "/uninstall", "/S"), (0, ""))
        self.assert_removed(parts)
        self.assertFalse(self.unix("C:\\Saver Test").exists(), "the folders the setup made are left")

    def test_setups_that_write_elsewhere_or_are_damaged_are_refused_and_write_nothing(self):
        size = len(self.setup_bytes)
        stub = size - struct.unpack_from("<i", self.setup_bytes, size - 930)[0]
        cases = {
            "name leading up": (with_record(self.setup_bytes, name="..\\..\\x.scr"), "not a plain file name"),
            "name with a drive": (with_record(self.setup_bytes, name="C:\\Windows\\system32\\x.scr"), "drive"),
            "subfolder leading up": (with_record(self.setup_bytes, subfolder="A\\..\\..\\B"), "subfolder"),
            "bad magic": (self.setup_bytes[:-1] + b"X", "damaged"),
            "cut by one byte": (self.setup_bytes[:-1], "damaged"),
            "cut inside the texts": (self.setup_bytes[:-1000], "damaged"),
            "cut to half": (self.setup_bytes[:size // 2], "damaged"),
            "only the stub": (self.setup_bytes[:stub], "damaged"),
        }
        watched = [self.unix("C:\\Program Files\\" + SUBFOLDER), self.unix(DATA), self.unix("C:\\x.scr"),
                   self.unix("C:\\windows\\system32\\x.scr"), self.unix("C:\\Program Files\\B")]
        for what, (data, says) in cases.items():
            with self.subTest(what):
                bad = self.work / "Bad.exe"
                bad.write_bytes(data)
                code, errors = self.run_console(bad, "/S")
                self.assertNotEqual(code, 0)
                self.assertIn(says, errors)
                for path in watched:
                    self.assertFalse(path.exists(), f"{path} written")
                self.assertEqual(self.session.reg_values(ENTRY), {})

    def test_a_translated_setup_shows_its_texts_translated(self):
        caption = "Installation von " + TITLE
        proc = self.session.run(self.german)
        self.addCleanup(self.session.end, proc)
        try:
            c = self.wait_controls(caption, self.heading_is("Willkommen"), what="the German welcome page")
        except gdwine.WaitTimeout:
            names = [self.session.window_name(w) for w in self.session.find_windows(TITLE)]
            raise AssertionError(f"no German setup window; shown: {names}") from None
        self.assertEqual(c[ID["IDC_NEXT"]].text, "&Weiter >")
        self.assertEqual(c[ID["IDCANCEL"]].text, "Abbrechen")
        self.assertIn("wird auf diesem Computer installiert", c[ID["IDC_WELCOME_TEXT"]].text)
        self.session.screenshot(SHOTS / "installer-german-welcome.png")
        self.click(caption, "IDC_NEXT")
        c = self.wait_controls(caption, self.heading_is("Hinweise"), what="the German readme page")
        self.assertEqual(c[ID["IDC_README_ACCEPT"]].text, "Ich habe die Hinweise &gelesen und stimme zu")
        self.session.screenshot(SHOTS / "installer-german-readme.png")
        self.click(caption, "IDCANCEL")
        self.assertEqual(self.session.wait_exit(proc, timeout=20), 2)
        self.assertFalse(self.unix("C:\\Program Files\\" + SUBFOLDER).exists(), "cancel installed something")


if __name__ == "__main__":
    unittest.main()
