"""The screensaver's own settings dialog, driven by real clicks and keys: what it
writes to the user's store, what a following run does with it, hidden pages, the
banner strip, the effect list and preview, translated texts, About and the
user's own playlist.

Controls are found through tests/tools/dialog_probe.exe, which reports their
screen rectangles, states and texts; every click and key is real X input."""

import re
import subprocess
import sys
import time
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from tests.harness import gdwine  # noqa: E402
from tests.harness.probe import PROBE, Control, overlaps, parse_probe_output  # noqa: E402,F401
from tests.harness.resource_ids import read_ids  # noqa: E402
from tests.harness.scenario import Scenario  # noqa: E402

SHOTS = gdwine.BUILD_ROOT / "e2e-shots"
TITLE = "Tide Pool"
KEY = "HKCU\\Software\\Glimmerdeck\\" + TITLE
AUTHOR = "Made by the harbour crew"
WEBSITE = "example.com"
TAB_WIDTH, TAB_HEIGHT = 76, 20
EXIT_NAMES = ("ExitMouseMove", "ExitMouseButton", "ExitKeyboard", "ExitESC")


ID = read_ids("saver/dialogs/dialog_ids.h", IDOK=1)
PAGE_OF = {name: (value - 1100) // 100 for name, value in ID.items()
           if name.startswith("IDC_") and 1100 <= value < 1600}


def stored(session, name):
    """A stored value: an int for REG_DWORD, the text for REG_SZ, None when absent."""
    return session.reg_values(KEY).get(name)


class Window:
    """A window of the running screensaver, seen through the probe."""

    def __init__(self, session, title):
        self.session, self.title = session, title

    def controls(self):
        code, out = self.session.wine_command(PROBE, self.title, timeout=30)
        return parse_probe_output(out) if code == 0 else None

    def wait(self, timeout=20):
        return gdwine.wait_until(self.controls, timeout, interval=0.3, what=f"window {self.title!r}")

    def __getitem__(self, name):
        controls = gdwine.wait_until(self.controls, 5, interval=0.3, what=f"window {self.title!r}")
        return controls[ID.get(name, name)]

    def click_at(self, x, y):
        self.session.move_mouse(x, y)
        self.session.click(1)
        time.sleep(0.25)

    def click(self, name, dx=None):
        c = self[name]
        self.assertion(c.visible and c.enabled, f"{name} is not clickable: {c}")
        x, y = c.centre()
        self.click_at(c.rect[0] + dx if dx is not None else x, y)

    def settled_state(self, name, expected, timeout=10):
        """The control's state once the program has caught up with the input sent to it:
        the expected state as soon as it shows, else the state seen when the time is up."""
        try:
            gdwine.wait_until(lambda: self[name].state == expected, timeout, interval=0.2,
                              what=f"{name} to become {expected!r}")
        except gdwine.WaitTimeout:
            pass
        return self[name].state

    def assertion(self, condition, message):
        if not condition:
            raise AssertionError(message)

    def keys(self, *names):
        self.session.xdotool("key", "--delay", "30", *names)
        time.sleep(0.2)


