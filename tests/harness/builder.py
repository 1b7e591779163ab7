"""The builder (glimdeck.exe) as the scenarios drive it: its main window's captions, steps and
control ids, a running builder with the main window and message box waits, and the ids of the
windows it opens that more than one scenario module looks at."""

from tests.harness import gdwine
from tests.harness.probe import Probe
from tests.harness.resource_ids import read_ids

BUILDER = gdwine.DIST / "glimdeck.exe"
TITLE = "Glimmerdeck 4"
MAIN_CLASS = "GlimmerdeckBuilder"
DESKTOP_KEY = "HKCU\\Control Panel\\Desktop"
BUILDER_KEY = "HKCU\\Software\\Orvanex\\Glimmerdeck\\4.0"
NEW_PROJECT = gdwine.CHECKOUT / "builder" / "project" / "tests" / "new_project.gdk"
DEMO = gdwine.CHECKOUT / "demo" / "Demo.gdk"

STEPS = [
    ("Media", "Add your images and videos"),
    ("Music", "Add your sound files"),
    ("Background", "Customize screen saver background"),
    ("Information", "Enter some info about your screen saver"),
    ("Options", "Set options for your screen saver"),
    ("Special", "Add special features to your screen saver"),
    ("Create", "Create, preview and save your screen saver"),
]
SAVE_QUESTION = "Do you want to save the changes to project?"
NO_IMAGES = "Your screen saver does not contain any images."
MISSING_FILES = "One or more image files used in your screensaver project could not be found."
UNREADABLE = TITLE + " could not open the project."
IDOK, IDCANCEL, IDYES, IDNO = 1, 2, 6, 7

# The main window's controls.
ID = read_ids("builder/ui/frame_ids.h")
# The item properties window's controls, and a control of each of its tabs that shows only there.
PID = read_ids("builder/ui/properties/properties_ids.h", IDOK=IDOK, IDCANCEL=IDCANCEL)
TAB_MARKERS = ["IDC_PROP_TEXT", "IDC_PROP_SIZE_RESIZE", "IDC_PROP_SECONDS", "IDC_PROP_USE_EFFECTS"]
# The Options and Create pages' tabs: a control of each that shows only there.
OPTIONS_MARKERS = ["IDC_OPT_SECONDS", "IDC_OPT_SIZE_RESIZE", "IDC_OPT_EFFECTS", "IDC_OPT_MASK", "IDC_OPT_MUTE",
                   "IDC_OPT_EXIT_MOUSE_MOVE", "IDC_OPT_HIDE_GENERAL"]
CREATE_MARKERS = ["IDC_CREATE_PREVIEW", "IDC_CREATE_OUTPUT", "IDC_CREATE_SETUP_OUTPUT"]
EFFECT_ROW = 17  # effect list rows at 96 DPI


def scaled(length, dpi):
    return (length * dpi + 48) // 96


def gradient_picture(dpi, n):
    """Picture n (1..8) of the Background page's gradient row, relative to the row's corner: left, top, size."""
    size, gap, margin = scaled(46, dpi), scaled(14, dpi), scaled(4, dpi) + 1
    return margin + (n - 1) * (size + gap), margin, size


class Builder:
    """A running glimdeck.exe."""

    def __init__(self, session, *args, env=None, cwd=None, program=BUILDER):
        self.session = session
        self.proc = session.run(program, *args, env=env, cwd=cwd)

    def main(self, caption=TITLE):
        return Probe(self.session, caption, MAIN_CLASS)

    def wait_main(self, caption=TITLE, timeout=60):
        try:
            return self.main(caption).wait(timeout)
        except gdwine.WaitTimeout as e:
            # Say what the display showed instead: a builder that ended, or a window of another caption.
            code = self.proc.poll()
            shown = self.session.window_names()
            shot = self.session.screenshot(gdwine.BUILD_ROOT / "e2e-shots" / "failures" / f"no-{caption}.png")
            self.session.end(self.proc)
            state = f"ended with {code}" if code is not None else "still running"
            raise gdwine.WaitTimeout(f"{e}; the builder {state}; windows shown: {shown}; screen: {shot}") from e

    def message_box(self, text_start, timeout=20):
        """Waits for a message box captioned with the application title that says `text_start`."""
        box = Probe(self.session, TITLE, "#32770")
        gdwine.wait_until(lambda: any(t.startswith(text_start) for t in box.texts()), timeout, interval=0.2,
                          what=f"message {text_start!r}")
        return box

    def press(self, probe, control_id):
        """Clicks a control of the window `probe` sees once it shows and takes clicks."""
        def ready():
            c = (probe.controls() or {}).get(control_id)
            return c if c and c.visible and c.enabled else None
        c = gdwine.wait_until(ready, 10, what=f"control {control_id} shown and enabled")
        x, y = c.centre()
        self.session.move_mouse(x, y)
        self.session.click(1)

    def keys(self, *names):
        self.session.xdotool("key", "--delay", "40", *names)

    def click_step(self, index):
        controls = self.main_controls()
        tree = controls[ID["IDC_STEP_TREE"]]
        height = int(tree.state.split("/")[2])
        left, top, _, _ = tree.rect
        self.session.move_mouse(left + 70, top + 2 + height * index + height // 2)
        self.session.click(1)

    def main_controls(self, caption=None):
        return gdwine.wait_until(lambda: self.window_controls(caption), 10, what="main window")

    def window_controls(self, caption=None):
        if caption:
            return self.main(caption).controls()
        # The caption changes with the project: find the window by its class alone.
        for name in (TITLE,) + tuple(self.extra_captions):
            controls = self.main(name).controls()
            if controls:
                return controls
        return None

    extra_captions = ()

    def step_shown(self):
        """(selected tree node, caption, description) as the window shows them now."""
        c = self.main_controls()
        return (int(c[ID["IDC_STEP_TREE"]].state.split("/")[0]), c[ID["IDC_TITLE_CAPTION"]].text,
                c[ID["IDC_TITLE_DESCRIPTION"]].text)

    def wait_step(self, index):
        expected = (index,) + STEPS[index]
        return gdwine.wait_until(lambda: self.step_shown() == expected, 10, interval=0.2,
                                 what=f"step {index} shown")

    def close(self):
        self.session.end(self.proc)
