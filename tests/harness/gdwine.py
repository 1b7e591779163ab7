"""Runs Windows programs under Wine on a virtual display and looks at them.

Used by the end-to-end scenarios and the demo. A session uses the caller's
display, Wine prefix and server when the test script already started them
(DISPLAY and WINEPREFIX set); otherwise it starts its own through
scripts/lib/wine-env.sh and stops them again. Every wait is bounded; every
process started is ended by its process id.
"""

import os
import re
import shutil
import signal
import subprocess
import tempfile
import time
from pathlib import Path

CHECKOUT = Path(__file__).resolve().parents[2]
BUILD_ROOT = Path(os.environ.get("GD_BUILD_ROOT", CHECKOUT / "build"))
DIST = Path(os.environ.get("GD_DIST", CHECKOUT / "dist"))
NATIVE_BUILD = Path(os.environ.get("GD_NATIVE_BUILD", BUILD_ROOT / "native"))


class WaitTimeout(AssertionError):
    pass


def wait_until(predicate, timeout, interval=0.1, what="condition"):
    """Polls predicate until it returns a true value; raises WaitTimeout after timeout seconds."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise WaitTimeout(f"timed out after {timeout}s waiting for {what}")
        time.sleep(interval)


def settled(read, expected, timeout=10, interval=0.2):
    """What read() gives once it is `expected` (a value, or a test of the value), or what it gives
    when the time is up. For checks of what another process shows: it gets there in its own time,
    and the assertion that follows says what was seen when it did not."""
    good = expected if callable(expected) else (lambda value: value == expected)
    try:
        return wait_until(lambda: (lambda v: (v,) if good(v) else None)(read()), timeout, interval)[0]
    except WaitTimeout:
        return read()


class WineSession:
    """A display plus a Wine prefix with a running server."""

    def __init__(self, screen="1024x768x24"):
        self.screen = screen
        self.env = dict(os.environ)
        self._owned = []  # processes we started for the session itself
        self._programs = []  # Windows programs started through run()

    def __enter__(self):
        if self.env.get("DISPLAY") and self.env.get("WINEPREFIX"):
            return self
        # Start our own display, prefix and server with the shell helpers.
        script = (
            f"source {CHECKOUT}/scripts/lib/wine-env.sh; wine_env_init; "
            f"display_start {self.screen}; wineserver_start; "
            'echo "DISPLAY=$DISPLAY"; echo "PIDS=${GD_STARTED_PIDS[*]}"'
        )
        out = subprocess.run(["bash", "-c", script], check=True, capture_output=True, text=True,
                             env=self.env, timeout=300).stdout
        for line in out.splitlines():
            if line.startswith("DISPLAY="):
                self.env["DISPLAY"] = line.split("=", 1)[1]
            elif line.startswith("PIDS="):
                self._owned = [int(p) for p in line.split("=", 1)[1].split()]
        self.env.update(WINEPREFIX=str(BUILD_ROOT / "wineprefix"), WINEDEBUG="-all",
                        WINEDLLOVERRIDES="mscoree,mshtml=", WINEARCH="win64")
        return self

    def __exit__(self, *exc):
        for proc in self._programs:
            self.end(proc)
        if self._owned:
            subprocess.run(["wineserver", "-k"], env=self.env, timeout=30)
            for pid in self._owned:
                try:
                    os.kill(pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        return False

    # --- programs -------------------------------------------------------
    def run(self, program, *args, cwd=None, env=None):
        """Starts a Windows program under Wine; returns its Popen. `env` adds to or
        replaces variables of the session's environment for this program only."""
        proc = subprocess.Popen(["wine", str(program), *map(str, args)], env=dict(self.env, **(env or {})), cwd=cwd,
                                stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL, start_new_session=True)
        self._programs.append(proc)
        return proc

    def wait_exit(self, proc, timeout):
        """Waits for the program to end; returns its exit code."""
        try:
            return proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired as e:
            raise WaitTimeout(f"program still running after {timeout}s") from e

    def end(self, proc):
        """Ends a program we started, by its process group."""
        if proc.poll() is None:
            try:
                os.killpg(proc.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            proc.wait(timeout=10)

    # --- windows and input ---------------------------------------------
    def xdotool(self, *args, check=True):
        r = subprocess.run(["xdotool", *map(str, args)], env=self.env, capture_output=True, text=True,
                           timeout=20)
        if check and r.returncode != 0:
            raise RuntimeError(f"xdotool {' '.join(map(str, args))} failed: {r.stderr.strip()}")
        return r.stdout.strip()

    def find_windows(self, name):
        """X window ids whose name matches the regular expression, visible ones only."""
        out = self.xdotool("search", "--onlyvisible", "--name", name, check=False)
        return [int(w) for w in out.split()]

    def wait_window(self, name, timeout=20):
        return wait_until(lambda: self.find_windows(name), timeout, what=f"window {name!r}")[0]

    def window_name(self, window):
        return self.xdotool("getwindowname", window)

    def window_geometry(self, window):
        """(x, y, width, height) of an X window."""
        out = self.xdotool("getwindowgeometry", "--shell", window)
        values = dict(line.split("=", 1) for line in out.splitlines() if "=" in line)
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    def settled_geometry(self, window, expected, timeout=10):
        """The window's geometry once it is `expected` (the window manager places a window after it
        shows), else the geometry when the time is up."""
        return settled(lambda: self.window_geometry(window), expected, timeout)

    def move_mouse(self, x, y):
        self.xdotool("mousemove", x, y)

    def click(self, button=1):
        self.xdotool("click", button)

    def key(self, name):
        self.xdotool("key", name)

    # --- looking ------------------------------------------------------------
    def window_names(self):
        """The captions of the display's windows that have one, for failure messages."""
        r = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "."], env=self.env, capture_output=True,
                           text=True, timeout=20)
        names = []
        for window in r.stdout.split():
            n = subprocess.run(["xdotool", "getwindowname", window], env=self.env, capture_output=True, text=True,
                               timeout=20)
            names.append(n.stdout.strip())
        return [n for n in names if n]

    def screenshot(self, path):
        """Saves the whole display as a PNG; returns the path."""
        path = Path(path)
        path.parent.mkdir(parents=True, exist_ok=True)
        subprocess.run(["import", "-window", "root", str(path)], env=self.env, check=True, timeout=30)
        return path

    # --- registry -------------------------------------------------------
    def wine_command(self, *args, timeout=60, cwd=None, env=None):
        """Runs a Wine console command (reg, cmd) to its end; returns (exit code, output)."""
        r = subprocess.run(["wine", *map(str, args)], env=dict(self.env, **(env or {})), capture_output=True, text=True,
                           timeout=timeout, stdin=subprocess.DEVNULL, cwd=cwd)
        return r.returncode, r.stdout

    def gdbuild(self, project, out=None, setup=False, cwd=None, timeout=120, env=None, preview=False):
        """Builds a project with dist/gdbuild.exe; returns (exit code, stdout, stderr)."""
        args = ["wine", str(DIST / "gdbuild.exe"), str(project)]
        if out:
            args += ["--out", str(out)]
        if setup:
            args.append("--setup")
        if preview:
            args.append("--preview")
        r = subprocess.run(args, env=dict(self.env, **(env or {})), capture_output=True, text=True,
                           encoding="utf-8", errors="replace", timeout=timeout, stdin=subprocess.DEVNULL, cwd=cwd)
        return r.returncode, r.stdout, r.stderr

    def reg_add(self, key, value, kind, data, timeout=60):
        """Sets a value and waits until the key holds it. On a loaded machine `wine reg add` now and
        then ends with 1 without a word and without writing: it is asked again until the value reads
        back as set, within `timeout` seconds."""
        expected = int(data, 0) if kind == "REG_DWORD" else data
        comparable = kind in ("REG_DWORD", "REG_SZ", "REG_EXPAND_SZ")
        attempts = []

        def written():
            code, out = self.wine_command("reg", "add", key, "/v", value, "/t", kind, "/d", data, "/f")
            attempts.append((code, out))
            return code == 0 and (not comparable or self.reg_values(key).get(value) == expected)

        try:
            wait_until(written, timeout, interval=0.5, what=f"{key} {value} = {data!r}")
        except WaitTimeout as e:
            raise RuntimeError(f"reg add {key} {value} did not take: {attempts[-3:]!r}") from e

    def reg_delete_key(self, key):
        self.wine_command("reg", "delete", key, "/f")

    def reg_entries(self, key):
        """Every value of a key (not of its subkeys) as {name: (type, data)}: data is an int for
        REG_DWORD, text for REG_SZ and REG_EXPAND_SZ, bytes otherwise; {} when the key is missing.

        The key is exported to a file: `wine reg query` now and then ends with 0 without having
        printed anything into its pipe, which would read as a missing value."""
        with tempfile.TemporaryDirectory() as folder:
            exported = Path(folder) / "key.reg"
            answers = []

            def read():
                exported.unlink(missing_ok=True)
                code, out = self.wine_command("reg", "export", key, self.windows_path(exported), "/y")
                answers.append((code, out))
                if code == 0 and exported.exists():
                    return ("values", _parse_exported_key(exported.read_bytes()))
                # A missing key is said so; an answer without a word (seen under load) is asked again.
                if code == 1 and "Unable to find" in out:
                    return ("missing", {})
                return None

            try:
                return wait_until(read, 30, interval=0.3, what=f"wine reg export {key}")[1]
            except WaitTimeout as e:
                raise RuntimeError(f"wine reg export {key} gave no answer: {answers[-3:]!r}") from e

    def reg_values(self, key):
        """Every value of a key as {name: data} (see reg_entries)."""
        return {name: data for name, (_, data) in self.reg_entries(key).items()}

    def temp_folder(self):
        """The system's temporary folder as the Windows programs see it (TMP before TEMP), on this
        side. Raises when it cannot be found: a scenario must never write where a failed lookup
        would point it (the working folder)."""
        code, out = self.wine_command("cmd", "/c", "echo", "%TMP%")
        lines = out.strip().splitlines()
        windows = lines[-1].strip() if code == 0 and lines else ""
        if not windows or "%" in windows:
            raise RuntimeError(f"the temporary folder is unknown: cmd ended with {code}, printed {out!r}")
        r = subprocess.run(["winepath", "-u", windows], env=self.env, capture_output=True, text=True, timeout=60)
        folder = Path(r.stdout.strip()) if r.returncode == 0 and r.stdout.strip() else None
        if folder is None or not folder.is_absolute() or not folder.is_dir():
            raise RuntimeError(f"the temporary folder {windows!r} has no folder on this side: {r.stdout!r}")
        return folder

    def windows_path(self, unix_path):
        """The path a Windows program sees for a file of ours (Wine maps / to Z:)."""
        return "Z:" + str(Path(unix_path).resolve()).replace("/", "\\")


