"""The builder as a user meets it with the tour's project open: the Media page once every row
shows its thumbnail, the Background page, the Options page's effects, and the Create page, from
which Create Screensaver (F9) builds the .scr. Driven with real keys and clicks through the
scenarios' harness (tests/harness/builder.py)."""

import subprocess

from tests.harness import gdwine
from tests.harness.builder import ID, IDNO, OPTIONS_MARKERS, SAVE_QUESTION, TITLE, Builder
from tests.harness.probe import Probe
from tests.harness.scenario import ROW

PROGRESS = "Creating Screensaver"
THUMBNAIL = (3, 3, 72, 54)  # a media row's thumbnail: left, top, width, height within the row at 96 DPI


def mean_colour(png, crop=None):
    """The mean (r, g, b) of a picture or of the part (x, y, w, h) of it."""
    args = ["convert", str(png)]
    if crop:
        x, y, w, h = crop
        args += ["-crop", f"{w}x{h}+{x}+{y}", "+repage"]
    out = subprocess.run(args + ["-resize", "1x1!", "-depth", "8", "txt:-"], check=True, capture_output=True,
                         text=True, timeout=60).stdout
    return tuple(int(v) for v in out.splitlines()[1].split("(")[1].split(")")[0].split(",")[:3])


def near(p, q, tolerance):
    return all(abs(a - b) <= tolerance for a, b in zip(p, q))


class BuilderTour:
    def __init__(self, session, project, shots):
        self.session, self.project, self.shots = session, project, shots
        self.caption = f"{TITLE} - {project.name}"
        self.builder = None

    def __enter__(self):
        b = Builder(self.session, self.session.windows_path(self.project), cwd=self.project.parent)
        b.extra_captions = (self.caption,)
        self.main = b.wait_main(self.caption, timeout=60)
        self.builder = b
        return self

    def __exit__(self, *exc):
        if self.builder:
            self.builder.close()
        return False

    def window_shot(self, name):
        """The builder's window alone, as Windows places it (its frame and title bar), as a PNG in
        the shots folder."""
        shot = self.shots / f"{name}.png"
        left, top, right, bottom = self.builder.main_controls(self.caption)["window"].rect
        whole = self.shots / f"{name}-screen.png"
        self.session.screenshot(whole)
        subprocess.run(["convert", str(whole), "-crop", f"{right - left}x{bottom - top}+{left}+{top}", "+repage",
                        str(shot)], check=True, timeout=60)
        whole.unlink()
        return shot

    def settled_shot(self, name, timeout=20):
        """A screenshot once two in a row are the same: the page has painted everything."""
        last = [None]

        def same():
            shot = self.window_shot(name)
            pixels = signature(shot)
            done = pixels == last[0]
            last[0] = pixels
            return shot if done else None

        return gdwine.wait_until(same, timeout, interval=0.3, what=f"the {name} page to paint")

    def media_page(self, photos):
        """The Media page once each row's thumbnail is its picture: `photos` are the files of the
        rows in order (a video's row has its own frame, checked to be no flat placeholder)."""
        controls = self.builder.main_controls(self.caption)
        left, top, _, _ = controls[ID["IDC_MEDIA_LIST"]].rect
        expected = [mean_colour(p) if p.suffix.lower() == ".jpg" else None for p in photos]
        screen = self.shots / "media-check.png"

        def thumbnails_shown():
            self.session.screenshot(screen)
            for row, want in enumerate(expected):
                area = (left + 1 + THUMBNAIL[0], top + 1 + ROW * row + THUMBNAIL[1], THUMBNAIL[2], THUMBNAIL[3])
                if area[1] + area[3] > controls[ID["IDC_MEDIA_LIST"]].rect[3]:
                    break  # below the list's view
                got = mean_colour(screen, area)
                if want is not None and not near(got, want, 28):
                    return False
                if want is None and spread(screen, area) < 8:
                    return False
            return True

        gdwine.wait_until(thumbnails_shown, 60, interval=0.5, what="every row's thumbnail")
        screen.unlink()
        return self.settled_shot("builder-media")

    def step(self, index, name):
        self.builder.click_step(index)
        self.builder.wait_step(index)
        return self.settled_shot(name)

    def options_effects(self, effects):
        """The Options page on its effects tab: the project's effects (numbers from 1) ticked, the
        list moved by the keyboard to the first of them, whose row then shows highlighted."""
        b = self.builder
        b.click_step(4)
        b.wait_step(4)
        tabs = b.main_controls(self.caption)[ID["IDC_OPTIONS_TABS"]].rect
        self.session.move_mouse(tabs[0] + 12, tabs[1] + 8)
        self.session.click(1)
        b.keys(*(["Left"] * 8 + ["Right"] * 2))
        marker = ID[OPTIONS_MARKERS[2]]
        ticked = ",".join(str(n - 1) for n in sorted(effects))
        gdwine.wait_until(lambda: (lambda c: c.visible and c.state == ticked)(b.main_controls(self.caption)[marker]),
                          10, interval=0.2, what=f"the effects tab with {ticked} ticked")
        # A click on a name plays it in the preview and ticks nothing; Down moves the selection.
        box = b.main_controls(self.caption)[marker].rect
        self.session.move_mouse(box[0] + 70, box[1] + 8)
        self.session.click(1)
        b.keys(*["Down"] * (min(effects) - 1))
        gdwine.wait_until(lambda: b.main_controls(self.caption)[marker].state == ticked, 10, interval=0.2,
                          what="the ticks kept")
        # The preview animates: the first shot after the keys is kept.
        return self.window_shot("builder-effects")

    def create(self, screensaver, timeout=180):
        """Create Screensaver (F9) on the Create page; returns once the .scr is written and the
        progress window has closed."""
        screensaver.unlink(missing_ok=True)
        self.builder.keys("F9")
        progress = Probe(self.session, PROGRESS, "#32770")
        gdwine.wait_until(lambda: screensaver.exists() and progress.controls() is None, timeout, interval=0.3,
                          what=f"{screensaver.name} to be built")
        # The main window takes input again once the build is over.
        gdwine.wait_until(lambda: self.builder.main_controls(self.caption)["window"].enabled, 30, interval=0.2,
                          what="the builder after the build")
        return screensaver

    def close(self):
        """Closes the builder as a user does; should it ask to save the project, the answer is No."""
        self.builder.keys("alt+F4")
        box = Probe(self.session, TITLE, "#32770")
        asked = lambda: any(t.startswith(SAVE_QUESTION) for t in box.texts())  # noqa: E731
        gdwine.wait_until(lambda: self.builder.proc.poll() is not None or asked(), 20, interval=0.2,
                          what="the builder to close or ask")
        if self.builder.proc.poll() is None:
            self.builder.press(box, IDNO)
        try:
            return self.session.wait_exit(self.builder.proc, 20)
        except gdwine.WaitTimeout:
            self.session.screenshot(self.shots / "builder-close.png")
            raise


def signature(png):
    """A digest of a picture's pixels alone (a PNG's bytes also hold the time it was written)."""
    return subprocess.run(["identify", "-format", "%#", str(png)], check=True, capture_output=True, text=True,
                          timeout=60).stdout


def spread(png, crop):
    """The standard deviation of the part's brightness, 0 to 255: 0 is a flat colour."""
    x, y, w, h = crop
    out = subprocess.run(["convert", str(png), "-crop", f"{w}x{h}+{x}+{y}", "+repage", "-colorspace", "gray",
                          "-format", "%[fx:standard_deviation*255]", "info:"], check=True, capture_output=True,
                         text=True, timeout=60).stdout
    return float(out)