class ConfigDialog(Window):
    def tab(self, index):
        left, top, _, _ = self["IDC_PAGES"].rect
        self.click_at(left + 2 + TAB_WIDTH * index + TAB_WIDTH // 2, top + TAB_HEIGHT // 2)

    def type_seconds(self, seconds):
        self.click("IDC_SECONDS")
        self.keys("End", "BackSpace", "BackSpace", "BackSpace")
        self.session.xdotool("type", str(seconds))


class ConfigDialogScenarios(Scenario):
    reset_keys = (KEY,)

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        w = cls.work
        pic = gdwine.make_picture(w / "p.jpg", "gradient:blue-green")
        pack = dict(items=[pic], website=WEBSITE, author=AUTHOR, allow_user_playlist=True)
        cls.scr = gdwine.gdpack(w / "Tide.scr", TITLE, **pack)
        cls.hidden = gdwine.gdpack(w / "Hidden.scr", TITLE, items=[pic], website=WEBSITE, hide_pages=True)
        gdwine.make_picture(w / "banner.jpg", "xc:orange", "468x60")
        cls.banner = gdwine.gdpack(w / "Banner.scr", TITLE, web_banner=w / "banner.jpg", **pack)
        # A few keys: one under a bracketed header (not taken), duplicates (the first wins),
        # a "#13" line break, a moved accelerator, a key in other letter case (no match).
        (w / "table.txt").write_bytes("\r\n".join([
            "Close=Not this one",
            "[Screen Saver]",
            "Sound=Not this one either",
            "Screen Saver",
            "General=Allgemein",
            "Close=Schliessen",
            "Close=Zu",
            "&Mute sounds=S&tumm",
            "&Display each image for=Jedes Bild#13zeigen",
            "About=Ueber",
            "Website=Netzseite",
            "My Playlist=Meine Liste",
            "Add=Hinzu",
            "effects=Effekte",
        ]).encode("ascii") + b"\r\n")
        cls.translated = gdwine.gdpack(w / "Translated.scr", TITLE, language_table=w / "table.txt", **pack)

    def tearDown(self):
        self.session.reg_delete_key(KEY)

    def open(self, program=None):
        proc = self.session.run(program or self.scr, "/c")
        dialog = ConfigDialog(self.session, TITLE)
        try:
            # Ready for input once a control of it has the keyboard.
            gdwine.wait_until(lambda: (lambda c: c and c["window"].state != "-")(dialog.controls()), 20,
                              interval=0.3, what=f"window {TITLE!r} with the keyboard")
        except gdwine.WaitTimeout:
            self.session.end(proc)
            raise
        return proc, dialog

    def close(self, proc, how="Escape", dialog=None):
        if how == "Close":
            dialog.click("IDOK")
        elif how == "close box":
            self.click_close_box(dialog)
        else:
            self.session.key(how)
        self.assertEqual(self.session.wait_exit(proc, timeout=15), 0)

    def click_close_box(self, dialog):
        # The close button sits at the right end of the caption, between the window's
        # top and its client area.
        frame, client = dialog["window"].rect, dialog["client"].rect
        self.assertGreater(client[1] - frame[1], 10, "the window has a caption")
        dialog.click_at(frame[2] - 11, (frame[1] + client[1]) // 2)

    # --- stored values -------------------------------------------------------
    CASES = [
        # close, seconds, order radio, size radio, position radio, Stretch, speed key, EffectSpeed,
        # mute, desktop, exit boxes in click order, exits stored
        dict(close="Close", seconds=17, order=("IDC_RANDOM", 1), size="IDC_SIZE_NONE", pos="IDC_POS_RANDOM",
             stretch=3, speed=("End", 10), mute=1, desktop=1,
             exits=["IDC_EXIT_MOUSE_MOVE", "IDC_EXIT_MOUSE_BUTTON", "IDC_EXIT_KEYBOARD", "IDC_EXIT_ESCAPE"],
             stored_exits=[0, 0, 0, 1]),
        dict(close="Escape", seconds=42, order=("IDC_MIXED", 2), size="IDC_SIZE_RESIZE_BIG", pos="IDC_POS_RANDOM",
             stretch=5, speed=("Home", 1), mute=0, desktop=0,
             exits=["IDC_EXIT_ESCAPE", "IDC_EXIT_KEYBOARD", "IDC_EXIT_MOUSE_BUTTON", "IDC_EXIT_MOUSE_MOVE"],
             stored_exits=[1, 0, 0, 0]),
        dict(close="Return", seconds=3, order=("IDC_SEQUENTIAL", 0), size="IDC_SIZE_STRETCH", pos=None,
             stretch=1, speed=("End", 10), mute=1, desktop=0,
             exits=["IDC_EXIT_KEYBOARD"], stored_exits=[1, 1, 0, 1]),
        dict(close="close box", seconds=60, order=("IDC_RANDOM", 1), size="IDC_SIZE_NONE", pos="IDC_POS_CENTER",
             stretch=2, speed=("Home", 1), mute=0, desktop=1,
             exits=["IDC_EXIT_MOUSE_MOVE"], stored_exits=[0, 1, 1, 1]),
    ]

    def change_everything(self, d, case):
        d.type_seconds(case["seconds"])
        d.click(case["order"][0])
        if case["desktop"]:
            d.click("IDC_DESKTOP")
        d.tab(1)
        d.click(case["size"])
        if case["pos"]:
            d.click(case["pos"])
        d.tab(2)
        d.click("IDC_SELECT_NONE")
        # Effects 65 and 66 (stored as "AB"): the 65th list entry by keyboard, ticked with Space.
        d.click("IDC_EFFECTS", dx=60)
        d.keys("Home", *["Down"] * 64, "space", "Down", "space")
        self.assertEqual(d.settled_state("IDC_EFFECTS", "64,65"), "64,65")
        d.click("IDC_SPEED")
        d.keys(case["speed"][0])
        d.tab(3)
        if case["mute"]:
            d.click("IDC_MUTE")
        d.click("IDC_LOOP")       # the package loops: now off
        d.click("IDC_SHUFFLE")    # on
        d.tab(4)
        for box in case["exits"]:
            d.click(box)

    def test_every_way_of_closing_writes_what_the_dialog_shows(self):
        for case in self.CASES:
            with self.subTest(close=case["close"]):
                self.session.reg_delete_key(KEY)
                proc, d = self.open()
                self.change_everything(d, case)
                exit_boxes = ("IDC_EXIT_MOUSE_MOVE", "IDC_EXIT_MOUSE_BUTTON", "IDC_EXIT_KEYBOARD", "IDC_EXIT_ESCAPE")
                shown = [int(d.settled_state(name, str(value))) for name, value in zip(exit_boxes, case["stored_exits"])]
                self.assertEqual(shown, case["stored_exits"], "the last exit condition stays ticked")
                self.session.screenshot(SHOTS / f"config-close-{case['close'].replace(' ', '-')}.png")
                self.close(proc, case["close"], d)

                expected = dict(Seconds=case["seconds"], DisplayOrder=case["order"][1], Stretch=case["stretch"],
                                DesktopStart=case["desktop"], Loop=0, Mute=case["mute"], ShuffleMelody=1,
                                Effect="AB", EffectSpeed=case["speed"][1], PlayOneRandom=0,
                                UseCustomPlaylist=1, DisableTwoMonitors=0,
                                **dict(zip(EXIT_NAMES, case["stored_exits"])))
                values = self.session.reg_values(KEY)
                self.assertEqual({name: values.get(name) for name in expected}, expected)

    def test_a_following_run_uses_the_stored_exit_conditions(self):
        # Only Escape ends the first run; only mouse movement the second.
        for exits, ignored, ending in [([0, 0, 0, 1], ("key", "space"), ("key", "Escape")),
                                       ([1, 0, 0, 0], ("key", "Escape"), ("move", None))]:
            with self.subTest(exits=exits):
                for name, value in zip(EXIT_NAMES, exits):
                    self.session.reg_add(KEY, name, "REG_DWORD", str(value))
                self.session.reg_add(KEY, "Seconds", "REG_DWORD", "1")
                self.session.move_mouse(500, 400)
                proc = self.session.run(self.scr, "/s")
                try:
                    self.session.wait_window(f"^{TITLE}$", timeout=30)
                    time.sleep(1.5)
                    self.session.key(ignored[1])
                    time.sleep(1.5)
                    self.assertIsNone(proc.poll(), f"{ignored} ended a run that ignores it")
                    if ending[0] == "key":
                        self.session.key(ending[1])
                    else:
                        self.session.move_mouse(700, 600)
                    self.assertEqual(self.session.wait_exit(proc, timeout=15), 0)
                finally:
                    self.session.end(proc)
                self.session.reg_delete_key(KEY)

    def test_do_not_change_size_at_random_then_resize_stores_zero(self):
        proc, d = self.open()
        d.tab(1)
        self.assertFalse(d["IDC_POS_RANDOM"].enabled, "position is fixed while resizing")
        d.click("IDC_SIZE_NONE")
        d.click("IDC_POS_RANDOM")
        d.click("IDC_SIZE_RESIZE")
        self.assertFalse(d["IDC_POSITION_GROUP"].enabled)
        self.assertEqual(d.settled_state("IDC_POS_RANDOM", "1"), "1")
        self.close(proc, "Escape")
        self.assertEqual(stored(self.session, "Stretch"), 0)

    # --- what the dialog looks like -------------------------------------------
    def test_each_page_shows_its_own_controls_inside_the_window_without_overlaps(self):
        proc, d = self.open()
        client = d["client"].rect
        self.assertEqual((client[2] - client[0], client[3] - client[1]), (513, 312), "no web banner: 69 px shorter")
        for page, name in enumerate(["General", "Position", "Effects", "Sound", "Behavior"]):
            with self.subTest(page=name):
                d.tab(page)
                self.session.screenshot(SHOTS / f"config-page-{name}.png")
                controls = d.controls()
                pages = controls[ID["IDC_PAGES"]].rect
                visible = {n: controls[ID[n]] for n, p in PAGE_OF.items() if controls[ID[n]].visible}
                self.assertTrue(visible and all(PAGE_OF[n] == page for n in visible), sorted(visible))
                for n, c in visible.items():
                    self.assertTrue(pages[0] < c.rect[0] and c.rect[2] < pages[2] and pages[1] + TAB_HEIGHT < c.rect[1]
                                    and c.rect[3] < pages[3], f"{n} {c.rect} leaves the page {pages}")
                plain = [(n, c) for n, c in visible.items() if not n.endswith("_GROUP") and n != "IDC_SECONDS_SPIN"]
                for i, (n1, c1) in enumerate(plain):
                    for n2, c2 in plain[i + 1:]:
                        self.assertFalse(overlaps(c1.rect, c2.rect), f"{n1} {c1.rect} overlaps {n2} {c2.rect}")
                side = [controls[ID[n]] for n in ("IDC_ABOUT", "IDC_WEBSITE", "IDOK", "IDC_LINK")]
                for c in side:
                    self.assertTrue(c.visible and not overlaps(c.rect, pages), c)
                    self.assertTrue(client[0] <= c.rect[0] and c.rect[2] <= client[2] and c.rect[3] <= client[3], c)
        self.close(proc, "Escape")

    def test_all_pages_hidden_leaves_side_buttons_and_link(self):
        proc, d = self.open(self.hidden)
        self.session.screenshot(SHOTS / "config-all-pages-hidden.png")
        controls = d.controls()
        self.assertFalse(controls[ID["IDC_PAGES"]].visible)
        self.assertEqual(controls[ID["IDC_PAGES"]].state, "0", "no tabs")
        self.assertEqual([n for n in PAGE_OF if controls[ID[n]].visible], [])
        for name in ("IDC_ABOUT", "IDC_WEBSITE", "IDOK", "IDC_LINK"):
            self.assertTrue(controls[ID[name]].visible, name)
        self.close(proc, "Escape")

    def test_a_web_banner_makes_the_window_69_pixels_taller(self):
        heights = {}
        for label, program in [("without", self.scr), ("with", self.banner)]:
            proc, d = self.open(program)
            self.session.screenshot(SHOTS / f"config-{label}-banner.png")
            controls = d.controls()
            client = controls["client"].rect
            heights[label] = (client[3] - client[1], controls[ID["IDOK"]].rect[1] - client[1])
            self.close(proc, "Escape")
        self.assertEqual(heights["with"][0], 381)
        self.assertEqual(heights["without"][0], 312)
        self.assertEqual(heights["with"][1] - heights["without"][1], 69, "the controls sit under the strip")

    def test_the_settings_window_has_a_close_box_only(self):
        WS_MAXIMIZEBOX, WS_MINIMIZEBOX, WS_SYSMENU, WS_CAPTION, WS_THICKFRAME = 0x10000, 0x20000, 0x80000, 0xC00000, 0x40000
        MWM_FUNC_MINIMIZE, MWM_FUNC_MAXIMIZE, MWM_FUNC_CLOSE = 0x8, 0x10, 0x20
        proc, d = self.open()
        style = d["window"].style
        shot = self.session.screenshot(SHOTS / "config-caption.png")
        frame = d["window"].rect
        subprocess.run(["convert", str(shot), "-crop", f"{frame[2] - frame[0] + 8}x30+{frame[0] - 4}+{frame[1] - 6}",
                        "+repage", str(SHOTS / "config-caption-crop.png")], check=True, timeout=60)
        # What the window asks the display's window manager for.
        window = self.session.find_windows(f"^{TITLE}$")[0]
        hints = subprocess.run(["xprop", "-id", str(window), "_MOTIF_WM_HINTS"], env=self.session.env,
                               capture_output=True, text=True, timeout=30).stdout
        self.close(proc, "Escape")
        self.assertEqual(style & (WS_CAPTION | WS_SYSMENU), WS_CAPTION | WS_SYSMENU, hex(style))
        self.assertEqual(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME), 0, hex(style))
        functions = int(re.search(r"=\s*(0x[0-9a-f]+),\s*(0x[0-9a-f]+)", hints).group(2), 16)
        self.assertEqual(functions & (MWM_FUNC_MINIMIZE | MWM_FUNC_MAXIMIZE | MWM_FUNC_CLOSE), MWM_FUNC_CLOSE, hints)

    def link_underline(self, shot, rect, name):
        """The last column of the link's letters and the ends of its underline (screen x), read from the
        screenshot around the control and some way right of it."""
        left, top, right, bottom = rect
        crop = (left, top, right - left + 40, bottom - top)
        rows = gdwine.pixels(shot, crop=crop)
        subprocess.run(["convert", str(shot), "-crop", f"{crop[2]}x{crop[3]}+{crop[0]}+{crop[1]}", "+repage",
                        "-scale", "400%", str(SHOTS / f"link-{name}.png")], check=True, timeout=60)
        blue = [[x for x, (r, g, b) in enumerate(row) if b > 150 and r < 140 and g < 140] for row in rows]
        line = max(range(len(blue)), key=lambda y: len(blue[y]))
        letters = [x for y, xs in enumerate(blue) if y < line for x in xs]
        self.assertTrue(letters and blue[line], f"no blue text or underline in {crop}")
        return left + max(letters), left + min(blue[line]), left + max(blue[line])

    def painted_link(self, name, rect):
        """A screenshot taken once the link's blue text shows in `rect`."""
        shot = SHOTS / f"{name}.png"

        def blue_text():
            left, top, right, bottom = rect
            rows = gdwine.pixels(self.session.screenshot(shot), crop=(left, top, right - left, bottom - top))
            return any(b > 150 and r < 140 and g < 140 for row in rows for r, g, b in row)

        gdwine.wait_until(blue_text, 10, interval=0.3, what=f"the link painted in {name}")
        return shot

    def test_the_links_underline_ends_where_its_text_ends(self):
        proc, d = self.open()
        link = d["IDC_LINK"]
        shot = self.painted_link("config-link", link.rect)
        about = self.open_about(d, "About")
        about_link = about["IDC_ABOUT_LINK"]
        about_shot = self.painted_link("about-link", about_link.rect)
        self.session.key("Escape")
        gdwine.wait_until(lambda: about.controls() is None, 10, what="the About window to close")
        self.close(proc, "Escape")
        for name, picture, control in [("settings", shot, link), ("about", about_shot, about_link)]:
            with self.subTest(link=name):
                last_letter, start, end = self.link_underline(picture, control.rect, name)
                self.assertLessEqual(end, last_letter, "underline pixels right of the text")
                self.assertGreater(end - start, (last_letter - control.rect[0]) * 0.9, "the underline spans the text")
                # The hand cursor and the click belong to the text only.
                self.assertLessEqual(control.rect[2] - 1 - last_letter, 3, f"the control reaches past its text: {control}")

    # --- effects ---------------------------------------------------------------
    def test_a_stored_effect_string_ticks_its_entries_and_is_written_back(self):
        self.session.reg_add(KEY, "Effect", "REG_SZ", "\x01\x05\x78")
        proc, d = self.open()
        d.tab(2)
        self.session.screenshot(SHOTS / "config-stored-effects.png")
        self.assertEqual(d.settled_state("IDC_EFFECTS", "0,4,119"), "0,4,119")
        self.close(proc, "Escape")
        self.assertEqual(stored(self.session, "Effect"), "\x01\x05\x78")

    def test_an_unknown_stored_order_shows_sequential_and_is_written_back_as_it(self):
        self.session.reg_add(KEY, "DisplayOrder", "REG_DWORD", "7")
        proc, d = self.open()
        shown = {name: d[name].state for name in ("IDC_SEQUENTIAL", "IDC_RANDOM", "IDC_MIXED")}
        self.assertEqual(shown, {"IDC_SEQUENTIAL": "1", "IDC_RANDOM": "0", "IDC_MIXED": "0"})
        self.close(proc, "Escape")
        self.assertEqual(stored(self.session, "DisplayOrder"), 0)

    def preview_crops(self, d, seconds, box=None):
        """Pictures of the preview surface, grabbed by overlapping screen grabs started
        every 50 ms (one grab alone takes longer than a preview's frames)."""
        box = box or d["IDC_PREVIEW"].rect
        crop = f"{box[2] - box[0] - 4}x{box[3] - box[1] - 4}+{box[0] + 2}+{box[1] + 2}"
        grabs, deadline = [], time.monotonic() + seconds
        try:
            while time.monotonic() < deadline:
                grabs.append(subprocess.Popen(["import", "-window", "root", "-crop", crop, "-depth", "8", "rgb:-"],
                                              env=self.session.env, stdout=subprocess.PIPE,
                                              stderr=subprocess.DEVNULL))
                time.sleep(0.05)
            return [g.communicate(timeout=60)[0] for g in grabs]
        finally:
            for g in grabs:
                if g.poll() is None:
                    g.kill()
                    g.wait(timeout=10)

    def test_the_effect_preview_plays_the_clicked_effect_and_new_clicks_restart_it(self):
        proc, d = self.open()
        d.tab(2)
        list_box, box = d["IDC_EFFECTS"].rect, d["IDC_PREVIEW"].rect
        row = lambda i: (list_box[0] + 60, list_box[1] + 8 + 17 * i)  # noqa: E731
        before = self.preview_crops(d, 0.01, box)[0]
        # A click plays one preview: frames between the samples, then the other sample.
        seen_between = False
        for attempt in range(3):
            self.session.move_mouse(*row(attempt))
            self.session.click(1)
            crops = self.preview_crops(d, 1.0, box)
            after = crops[-1]
            self.assertNotEqual(after, before, "the preview ends on the other sample")
            seen_between = seen_between or any(c not in (before, after) for c in crops)
            before = after
            if seen_between:
                break
        self.assertTrue(seen_between, "no frame between the two samples was seen")
        shot = self.session.screenshot(SHOTS / "config-preview-ended.png")
        # Rapid clicks: each stops the running preview; the last one's preview still plays to its end.
        for i in range(6):
            d.session.move_mouse(*row(i % 3))
            d.session.click(1)
            time.sleep(0.08)
        time.sleep(1.5)
        settled = self.preview_crops(d, 0.3, box)
        self.assertEqual(settled[-1], settled[-2], "the preview settles")
        self.assertIsNone(proc.poll())
        self.assertTrue(shot.exists())
        self.close(proc, "Escape")

    # --- other windows ------------------------------------------------------------
    def open_playlist(self, d, caption):
        d.tab(3)
        d.click("IDC_PLAYLIST_EDITOR")
        playlist = Window(self.session, caption)
        playlist.wait(timeout=10)
        return playlist

    def open_about(self, d, caption):
        d.click("IDC_ABOUT")
        about = Window(self.session, caption)
        about.wait(timeout=10)
        return about

    def add_melodies(self, playlist, names, folder=None):
        """Add, then the names typed into the system's open dialog (several quoted); with a
        folder, goes there first as a user does."""
        playlist.click("IDC_MELODY_ADD")
        dialog = Window(self.session, "Open")
        dialog.wait(timeout=10)
        if folder:
            self.session.xdotool("type", "--delay", "10", self.session.windows_path(folder) + "\\")
            playlist.keys("Return")
        self.session.xdotool("type", "--delay", "10", names)
        playlist.keys("Return")
        gdwine.wait_until(lambda: dialog.controls() is None, 10, what="the open dialog to close")

    def test_english_texts_without_a_table(self):
        proc, d = self.open()
        self.assertEqual(d["IDC_MUTE"].text, "&Mute sounds")
        self.assertEqual(d["IDC_ABOUT"].text, "About...")
        self.assertEqual(d["IDC_SIZE_RESIZE"].text, "&Resize to fit screen *")
        playlist = self.open_playlist(d, "My Playlist")
        self.session.screenshot(SHOTS / "playlist-english.png")
        self.assertEqual(playlist["IDC_MELODY_ADD"].text, "Add")
        self.assertEqual(playlist["IDOK"].text, "Close")
        playlist.click("IDOK")
        gdwine.wait_until(lambda: playlist.controls() is None, 10, what="the playlist window to close")
        about = self.open_about(d, "About")
        self.session.screenshot(SHOTS / "about-english.png")
        texts = {n: about[n].text for n in ("IDC_ABOUT_TITLE", "IDC_ABOUT_TEXT", "IDC_ABOUT_LINK", "IDOK")}
        self.assertEqual(texts, dict(IDC_ABOUT_TITLE=TITLE, IDC_ABOUT_TEXT=AUTHOR, IDC_ABOUT_LINK=WEBSITE,
                                     IDOK="Close"))
        self.session.key("Escape")
        gdwine.wait_until(lambda: about.controls() is None, 10, what="the About window to close")
        self.close(proc, "Escape")

    def test_a_translation_table_translates_dialog_playlist_and_about(self):
        proc, d = self.open(self.translated)
        self.session.screenshot(SHOTS / "config-translated.png")
        texts = {n: d[n].text for n in ("IDOK", "IDC_MUTE", "IDC_DURATION_LABEL", "IDC_ABOUT", "IDC_WEBSITE",
                                        "IDC_SOUND_GROUP", "IDC_SEQUENTIAL", "IDC_SELECTION_GROUP")}
        self.assertEqual(texts, dict(IDOK="Schliessen", IDC_MUTE="S&tumm", IDC_DURATION_LABEL="Jedes Bild\\nzeigen",
                                     IDC_ABOUT="Ueber...", IDC_WEBSITE="Netzseite...", IDC_SOUND_GROUP="Allgemein",
                                     IDC_SEQUENTIAL="&Sequential", IDC_SELECTION_GROUP="Selection"))
        playlist = self.open_playlist(d, "Meine Liste")
        self.session.screenshot(SHOTS / "playlist-translated.png")
        self.assertEqual((playlist["IDC_MELODY_ADD"].text, playlist["IDC_MELODY_DELETE"].text,
                          playlist["IDOK"].text), ("Hinzu", "Remove", "Schliessen"))
        self.session.key("Escape")
        gdwine.wait_until(lambda: playlist.controls() is None, 10, what="the playlist window to close")
        about = self.open_about(d, "Ueber")
        self.session.screenshot(SHOTS / "about-translated.png")
        self.assertEqual(about["IDOK"].text, "Schliessen")
        about.click("IDOK")
        gdwine.wait_until(lambda: about.controls() is None, 10, what="the About window to close")
        self.close(proc, "Escape")

    def test_the_playlist_window_edits_the_store(self):
        files = [f"C:\\music\\song{i}.wav" for i in range(5)]
        for i, f in enumerate(files):
            self.session.reg_add(KEY + "\\PlayList", f"item{i}", "REG_SZ", f)
        proc, d = self.open()
        playlist = self.open_playlist(d, "My Playlist")
        self.assertEqual(playlist.settled_state("IDC_MELODIES", "0/5"), "0/5")
        playlist.click("IDC_MELODY_DOWN")                   # song1, song0, song2, song3, song4
        self.assertEqual(playlist.settled_state("IDC_MELODIES", "1/5"), "1/5", "the moved entry stays selected")
        playlist.click("IDC_MELODIES", dx=20)              # somewhere on the list, then by keyboard
        playlist.keys("Home", "Down", "Down")
        self.assertEqual(playlist.settled_state("IDC_MELODIES", "2/5"), "2/5")
        for _ in range(3):
            playlist.click("IDC_MELODY_DELETE")
        self.session.screenshot(SHOTS / "playlist-two-left.png")
        self.assertEqual(playlist.settled_state("IDC_MELODIES", "1/2"), "1/2", "the new last entry is selected")
        playlist.click("IDOK")
        gdwine.wait_until(lambda: playlist.controls() is None, 10, what="the playlist window to close")
        self.close(proc, "Escape")
        values = self.session.reg_values(KEY + "\\PlayList")
        self.assertEqual(values, dict(item0=files[1], item1=files[0], item3=files[3], item4=files[4]))

    def test_my_playlists_add_starts_where_the_files_before_came_from(self):
        music = self.work / "melodies"
        music.mkdir(exist_ok=True)
        names = ["calm.wav", "storm.wav", "tide.wav"]
        for name in names:
            (music / name).write_bytes(b"RIFF")
        proc, d = self.open()
        playlist = self.open_playlist(d, "My Playlist")
        self.add_melodies(playlist, f'"{names[0]}" "{names[1]}"', folder=music)
        self.assertEqual(playlist.settled_state("IDC_MELODIES", "0/2"), "0/2")
        # The next Add starts in that folder: a bare name is one of its files.
        self.add_melodies(playlist, names[2])
        self.assertEqual(playlist.settled_state("IDC_MELODIES", "0/3"), "0/3")
        self.session.screenshot(SHOTS / "playlist-added.png")
        playlist.click("IDOK")
        gdwine.wait_until(lambda: playlist.controls() is None, 10, what="the playlist window to close")
        self.close(proc, "Escape")
        values = self.session.reg_values(KEY + "\\PlayList")
        self.assertEqual(values, {f"item{i}": self.session.windows_path(music / name) for i, name in enumerate(names)})


if __name__ == "__main__":
    unittest.main()
