"""The builder's Options and Create pages, driven by real clicks and keys: the
seconds box and its limits, the order and size radios, the effect check list
with its live preview, the speed, the exit condition that stays set, the paths
and boxes of the Create page and its Browse dialog, a build to the typed path;
what the pages set is read back from the saved project file and shown again
by a builder that opens it. Screenshots of every tab at 96 and 144 DPI."""

import subprocess
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from tests.harness import gdproject, gdwine  # noqa: E402
from tests.harness.builder import (BUILDER_KEY, CREATE_MARKERS, DESKTOP_KEY, ID, IDYES,  # noqa: E402,F401
                                   OPTIONS_MARKERS, TITLE)
from tests.harness.builder import EFFECT_ROW as ROW  # noqa: E402
from tests.harness.probe import Probe, overlaps  # noqa: E402
from tests.harness.project_files import saved_settings, unescape  # noqa: E402,F401
from tests.harness.scenario import BuilderScenario  # noqa: E402

SHOTS = gdwine.BUILD_ROOT / "e2e-shots" / "settings-pages-b"
OPTIONS_STEP, CREATE_STEP = 4, 6
OPTIONS_TABS = ["General", "Item Position", "Image Effects", "Image Adjustments", "Sound", "Behavior",
                "User Interface"]
EXIT_BOXES = ["IDC_OPT_EXIT_MOUSE_MOVE", "IDC_OPT_EXIT_MOUSE_BUTTON", "IDC_OPT_EXIT_KEYBOARD", "IDC_OPT_EXIT_ESCAPE"]
NO_IMAGES = "Your screen saver does not contain any images."
BS_TYPEMASK, BS_GROUPBOX = 0xF, 0x7


def is_orange_or_brown(rgb):
    """The checkerboard sample: orange (250, 140, 20) and brown (110, 50, 10), red well above blue."""
    r, g, b = rgb
    return r > 80 and r > b + 60


def is_sky(rgb):
    """The sky sample: blue to cyan with a yellow sun."""
    r, g, b = rgb
    return (b > 200 and r < 60) or (r > 200 and g > 180 and b < 80)