def _parse_exported_key(raw):
    """The values of the first key in a .reg file written by `reg export`."""
    text = raw.decode("utf-16") if raw[:2] in (b"\xff\xfe", b"\xfe\xff") else raw.decode("utf-8", "replace")
    text = re.sub(r"\\\r?\n\s*", "", text)  # hex data continues on the next line after a backslash
    entries, sections = {}, 0
    for line in text.splitlines():
        if line.startswith("["):
            sections += 1
            continue
        if sections != 1 or not line.startswith(("\"", "@")):
            continue
        name, rest = _read_quoted(line) if line.startswith("\"") else ("", line[1:])
        rest = rest[1:]  # the "="
        if rest.startswith("\""):
            entries[name] = ("REG_SZ", _read_quoted(rest)[0])
        elif rest.startswith("dword:"):
            entries[name] = ("REG_DWORD", int(rest[6:], 16))
        else:
            kind, _, data = rest.partition(":")
            blob = bytes(int(b, 16) for b in data.split(",") if b.strip())
            if kind == "hex(2)":
                entries[name] = ("REG_EXPAND_SZ", blob.decode("utf-16-le").rstrip("\0"))
            else:
                entries[name] = (kind, blob)
    return entries


def _read_quoted(text):
    """Reads a quoted .reg string at the start of text; returns (string, the rest)."""
    out, i = [], 1
    while text[i] != '"':
        if text[i] == "\\":
            i += 1
            out.append({"n": "\n", "r": "\r", "0": "\0"}.get(text[i], text[i]))
        else:
            out.append(text[i])
        i += 1
    return "".join(out), text[i + 1:]


