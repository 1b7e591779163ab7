"""The Media and Music pages of the builder, driven by real clicks, keys and
drops: adding after the selection through the Open dialog, dragging a row,
removing, the thumbnails of real picture files, files dropped on the window
(WM_DROPFILES from tests/tools/drop_files.exe), and the playlist with its
missing-file messages and listening through the null audio sink.

What the project holds is read back from the saved project file."""

import shutil
import subprocess
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from tests.harness import gdwine  # noqa: E402
from tests.harness.builder import BUILDER_KEY, DEMO, DESKTOP_KEY, ID, IDNO, IDOK, TITLE, Builder, Probe  # noqa: E402,F401
from tests.harness.project_files import escape, read_media, unescape  # noqa: E402,F401
from tests.harness.project_files import write_from_demo as write_project  # noqa: E402
from tests.harness.scenario import DROP, ROW, BuilderScenario, sink_inputs  # noqa: E402,F401

SHOTS = gdwine.BUILD_ROOT / "e2e-shots" / "media-pages"
MEDIA_BUTTONS = ["IDC_MEDIA_REMOVE", "IDC_MEDIA_REMOVE_ALL", "IDC_MEDIA_UP", "IDC_MEDIA_DOWN",
                 "IDC_MEDIA_PROPERTIES", "IDC_MEDIA_FULL_PREVIEW"]
MUSIC_BUTTONS = ["IDC_MUSIC_REMOVE", "IDC_MUSIC_REMOVE_ALL", "IDC_MUSIC_UP", "IDC_MUSIC_DOWN",
                 "IDC_MUSIC_PLAY", "IDC_MUSIC_STOP"]
PageScenarios = BuilderScenario  # the name scenario classes were written against