class SettingsPagesB(BuilderScenario):
    scratch_prefix = "gd-settings-b-"

    # --- helpers -----------------------------------------------------------
    def open_project(self, name, **settings):
        project = gdproject.write_project(self.work / name, **settings)
        b = self.start(self.win(project), caption=f"{TITLE} - {name}")
        return b, project

    def controls(self, b):
        return b.main_controls()

    def states(self, b, names):
        c = self.controls(b)
        return [c[ID[n]].state for n in names]

    def preview_crop(self, b):
        left, top, right, bottom = self.control(b, "IDC_OPT_EFFECT_PREVIEW").rect
        shot = self.session.screenshot(SHOTS / "preview-now.png")
        return gdwine.pixels(shot, crop=(left + 2, top + 2, right - left - 4, bottom - top - 4))

    def wait_preview(self, b, looks_like, what):
        """Waits until the preview settles on a sample: two grabs alike and the sample's colours."""
        last = [None]

        def settled():
            crop = self.preview_crop(b)
            same = crop == last[0]
            last[0] = crop
            corners = [crop[0][0], crop[0][-1], crop[-1][0], crop[-1][-1], crop[len(crop) // 2][5]]
            return same and all(looks_like(p) for p in corners)

        gdwine.wait_until(settled, 15, interval=0.1, what=what)
        return last[0]

    def check_layout(self, b, tabs, first_id, last_id, where):
        """Every visible control of the page lies inside the tab control; none but
        the group boxes overlap another."""
        c = self.controls(b)
        strip = c[ID[tabs]].rect
        shown = {i: c[i] for i in range(first_id, last_id + 1) if i in c and c[i].visible}
        self.assertTrue(shown, where)
        for i, control in shown.items():
            left, top, right, bottom = control.rect
            self.assertTrue(strip[0] <= left < right <= strip[2] and strip[1] < top < bottom <= strip[3],
                            f"{i} {control.rect} outside the tabs {strip} ({where})")
        # The seconds box's arrows stand on its right border, as a buddy's arrows do.
        plain = [i for i, control in shown.items()
                 if not (control.cls == "Button" and control.style & BS_TYPEMASK == BS_GROUPBOX)
                 and i != ID["IDC_OPT_SECONDS_SPIN"]]
        for n, a in enumerate(plain):
            for other in plain[n + 1:]:
                self.assertFalse(overlaps(shown[a].rect, shown[other].rect), f"{a} overlaps {other} ({where})")
        return shown

    # --- the Options page ----------------------------------------------------
    def test_options_set_by_clicks_and_keys_are_saved_and_shown_again(self):
        b, project = self.open_project("options.gdk")
        b.click_step(OPTIONS_STEP)
        b.wait_step(OPTIONS_STEP)
        self.options_tab(b, 0)
        self.assertEqual(self.control(b, "IDC_OPT_SECONDS").text, "5")
        # The seconds box holds 1..60: a number beyond shows the nearest end once the box is left.
        for typed, shown in [("0", "1"), ("99", "60"), ("17", "17")]:
            self.replace_text(b, "IDC_OPT_SECONDS", typed)
            b.keys("Tab")
            self.wait_text(b, "IDC_OPT_SECONDS", shown)
        # The up arrow of the box: 18.
        arrows = self.control(b, "IDC_OPT_SECONDS_SPIN")
        self.session.move_mouse(arrows.rect[0] + (arrows.rect[2] - arrows.rect[0]) // 2, arrows.rect[1] + 3)
        self.session.click(1)
        self.wait_text(b, "IDC_OPT_SECONDS", "18")

        self.assertEqual(self.states(b, ["IDC_OPT_SEQUENTIAL", "IDC_OPT_RANDOM", "IDC_OPT_SHUFFLE"]), ["1", "0", "0"])
        self.press(b, "IDC_OPT_RANDOM")
        self.wait_state(b, "IDC_OPT_RANDOM", "1")
        self.press(b, "IDC_OPT_SHUFFLE")
        self.wait_state(b, "IDC_OPT_SHUFFLE", "1")
        self.assertEqual(self.states(b, ["IDC_OPT_SEQUENTIAL", "IDC_OPT_RANDOM"]), ["0", "0"])
        self.press(b, "IDC_OPT_SPLASH")
        self.wait_state(b, "IDC_OPT_SPLASH", "1")

        # Size and position: the position radios follow the size.
        self.options_tab(b, 1)
        self.assertFalse(self.control(b, "IDC_OPT_POS_RANDOM").enabled)
        self.press(b, "IDC_OPT_SIZE_NONE")
        gdwine.wait_until(lambda: self.control(b, "IDC_OPT_POS_RANDOM").enabled, 10, what="position radios enabled")
        self.press(b, "IDC_OPT_POS_RANDOM")
        self.wait_state(b, "IDC_OPT_POS_RANDOM", "1")
        self.press(b, "IDC_OPT_SIZE_STRETCH")
        gdwine.wait_until(lambda: not self.control(b, "IDC_OPT_POS_CENTER").enabled, 10, what="position disabled")
        self.assertFalse(self.control(b, "IDC_OPT_POS_RANDOM").enabled)
        self.press(b, "IDC_OPT_SIZE_RESIZE_BIG")
        gdwine.wait_until(lambda: self.control(b, "IDC_OPT_POS_RANDOM").enabled, 10, what="position enabled again")
        self.assertEqual(self.control(b, "IDC_OPT_POS_RANDOM").state, "1")

        # Effects: none, then two ticked with the keyboard; a click on an item plays it in the preview.
        self.options_tab(b, 2)
        self.assertEqual(self.control(b, "IDC_OPT_EFFECTS").state, ",".join(map(str, range(120))))
        self.wait_preview(b, is_sky, "the preview showing the first sample")
        self.session.screenshot(SHOTS / "effects-before.png")
        self.press(b, "IDC_OPT_SELECT_NONE")
        self.wait_state(b, "IDC_OPT_EFFECTS", "none")
        effects = self.control(b, "IDC_OPT_EFFECTS").rect
        self.session.move_mouse(effects[0] + 70, effects[1] + 8 + ROW * 2)
        self.session.click(1)
        self.wait_preview(b, is_orange_or_brown, "the clicked effect to end on the second sample")
        self.session.screenshot(SHOTS / "effects-after-first-click.png")
        b.keys("space", "Down", "Down", "Down", "space")
        self.wait_state(b, "IDC_OPT_EFFECTS", "2,5")
        # A second click plays towards the first sample again.
        self.session.move_mouse(effects[0] + 70, effects[1] + 8 + ROW * 7)
        self.session.click(1)
        self.wait_preview(b, is_sky, "the second click's effect to end on the first sample")
        self.assertEqual(self.control(b, "IDC_OPT_EFFECTS").state, "2,5", "a click on an item ticks nothing")
        # The speed: End goes to Fast (10), Left one step back.
        self.press(b, "IDC_OPT_SPEED")
        b.keys("End", "Left")
        self.wait_state(b, "IDC_OPT_SPEED", "9")

        self.options_tab(b, 3)
        mask = "C:\\masks\\oval.png"
        self.replace_text(b, "IDC_OPT_MASK", mask)

        self.options_tab(b, 4)
        self.assertEqual(self.states(b, ["IDC_OPT_MUTE", "IDC_OPT_MUTE_VIDEO", "IDC_OPT_LOOP", "IDC_OPT_SHUFFLE_MUSIC",
                                         "IDC_OPT_PLAY_ONE_RANDOM"]), ["0", "0", "1", "0", "0"])
        for name in ["IDC_OPT_MUTE_VIDEO", "IDC_OPT_LOOP", "IDC_OPT_SHUFFLE_MUSIC"]:
            before = self.control(b, name).state
            self.press(b, name)
            self.wait_state(b, name, "0" if before == "1" else "1")
        sound = "C:\\sounds\\chime.wav"
        self.replace_text(b, "IDC_OPT_SOUND", sound)

        # Exit conditions: the last one set cannot be cleared.
        self.options_tab(b, 5)
        self.assertEqual(self.states(b, EXIT_BOXES), ["1", "1", "1", "0"])
        for name in EXIT_BOXES[:2]:
            self.press(b, name)
            self.wait_state(b, name, "0")
        self.press(b, "IDC_OPT_EXIT_KEYBOARD")
        self.session.screenshot(SHOTS / "exit-last-box.png")
        # Let the click reach the page: a following box click proves it was handled first.
        self.press(b, "IDC_OPT_DISABLE_DUAL")
        self.wait_state(b, "IDC_OPT_DISABLE_DUAL", "1")
        self.assertEqual(self.states(b, EXIT_BOXES), ["0", "0", "1", "0"])
        self.press(b, "IDC_OPT_EXIT_ESCAPE")
        self.wait_state(b, "IDC_OPT_EXIT_ESCAPE", "1")
        self.press(b, "IDC_OPT_EXIT_KEYBOARD")
        self.wait_state(b, "IDC_OPT_EXIT_KEYBOARD", "0")
        self.press(b, "IDC_OPT_WALLPAPER")
        self.wait_state(b, "IDC_OPT_WALLPAPER", "0")

        self.options_tab(b, 6)
        self.press(b, "IDC_OPT_HIDE_SOUND")
        self.wait_state(b, "IDC_OPT_HIDE_SOUND", "1")

        self.save(b, project)
        s = saved_settings(project)
        expected = dict(Seconds="18", Order="2", SplashStart="True", DesktopStart="False", StretchMode="5",
                        Effect="0306", EffectSpeed="9", DefaultMask=mask, Mute="False", MuteVideo="True",
                        Loop="False", Shuffle="True", PlayOneRandom="False", DefaultEnterSound=sound,
                        ExitMouseMove="False", ExitMouseButton="False", ExitKeyboard="False", ExitESC="True",
                        DisableTwoMonitors="True", AllowSetWallpaper="False", HideUIGeneral="False",
                        HideUISound="True")
        self.assertEqual({k: s.get(k) for k in expected}, expected)

        # Another builder opens the file and shows the same.
        b.close()
        b2 = self.start(self.win(project), caption=f"{TITLE} - options.gdk")
        b2.click_step(OPTIONS_STEP)
        b2.wait_step(OPTIONS_STEP)
        c = self.controls(b2)
        shown = {n: c[ID[n]].state for n in ["IDC_OPT_SHUFFLE", "IDC_OPT_SPLASH", "IDC_OPT_SIZE_RESIZE_BIG",
                                              "IDC_OPT_POS_RANDOM", "IDC_OPT_EFFECTS", "IDC_OPT_SPEED",
                                              "IDC_OPT_LOOP", "IDC_OPT_EXIT_ESCAPE", "IDC_OPT_EXIT_KEYBOARD",
                                              "IDC_OPT_HIDE_SOUND"]}
        self.assertEqual(shown, {"IDC_OPT_SHUFFLE": "1", "IDC_OPT_SPLASH": "1", "IDC_OPT_SIZE_RESIZE_BIG": "1",
                                 "IDC_OPT_POS_RANDOM": "1", "IDC_OPT_EFFECTS": "2,5", "IDC_OPT_SPEED": "9",
                                 "IDC_OPT_LOOP": "0", "IDC_OPT_EXIT_ESCAPE": "1", "IDC_OPT_EXIT_KEYBOARD": "0",
                                 "IDC_OPT_HIDE_SOUND": "1"})
        self.assertEqual([c[ID[n]].text for n in ["IDC_OPT_SECONDS", "IDC_OPT_MASK", "IDC_OPT_SOUND"]],
                         ["18", mask, sound])
        # Showing an opened project marks nothing: a new project follows without the save question.
        b2.keys("ctrl+n")
        b2.main(TITLE).wait(15)

    def test_options_mask_and_sound_browse_start_in_the_clip_art_folders(self):
        b, project = self.open_project("clipart.gdk")
        b.click_step(OPTIONS_STEP)
        b.wait_step(OPTIONS_STEP)
        chosen = {}
        for tab, button, box, folder, name in [(3, "IDC_OPT_MASK_BROWSE", "IDC_OPT_MASK", "masks", "Oval.bmp"),
                                               (4, "IDC_OPT_SOUND_BROWSE", "IDC_OPT_SOUND", "sounds", "Chime.wav")]:
            self.options_tab(b, tab)
            self.press(b, button)
            # Only the file's name is typed: the dialog opened in the builder's clip art folder.
            self.type_into_dialog(b, "Open", name)
            expected = self.win(gdwine.DIST / "clipart" / folder / name)
            gdwine.wait_until(lambda: self.control(b, box).text.lower() == expected.lower(), 10, interval=0.2,
                              what=f"{box} = {expected}")
            chosen[box] = self.control(b, box).text
        self.save(b, project)
        s = saved_settings(project)
        self.assertEqual((s.get("DefaultMask"), s.get("DefaultEnterSound")), (chosen["IDC_OPT_MASK"], chosen["IDC_OPT_SOUND"]))

    # --- the Create page -------------------------------------------------------
    def test_create_page_paths_and_boxes_are_saved_and_build_to_the_typed_path(self):
        out = self.work / "out"
        out.mkdir(exist_ok=True)
        b, project = self.open_project("create.gdk", SSTitle="Paths Saver")
        b.click_step(CREATE_STEP)
        b.wait_step(CREATE_STEP)
        self.create_tab(b, 0)
        self.session.screenshot(SHOTS / "create-preview-tab.png")
        # Preview Screensaver runs the preview build: the screensaver shows full screen.
        self.press(b, "IDC_CREATE_PREVIEW")
        b.press(b.message_box(NO_IMAGES), IDYES)
        saver = self.session.wait_window("^Paths Saver$", timeout=60)
        self.assertEqual(self.session.settled_geometry(saver, (0, 0, 1024, 768)), (0, 0, 1024, 768))
        self.session.screenshot(SHOTS / "create-preview-running.png")
        self.session.key("space")
        gdwine.wait_until(lambda: not self.session.find_windows("^Paths Saver$"), 15, what="the preview to end")

        self.create_tab(b, 1)
        self.assertEqual(self.states(b, ["IDC_CREATE_EXECUTE", "IDC_CREATE_INSTALL"]), ["0", "1"])
        target = self.win(out / "Typed.scr")
        self.replace_text(b, "IDC_CREATE_OUTPUT", target)
        self.press(b, "IDC_CREATE_EXECUTE")
        self.wait_state(b, "IDC_CREATE_EXECUTE", "1")
        self.press(b, "IDC_CREATE_INSTALL")
        self.wait_state(b, "IDC_CREATE_INSTALL", "0")

        # "click here" goes to the setup tab.
        self.press(b, "IDC_CREATE_SETUP_LINK")
        gdwine.wait_until(lambda: self.control(b, "IDC_CREATE_SETUP_OUTPUT").visible, 10, what="the setup tab")
        self.assertFalse(self.control(b, "IDC_CREATE_OUTPUT").visible)
        self.assertEqual(self.states(b, ["IDC_CREATE_ADD_REMOVE", "IDC_CREATE_START_MENU", "IDC_CREATE_DESKTOP",
                                         "IDC_CREATE_TEST_INSTALL"]), ["1", "0", "0", "0"])
        self.assertFalse(self.control(b, "IDC_CREATE_SETUP_CD").visible)
        setup = self.win(out / "Typed Setup.exe")
        self.replace_text(b, "IDC_CREATE_SETUP_OUTPUT", setup)
        for name in ["IDC_CREATE_ADD_REMOVE", "IDC_CREATE_START_MENU", "IDC_CREATE_DESKTOP", "IDC_CREATE_TEST_INSTALL"]:
            before = self.control(b, name).state
            self.press(b, name)
            self.wait_state(b, name, "0" if before == "1" else "1")
        self.session.screenshot(SHOTS / "create-setup-tab-set.png")

        self.save(b, project)
        s = saved_settings(project)
        expected = dict(Output=target, Outputx=setup, Execute="True", InstallWin="False", AddRemove="False",
                        StartMenu="True", DesktopShortcuts="True", TestInstall="False")
        self.assertEqual({k: s.get(k) for k in expected}, expected)

        # Browse puts the save dialog's file into the box; the build writes there.
        self.create_tab(b, 1)
        self.press(b, "IDC_CREATE_EXECUTE")  # no run after this build
        self.wait_state(b, "IDC_CREATE_EXECUTE", "0")
        self.press(b, "IDC_CREATE_OUTPUT_BROWSE")
        self.type_into_dialog(b, "Save As", self.win(out / "Browsed"))
        browsed = self.win(out / "Browsed.scr")
        self.wait_text(b, "IDC_CREATE_OUTPUT", browsed)
        self.press(b, "IDC_CREATE_SCREENSAVER")
        box = b.message_box(NO_IMAGES)
        b.press(box, IDYES)
        gdwine.wait_until(lambda: (out / "Browsed.scr").is_file() and (out / "Browsed.scr").stat().st_size > 0, 60,
                          what="Browsed.scr written")
        self.assertFalse((out / "Typed.scr").exists())
        # The main window takes keys again once the build has ended.
        Probe(self.session, "Creating Screensaver").gone(30)
        gdwine.wait_until(lambda: self.controls(b)["window"].enabled, 15, interval=0.2, what="the window enabled")
        self.session.screenshot(SHOTS / "create-built.png")
        self.save(b, project)
        self.assertEqual(saved_settings(project)["Output"], browsed)

    # --- both pages at 96 and 144 DPI ------------------------------------------
    def test_every_tab_at_96_and_144_dpi(self):
        try:
            for dpi in (96, 144):
                self.session.reg_add(DESKTOP_KEY, "LogPixels", "REG_DWORD", str(dpi))
                b = self.start()
                b.click_step(OPTIONS_STEP)
                b.wait_step(OPTIONS_STEP)
                for index, name in enumerate(OPTIONS_TABS):
                    self.options_tab(b, index)
                    self.session.screenshot(SHOTS / f"options-{index}-{dpi}dpi.png")
                    shown = self.check_layout(b, "IDC_OPTIONS_TABS", ID["IDC_OPTIONS_TABS"] + 1,
                                              ID["IDC_OPT_HIDE_BEHAVIOR"], f"{name} at {dpi} DPI")
                    self.assertIn(ID[OPTIONS_MARKERS[index]], shown)
                preview = self.control(b, "IDC_OPT_EFFECT_PREVIEW")
                b.click_step(CREATE_STEP)
                b.wait_step(CREATE_STEP)
                for index in range(3):
                    self.create_tab(b, index)
                    self.session.screenshot(SHOTS / f"create-{index}-{dpi}dpi.png")
                    self.check_layout(b, "IDC_CREATE_TABS", ID["IDC_CREATE_TABS"] + 1, ID["IDC_CREATE_SETUP_CD"],
                                      f"create tab {index} at {dpi} DPI")
                b.close()
                self.session.wait_exit(b.proc, 15)
                # The preview keeps the samples' size in pixels (2 pixels of edge on each side).
                self.assertEqual((preview.rect[2] - preview.rect[0], preview.rect[3] - preview.rect[1]), (123, 99))
        finally:
            self.session.reg_add(DESKTOP_KEY, "LogPixels", "REG_DWORD", "96")


if __name__ == "__main__":
    unittest.main()
