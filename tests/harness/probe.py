"""Another process's windows as tests/tools/dialog_probe.exe reports them: each control's place,
state and text, so that clicks can be aimed and what a window shows compared."""

import os
from pathlib import Path
from typing import NamedTuple

from tests.harness import gdwine

PROBE = Path(os.environ.get("GD_DIALOG_PROBE", gdwine.BUILD_ROOT / "win64" / "tests" / "dialog_probe.exe"))


class Control(NamedTuple):
    cls: str
    visible: bool
    enabled: bool
    state: str
    rect: tuple
    text: str
    style: int

    def centre(self):
        left, top, right, bottom = self.rect
        return (left + right) // 2, (top + bottom) // 2


def parse_probe_output(out, prefer_visible=False):
    """The probe's lines as {control id or "client"/"window": Control}. With `prefer_visible`, of
    several controls under one key (pages share id 0) the visible one is kept."""
    result = {}
    for line in out.splitlines():
        f = line.split("\t")
        if len(f) < 8:
            continue
        # Controls by their id; "client", "window" and toolbar buttons ("tb" + command id) by name.
        key = int(f[0]) if f[0].lstrip("-").isdigit() else f[0]
        control = Control(f[1], f[2] == "1", f[3] == "1", f[4], tuple(int(v) for v in f[5].split()), f[6],
                          int(f[7], 16))
        if not prefer_visible or key not in result or control.visible:
            result[key] = control
    return result


def overlaps(a, b):
    """Whether two rectangles (left, top, right, bottom) share any pixel."""
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


class Probe:
    """A top-level window by caption and class, seen through the probe."""

    def __init__(self, session, caption, cls=None):
        self.session, self.caption, self.cls = session, caption, cls

    def controls(self):
        args = [PROBE, self.caption] + ([self.cls] if self.cls else [])
        code, out = self.session.wine_command(*args, timeout=30)
        # Several controls share id 0 (the pages): keep the visible one.
        return parse_probe_output(out, prefer_visible=True) if code == 0 else None

    def wait(self, timeout=30):
        """The window's controls once it shows. Only that: a check of what it shows waits for that
        (wait_for)."""
        return gdwine.wait_until(self.controls, timeout, interval=0.2, what=f"window {self.caption!r}")

    def wait_for(self, condition, what, timeout=30):
        """The window's controls once `condition(controls)` holds."""
        def ready():
            c = self.controls()
            return c if c and condition(c) else None
        return gdwine.wait_until(ready, timeout, interval=0.2, what=f"{what} in {self.caption!r}")

    def gone(self, timeout=15):
        gdwine.wait_until(lambda: self.controls() is None, timeout, interval=0.2, what=f"{self.caption!r} to close")

    def texts(self):
        return [c.text for c in (self.controls() or {}).values()]