def pixels(png_path, crop=None):
    """Returns the picture as rows of (r, g, b), optionally cropped to (x, y, w, h)."""
    args = ["convert", str(png_path)]
    if crop:
        x, y, w, h = crop
        args += ["-crop", f"{w}x{h}+{x}+{y}", "+repage"]
    ppm = subprocess.run(args + ["-depth", "8", "ppm:-"], check=True, capture_output=True,
                         timeout=60).stdout
    # Binary PPM: "P6", width, height, maxval, each followed by one white-space byte.
    fields, at = [], 0
    while len(fields) < 4:
        while ppm[at:at + 1].isspace():
            at += 1
        end = at
        while not ppm[end:end + 1].isspace():
            end += 1
        fields.append(ppm[at:end])
        at = end
    at += 1
    w, h = int(fields[1]), int(fields[2])
    data = ppm[at:]
    return [[tuple(data[(y * w + x) * 3:(y * w + x) * 3 + 3]) for x in range(w)] for y in range(h)]


def probe(png_path, points):
    """The (r, g, b) of a few pixels of a picture, much faster than reading it whole."""
    return [pixels(png_path, crop=(x, y, 1, 1))[0][0] for x, y in points]


def make_picture(path, spec, size="320x240"):
    """Generates a test picture with ImageMagick, for example spec='gradient:blue-green'."""
    path = Path(path)
    path.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["convert", "-size", size, spec, str(path)], check=True, timeout=60)
    return path