class MediaPageScenarios(BuilderScenario):
    scratch_prefix = "gd-media-page-"

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        pics = cls.work / "pictures"
        cls.pictures = {
            "a": gdwine.make_picture(pics / "a.jpg", "xc:#2040c0"),
            "b": gdwine.make_picture(pics / "b.png", "gradient:yellow-purple", "400x300"),
            # Tall, red above and blue below: its thumbnail is squeezed, not letterboxed.
            "c": gdwine.make_picture(pics / "c.bmp", "gradient:red-blue", "40x400"),
            "d": gdwine.make_picture(pics / "d.gif", "plasma:fractal", "300x300"),
            "e": gdwine.make_picture(pics / "e.jpg", "xc:#30a030"),
            "x1": gdwine.make_picture(pics / "x1.png", "xc:#c0c000"),
            "x2": gdwine.make_picture(pics / "x2.tif", "xc:#c000c0"),
            "x3": gdwine.make_picture(pics / "x3.jpg", "xc:#00c0c0"),
        }
        cls.broken = pics / "broken.jpg"
        cls.broken.write_bytes(b"this is no picture")

    # --- scenarios -----------------------------------------------------------
    def test_added_files_follow_the_selection_and_a_dragged_row_keeps_its_label(self):
        names = ["a", "b", "c", "d", "e"]
        project = self.work / "labels.gdk"
        write_project(project, [(self.win(self.pictures[n]), "label " + n) for n in names])
        b = self.start(self.win(project), caption=TITLE + " - labels.gdk")
        self.wait_list(b, (0, 5))
        # The first row is selected on opening, and the small preview already shows its picture.
        left, top, right, bottom = self.control(b, "IDC_MEDIA_PREVIEW").rect
        opened = SHOTS / "opened-preview.png"

        def first_row_previewed():
            self.session.screenshot(opened)
            shown = gdwine.probe(opened, [((left + right) // 2, (top + bottom) // 2)])[0]
            return all(abs(u - v) < 40 for u, v in zip(shown, (0x20, 0x40, 0xC0)))

        gdwine.wait_until(first_row_previewed, 20, interval=0.3, what="the first row's picture in the preview")
        self.click_row(b, 1)
        self.wait_list(b, (1, 5))

        # Three files through the Open dialog, in the order typed (the TIFF is offered there too).
        self.press(b, "IDC_MEDIA_ADD")
        added = ["x1", "x2", "x3"]
        self.type_into_dialog(b, "Open", " ".join(f'"{self.pictures[n].name}"' for n in added),
                              folder=self.pictures["x1"].parent)
        self.wait_list(b, (4, 8))
        self.save(b, project)
        order = ["a", "b", "x1", "x2", "x3", "c", "d", "e"]
        files, items = read_media(project)
        self.assertEqual(files, [self.win(self.pictures[n]) for n in order])
        self.assertEqual(items, [(self.win(self.pictures[n]), "" if n in added else "label " + n) for n in order])

        # The first row dragged at once onto the fourth: "a" goes there with its label.
        self.session.move_mouse(*self.row_point(b, 0))
        self.session.xdotool("mousedown", "1")
        self.session.move_mouse(*self.row_point(b, 3))
        self.session.xdotool("mouseup", "1")
        self.wait_list(b, (3, 8))
        self.save(b, project)
        order = ["b", "x1", "x2", "a", "x3", "c", "d", "e"]
        files, items = read_media(project)
        self.assertEqual(files, [self.win(self.pictures[n]) for n in order])
        self.assertEqual(items, [(self.win(self.pictures[n]), "" if n in added else "label " + n) for n in order])

        # Real thumbnails of JPEG, PNG, BMP, GIF and TIFF files; the tall one squeezed to 72x54.
        left, top, _, _ = self.control(b, "IDC_MEDIA_LIST").rect
        tall = order.index("c")
        shot = SHOTS / "thumbnails.png"
        tx, ty = left + 1 + 2, top + 1 + ROW * tall + 2

        def tall_thumbnail_arrived():
            self.session.screenshot(shot)
            top_left, top_right, bottom = gdwine.probe(shot, [(tx + 3, ty + 2), (tx + 68, ty + 2), (tx + 36, ty + 51)])
            return top_left[0] > 180 and top_right[0] > 180 and top_left[2] < 80 and bottom[2] > 180 and bottom[0] < 80

        gdwine.wait_until(tall_thumbnail_arrived, 30, interval=0.3, what="the tall picture's thumbnail")
        colours = {"a": (0x20, 0x40, 0xC0), "x1": (0xC0, 0xC0, 0), "x2": (0xC0, 0, 0xC0), "x3": (0, 0xC0, 0xC0)}

        def near(p, q):
            return all(abs(u - v) < 40 for u, v in zip(p, q))

        def plain_thumbnails_arrived():
            self.session.screenshot(shot)
            points = [(tx + 36, top + 1 + ROW * order.index(n) + 29) for n in colours]
            return all(near(p, colours[n]) for p, n in zip(gdwine.probe(shot, points), colours))

        gdwine.wait_until(plain_thumbnails_arrived, 30, interval=0.3, what="the JPEG, PNG and TIFF thumbnails")

    def test_remove_selects_the_new_last_and_an_empty_list_disables_the_buttons(self):
        b = self.start()
        self.assertEqual(self.enabled(b, MEDIA_BUTTONS), [False] * 6)
        self.drop(self.pictures["a"], self.pictures["b"], self.pictures["c"])
        self.wait_list(b, (2, 3))
        self.assertEqual(self.enabled(b, MEDIA_BUTTONS), [True] * 6)
        self.press(b, "IDC_MEDIA_REMOVE")
        self.wait_list(b, (1, 2))
        # Delete in the list removes too; the only item left goes the same way.
        self.click_row(b, 0)
        self.wait_list(b, (0, 2))
        b.keys("Delete")
        self.wait_list(b, (0, 1))
        b.keys("Delete")
        self.wait_list(b, (-1, 0))
        self.assertEqual(self.enabled(b, MEDIA_BUTTONS), [False] * 6)
        self.session.screenshot(SHOTS / "empty.png")

    def test_an_unreadable_picture_keeps_its_row_with_the_unreadable_thumbnail(self):
        b = self.start()
        self.drop(self.pictures["e"], self.broken)
        self.wait_list(b, (1, 2))
        left, top, _, _ = self.control(b, "IDC_MEDIA_LIST").rect
        shot = SHOTS / "unreadable.png"
        # The stock picture's red cross in the middle of the thumbnail, and the good file's own green.
        centre = (left + 1 + 2 + 36, top + 1 + ROW + 2 + 27)
        green = (left + 1 + 2 + 36, top + 1 + 2 + 27)

        def arrived():
            self.session.screenshot(shot)
            cross, own = gdwine.probe(shot, [centre, green])
            return cross[0] > 150 and cross[1] < 90 and cross[2] < 90 and own[1] > 130 and own[0] < 90

        gdwine.wait_until(arrived, 30, interval=0.3, what="the unreadable and the green thumbnails")
        self.assertEqual(self.list_state(b), (1, 2))

    def test_a_video_plays_in_the_preview_and_enter_double_click_and_the_preview_open_windows(self):
        clip = self.work / "clip.avi"
        if not clip.exists():
            subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-f", "lavfi", "-i", "color=c=red:s=160x120:d=20",
                            "-c:v", "cinepak", str(clip)], check=True, timeout=120)
        b = self.start()
        self.drop(clip, self.pictures["e"])
        self.wait_list(b, (1, 2))
        panel = self.control(b, "IDC_MEDIA_PREVIEW").rect
        centre = ((panel[0] + panel[2]) // 2, (panel[1] + panel[3]) // 2)
        shot = SHOTS / "video-preview.png"

        def panel_colour(test):
            self.session.screenshot(shot)
            return test(gdwine.probe(shot, [centre])[0])

        # The green picture's small preview, then the red video playing in the same panel.
        gdwine.wait_until(lambda: panel_colour(lambda p: p[1] > 130 and p[0] < 90), 20, interval=0.3,
                          what="the picture's small preview")
        self.click_row(b, 0)
        gdwine.wait_until(lambda: panel_colour(lambda p: p[0] > 180 and p[1] < 80), 30, interval=0.3,
                          what="the video in the preview panel")

        # Enter in the list, a double click on a row and a click on the preview open the item's windows.
        properties = Probe(self.session, "Properties", "#32770")
        b.keys("Return")
        properties.wait()
        b.keys("Escape")
        properties.gone()
        self.session.move_mouse(*self.row_point(b, 1))
        self.session.xdotool("click", "--repeat", "2", "--delay", "80", "1")
        properties.wait()
        b.keys("Escape")
        properties.gone()
        preview = Probe(self.session, "Fullscreen Preview")
        self.session.move_mouse(*centre)
        self.session.click(1)
        preview.wait()
        b.keys("Escape")
        preview.gone()
        self.wait_list(b, (1, 2))

    def test_pages_at_144_dpi(self):
        self.session.reg_add(DESKTOP_KEY, "LogPixels", "REG_DWORD", "144")
        self.addCleanup(self.session.reg_add, DESKTOP_KEY, "LogPixels", "REG_DWORD", "96")
        b = self.start()
        self.drop(self.pictures["a"], self.pictures["c"], self.broken)
        self.wait_list(b, (2, 3))
        self.session.screenshot(SHOTS / "media-144dpi.png")
        c = b.main_controls()
        rows = c[ID["IDC_MEDIA_LIST"]]
        # Rows, buttons and the preview grow with the DPI; nothing overlaps the list.
        self.assertGreaterEqual(rows.rect[3] - rows.rect[1], 3 * ROW * 3 // 2)
        for name in ["IDC_MEDIA_ADD", "IDC_MEDIA_ADD_FOLDER"] + MEDIA_BUTTONS + ["IDC_MEDIA_PREVIEW"]:
            self.assertGreaterEqual(c[ID[name]].rect[0], rows.rect[2], name)
        preview = c[ID["IDC_MEDIA_PREVIEW"]].rect
        self.assertEqual((preview[2] - preview[0], preview[3] - preview[1]),
                         ((109 * 144 + 48) // 96 + 2, (81 * 144 + 48) // 96 + 2))
        b.click_step(1)
        b.wait_step(1)
        self.session.screenshot(SHOTS / "music-144dpi.png")

    def test_photos_turned_by_their_exif_orientation_show_upright_thumbnails(self):
        # Red in the top-left corner as the photo stands; stored turned, as cameras store it.
        upright = self.work / "turned" / "upright.jpg"
        upright.parent.mkdir(parents=True, exist_ok=True)
        subprocess.run(["convert", "-size", "90x60", "xc:blue", "-fill", "red", "-draw", "rectangle 0,0 29,29",
                        str(upright)], check=True, timeout=60)
        photos = []
        for orientation, turn in ((3, "180"), (6, "-90"), (8, "90")):
            photo = upright.parent / f"turned{orientation}.jpg"
            subprocess.run(["convert", str(upright), "-rotate", turn, str(photo)], check=True, timeout=60)
            subprocess.run(["exiftool", "-q", "-overwrite_original", f"-Orientation#={orientation}", str(photo)],
                           check=True, timeout=60)
            photos.append(photo)
        b = self.start()
        self.drop(*photos)
        self.wait_list(b, (2, 3))
        left, top, _, _ = self.control(b, "IDC_MEDIA_LIST").rect
        shot = SHOTS / "turned-thumbnails.png"

        def upright_thumbnails():
            self.session.screenshot(shot)
            points = []
            for row in range(3):
                x, y = left + 1 + 2, top + 1 + ROW * row + 2
                points += [(x + 4, y + 4), (x + 66, y + 48)]
            colours = gdwine.probe(shot, points)
            corners, far = colours[0::2], colours[1::2]
            return all(p[0] > 180 and p[2] < 80 for p in corners) and all(p[2] > 180 and p[0] < 80 for p in far)

        gdwine.wait_until(upright_thumbnails, 30, interval=0.3, what="three upright thumbnails")

    def test_drops_by_kind(self):
        b = self.start()
        # A compiled screensaver: the warning, nothing added.
        saver = self.work / "Sea Saver.scr"
        shutil.copyfile(gdwine.DIST / "saver.bin", saver)
        self.drop(saver)
        box = b.message_box(TITLE + " can't open and modify compiled screensaver files.")
        self.session.screenshot(SHOTS / "scr-warning.png")
        self.assertTrue(any("Drag images and media to " + TITLE + " window to create a screen saver." in t
                            for t in box.texts()), box.texts())
        b.keys("Return")
        gdwine.wait_until(lambda: not any(t.startswith(TITLE + " can't") for t in box.texts()), 10,
                          what="the warning closed")
        self.assertEqual(self.list_state(b), (-1, 0))

        # A project of ours by the name .gdk is not taken by a drop; a picture dropped after it is.
        project = self.work / "dropped.gdk"
        write_project(project, [(self.win(self.pictures["a"]), "one")])
        self.drop(project, self.pictures["b"])
        self.wait_list(b, (0, 1))

        # A folder: its pictures, not those of its subfolders, not other files.
        folder = self.work / "folder drop"
        (folder / "inner").mkdir(parents=True, exist_ok=True)
        for name in ("p1.jpg", "p2.png"):
            shutil.copyfile(self.pictures["a"], folder / name)
        shutil.copyfile(self.pictures["a"], folder / "inner" / "p3.jpg")
        (folder / "notes.txt").write_text("not media")
        self.drop(folder)
        self.wait_list(b, (2, 3))

        # Audio goes to the playlist and the Music page shows.
        tone = self.work / "tone.wav"
        subprocess.run(["sox", "-n", "-r", "22050", "-c", "1", str(tone), "synth", "0.5", "sine", "440"], check=True)
        self.drop(tone)
        b.wait_step(1)
        self.wait_list(b, (0, 1), "IDC_MUSIC_LIST")

        # A .tqz project opens (the modified project first asks to be saved: No).
        tqz = self.work / "holiday.tqz"
        write_project(tqz, [(self.win(self.pictures[n]), n) for n in ("c", "d")])
        self.drop(tqz)
        b.press(b.message_box("Do you want to save the changes to project?"), IDNO)
        b.extra_captions = (TITLE + " - holiday.tqz",)
        b.main(TITLE + " - holiday.tqz").wait()
        b.wait_step(0)
        self.wait_list(b, (0, 2))


class MusicPageScenarios(BuilderScenario):
    scratch_prefix = "gd-music-page-"

    def test_playlist_entries_missing_files_and_listening(self):
        # Only listening needs the test run's null audio sink (scripts/lib/wine-env.sh audio_start).
        can_listen = bool(self.session.env.get("PULSE_SERVER"))
        song = self.work / "song.wav"
        gone = self.work / "gone.wav"
        for path, seconds in ((song, "6"), (gone, "1")):
            subprocess.run(["sox", "-n", "-r", "22050", "-c", "1", str(path), "synth", seconds, "sine", "440"],
                           check=True)
        b = self.start()
        b.click_step(1)
        b.wait_step(1)
        self.assertEqual(self.enabled(b, MUSIC_BUTTONS), [False] * 6)

        # The same file added twice gives two entries; a third file after them.
        for path in (song, song, gone):
            self.press(b, "IDC_MUSIC_ADD")
            self.type_into_dialog(b, "Open", self.session.windows_path(path))
        self.wait_list(b, (0, 3), "IDC_MUSIC_LIST")
        self.assertEqual(self.enabled(b, MUSIC_BUTTONS), [True] * 6)

        # Play listens through the window's player: a stream into the null sink, gone after Stop.
        if can_listen:
            self.press(b, "IDC_MUSIC_PLAY")
            gdwine.wait_until(lambda: sink_inputs(self.session.env), 20, interval=0.2, what="the song playing")
            self.press(b, "IDC_MUSIC_STOP")
            gdwine.wait_until(lambda: not sink_inputs(self.session.env), 20, interval=0.2, what="the song stopped")

        # A deleted file: selecting its entry offers to remove it (No keeps it) ...
        gone.unlink()
        list_rect = self.control(b, "IDC_MUSIC_LIST").rect
        self.session.move_mouse(list_rect[0] + 40, list_rect[1] + 4)
        self.session.click(1)
        b.keys("End")
        box = b.message_box("The selected file could not be found.")
        self.session.screenshot(SHOTS / "music-missing-question.png")
        b.press(box, IDNO)
        self.wait_list(b, (2, 3), "IDC_MUSIC_LIST")
        # ... and Enter on it says the file does not exist.
        b.keys("Return")
        b.press(b.message_box("Specified file does not exist."), IDOK)
        # Remove on the last entry selects the new last.
        self.press(b, "IDC_MUSIC_REMOVE")
        self.wait_list(b, (1, 2), "IDC_MUSIC_LIST")
        self.session.screenshot(SHOTS / "music.png")
        if not can_listen:
            self.skipTest("the entries were checked; listening needs the test run's null audio sink")


if __name__ == "__main__":
    unittest.main()