# How a camera stores a photo taken in each of the ways it can be held: the turn
# that makes the stored pixels from the upright picture (ImageMagick's -rotate,
# clockwise), for the EXIF orientations 1, 3, 6 and 8.
STORED_TURN = {1: 0, 3: 180, 6: -90, 8: 90}


def make_camera_photo(path, upright, orientation=1, preview="160x120", quality=90):
    """A camera's JPEG at `path` from the upright picture file `upright`: its
    pixels stored turned as the camera held them, tagged with `orientation`, and
    with an EXIF preview of `preview` size (the stored picture shrunk into it with
    black bars, as cameras make it; None for no preview)."""
    path = Path(path)
    path.parent.mkdir(parents=True, exist_ok=True)
    turn = str(STORED_TURN[orientation])
    subprocess.run(["convert", str(upright), "-rotate", turn, "-quality", str(quality), str(path)], check=True,
                   timeout=120)
    tags = [f"-Orientation#={orientation}"]
    if preview:
        small = path.with_name(path.stem + ".preview.jpg")
        subprocess.run(["convert", str(path), "-resize", preview, "-background", "black", "-gravity", "center",
                        "-extent", preview, "-quality", "85", str(small)], check=True, timeout=60)
        tags.insert(0, f"-ThumbnailImage<={small}")
    subprocess.run(["exiftool", "-q", "-overwrite_original"] + tags + [str(path)], check=True, timeout=60)
    if preview:
        small.unlink()
    return path


def gdpack(out, title, items=(), music=(), background=None, seconds=5, stub=None, bgcolor=None,
           preview=None, presentation=False, hide_pages=False, allow_user_playlist=False,
           language_table=None, website=None, author=None, loop=True, shuffle=False, mute=False,
           mute_video=False, play_one_random=False, web_banner=None, **options):
    """Builds a screensaver from files with the native gdpack tool onto saver.bin.

    bgcolor is a colour value (red in the low byte). An item is a path, or
    (path, {"size": code, "sound": entering-sound path}). Further options pass
    through as gdpack's own: exit="mbke", allow_wallpaper=1, exit_banner=path,
    exit_banner_link=url, exit_address=url, effects="1,5", effect_speed=10, order=1."""
    tool = NATIVE_BUILD / "package" / "tools" / "gdpack"
    args = [str(tool), "--stub", str(stub or DIST / "saver.bin"), "--out", str(out), "--title", title,
            "--seconds", str(seconds)]
    if bgcolor is not None:
        args += ["--bgcolor", hex(bgcolor)]
    if preview:
        args += ["--preview", str(preview)]
    if presentation:
        args += ["--presentation", "1"]
    if hide_pages:
        args += ["--hide-pages", "1"]
    if allow_user_playlist:
        args += ["--allow-user-playlist", "1"]
    if language_table:
        args += ["--language-table", str(language_table)]
    if website:
        args += ["--website", website]
    if author:
        args += ["--author", author]
    for name, value in options.items():
        args += ["--" + name.replace("_", "-"), str(value)]
    for flag, on in (("--shuffle", shuffle), ("--mute", mute), ("--mute-video", mute_video),
                     ("--play-one-random", play_one_random)):
        if on:
            args += [flag, "1"]
    if not loop:
        args += ["--loop", "0"]
    if web_banner:
        args += ["--web-banner", str(web_banner)]
    for item in items:
        path, options = item if isinstance(item, tuple) else (item, {})
        args += ["--item", str(path)]
        if "size" in options:
            args += ["--item-size", str(options["size"])]
        if "sound" in options:
            args += ["--item-sound", str(options["sound"])]
    for m in music:
        args += ["--music", str(m)]
    if background:
        args += ["--background", str(background)]
    subprocess.run(args, check=True, timeout=120)
    return Path(out)


class SmallDisk:
    """A folder on a file system of its own with room for `size` bytes only (a tmpfs, mounted as
    root; Wine reaches it through drive Z:), for what a full disk does to a program. Unmounted on
    leaving. `available` is False where this user cannot mount one."""

    def __init__(self, folder, size):
        self.folder, self.size = Path(folder), size
        self.available = hasattr(os, "geteuid") and os.geteuid() == 0 and shutil.which("mount") is not None
        self._mounted = False

    def __enter__(self):
        self.folder.mkdir(parents=True, exist_ok=True)
        if self.available:
            subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={self.size}", "tmpfs", str(self.folder)],
                           check=True, timeout=30)
            self._mounted = True
        return self

    def fill(self):
        """Takes up what room is left, so the next write fails."""
        with open(self.folder / "filler", "wb") as f:
            try:
                while True:
                    f.write(b"\0" * 65536)
                    f.flush()
            except OSError:
                pass

    def __exit__(self, *exc):
        if self._mounted:
            subprocess.run(["umount", "-l", str(self.folder)], timeout=30)
        return False


def scratch_dir(prefix="gd-e2e-"):
    return Path(tempfile.mkdtemp(prefix=prefix))


def remove_tree(path):
    shutil.rmtree(path, ignore_errors=True)


class OwnDisplaySession(WineSession):
    """Wine on a display of this session's own, of the size asked for, even when the caller
    (scripts/test.sh) already has a display of another size. The Wine server is restarted for
    this display and, on leaving, again for the caller's."""

    def __enter__(self):
        self.outer_env = dict(self.env)
        if not self.env.get("WINEPREFIX"):
            # Alone (not under scripts/test.sh or tests/harness/isolated.py): the build tree's prefix.
            if not (BUILD_ROOT / "wineprefix" / ".gd-ready").exists():
                subprocess.run(["bash", "-c", f"source {CHECKOUT}/scripts/lib/wine-env.sh; wine_env_init"],
                               check=True, env=self.env, timeout=300, stdout=subprocess.DEVNULL)
            self.env.update(WINEPREFIX=str(BUILD_ROOT / "wineprefix"), WINEDEBUG="-all",
                            WINEDLLOVERRIDES="mscoree,mshtml=", WINEARCH="win64")
        subprocess.run(["wineserver", "-k"], env=self.env, timeout=30)
        subprocess.run(["wineserver", "-w"], env=self.env, timeout=120)  # gone before the next one starts
        self.env["DISPLAY"] = self._start_displays()
        self._owned.append(start_window_manager(self.env).pid)
        start_wine_server(self.env)
        return self

    def _start_displays(self):
        """Starts the session's X server(s); returns the display Wine runs on."""
        return self._start_server(["Xvfb", "-screen", "0", self.screen, "-nolisten", "tcp"])

    def _start_server(self, command):
        """Starts an X server on a display it chooses; returns ':N'."""
        proc, display = start_x_server(command, self.env)
        self._owned.append(proc.pid)
        return display

    def __exit__(self, *exc):
        for proc in self._programs:
            self.end(proc)
        subprocess.run(["wineserver", "-k"], env=self.env, timeout=30)
        subprocess.run(["wineserver", "-w"], env=self.env, timeout=120)
        for pid in reversed(self._owned):
            try:
                os.kill(pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        if self.outer_env.get("DISPLAY") and self.outer_env.get("WINEPREFIX"):
            start_wine_server(self.outer_env)
        return False


class MonitorSession(OwnDisplaySession):
    """Wine on several monitors: Xephyr with one screen per monitor and Xinerama inside an Xvfb.

    `monitors` are (left, top, width, height) as Windows sees them, the primary's first at (0, 0);
    the others may lie left of or above it, with gaps. Xephyr places each screen with -origin,
    shifted so that the leftmost and topmost edges are at 0 of its root window, and Wine makes the
    first screen the primary, at (0, 0). The root window is white where no monitor's window covers
    it: the desktop. Screenshots and xdotool use root coordinates: `root_point` converts."""

    DESKTOP_RGB = (255, 255, 255)

    def __init__(self, monitors, **kwargs):
        super().__init__(**kwargs)
        self.monitors = [tuple(m) for m in monitors]
        self.origin = (min(m[0] for m in self.monitors), min(m[1] for m in self.monitors))

    def root_point(self, x, y):
        """Where the Windows desktop point (x, y) is on the root window."""
        return x - self.origin[0], y - self.origin[1]

    def root_area(self, monitor):
        """Monitor number `monitor` as (x, y, width, height) on the root window."""
        left, top, width, height = self.monitors[monitor]
        return (*self.root_point(left, top), width, height)

    def _start_displays(self):
        right = max(m[0] + m[2] for m in self.monitors) - self.origin[0]
        bottom = max(m[1] + m[3] for m in self.monitors) - self.origin[1]
        self.env["DISPLAY"] = self._start_server(["Xvfb", "-screen", "0", f"{right + 100}x{bottom + 100}x24",
                                                  "-nolisten", "tcp"])
        screens = []
        for left, top, width, height in self.monitors:
            x, y = self.root_point(left, top)
            screens += ["-origin", f"{x},{y}", "-screen", f"{width}x{height}"]
        return self._start_server(["Xephyr", *screens, "+xinerama", "-extension", "RANDR", "-wr",
                                   "-nolisten", "tcp"])


class TwoMonitorSession(MonitorSession):
    """Wine on two monitors: (0, 0, 1024, 768) and right of it (1024, 0, 1824, 600)."""

    MONITORS = [(0, 0, 1024, 768), (1024, 0, 800, 600)]

    def __init__(self, **kwargs):
        super().__init__(self.MONITORS, **kwargs)


def colour_box(png_path, area, rgb):
    """How many pixels of colour `rgb` lie in `area` (x, y, width, height) of a picture, and their
    bounding box relative to the area as (x, y, width, height); None for the box when there are none."""
    x, y, w, h = area
    colour = "rgb({},{},{})".format(*rgb)
    out = subprocess.run(["convert", str(png_path), "-crop", f"{w}x{h}+{x}+{y}", "+repage",
                          "-fill", "black", "+opaque", colour, "-fill", "white", "-opaque", colour,
                          "-format", "%[fx:round(mean*w*h)] %@", "info:"],
                         check=True, capture_output=True, text=True, timeout=60).stdout.split()
    count = int(float(out[0]))
    if count == 0:
        return 0, None
    size, bx, by = re.match(r"(\d+x\d+)\+(\d+)\+(\d+)", out[1]).groups()
    bw, bh = map(int, size.split("x"))
    return count, (int(bx), int(by), bw, bh)


def start_x_server(command, env):
    """Starts an X server (Xvfb, Xephyr) on a display number it chooses itself; returns (its Popen,
    ':N') once it accepts clients."""
    read_fd, write_fd = os.pipe()
    proc = subprocess.Popen(command + ["-displayfd", str(write_fd)], env=env, pass_fds=(write_fd,),
                            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    with os.fdopen(read_fd) as r:
        number = r.readline().strip()
    if not number:
        proc.kill()
        proc.wait(timeout=10)
        raise RuntimeError(f"{command[0]} did not start")
    return proc, ":" + number


def start_window_manager(env, timeout=30):
    """Starts openbox on env's display; returns its Popen once it manages the screen (it has set the
    root window's _NET_SUPPORTING_WM_CHECK), so that the first window is already decorated and placed."""
    proc = subprocess.Popen(["openbox"], env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)

    def managing():
        if proc.poll() is not None:
            raise RuntimeError(f"openbox ended with {proc.returncode} on {env.get('DISPLAY')}")
        out = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env, capture_output=True,
                             text=True, timeout=20).stdout
        return "window id" in out

    wait_until(managing, timeout, interval=0.05, what="the window manager")
    return proc


def start_wine_server(env):
    """A persistent server and the prefix's services, detached from our output pipes."""
    quiet = dict(stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    subprocess.run(["wineserver", "-p"], env=env, timeout=30, **quiet)
    subprocess.run(["wine", "cmd", "/c", "exit"], env=env, timeout=120, **quiet)


class ScreenPixel:
    """Reads one pixel of the display's root window directly from the X server:
    milliseconds per read, fast enough to time animation frames."""

    def __init__(self, display, x, y):
        import ctypes
        self._x11 = ctypes.CDLL("libX11.so.6")
        self._x11.XOpenDisplay.restype = ctypes.c_void_p
        self._x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self._x11.XDefaultRootWindow.restype = ctypes.c_ulong
        self._x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self._x11.XGetImage.restype = ctypes.POINTER(ctypes.c_void_p)
        self._x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                        ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self._x11.XFree.argtypes = [ctypes.c_void_p]
        self._x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self._ctypes = ctypes
        self._display = self._x11.XOpenDisplay(display.encode())
        if not self._display:
            raise RuntimeError(f"cannot open display {display}")
        self._root = self._x11.XDefaultRootWindow(self._display)
        self.x, self.y = x, y

    def read(self):
        """(r, g, b) of the pixel now, on a 24-bit display."""
        ZPIXMAP, ALL_PLANES = 2, 0xFFFFFFFF
        image = self._x11.XGetImage(self._display, self._root, self.x, self.y, 1, 1, ALL_PLANES, ZPIXMAP)
        if not image:
            raise RuntimeError("XGetImage failed")
        # XImage: int width, height, xoffset, format; then char *data (offset 16 on 64-bit).
        data = self._ctypes.cast(image[2], self._ctypes.POINTER(self._ctypes.c_ubyte))
        b, g, r = data[0], data[1], data[2]
        self._x11.XFree(self._ctypes.cast(data, self._ctypes.c_void_p))
        self._x11.XFree(self._ctypes.cast(image, self._ctypes.c_void_p))
        return (r, g, b)

    def close(self):
        if self._display:
            self._x11.XCloseDisplay(self._display)
            self._display = None
