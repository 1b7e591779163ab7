"""Project files (.gdk) as the builder writes them, for scenarios that start from the demo's
settings or read back what the builder saved (new projects from files: tests/harness/gdproject.py)."""

import re
import struct
from pathlib import Path

from tests.harness.builder import DEMO


def escape(text):
    """As the project writer stores texts: every character but letters and digits as &#xNN;."""
    return "".join(c if c.isalnum() and c.isascii() else f"&#x{ord(c):X};" for c in text)


def unescape(text):
    return re.sub(r"&#x([0-9A-Fa-f]+);", lambda m: chr(int(m.group(1), 16)), text)


def write_from_demo(path, items):
    """A project file (the demo's settings) whose media list is `items`: (Windows path, label) pairs."""
    text = DEMO.read_text(encoding="latin-1")
    files = "".join(escape(p) + "&#x0D;&#x0A;" for p, _ in items)
    text = re.sub(r"<Files>.*?</Files>", lambda _: f"<Files>{files}</Files>", text, flags=re.S)
    template = re.search(r"<Item>.*?</Item>", text, flags=re.S).group(0)
    entries = []
    for p, label in items:
        entry = re.sub(r"<FilePath>.*?</FilePath>", lambda _: f"<FilePath>{escape(p)}</FilePath>", template)
        entries.append(re.sub(r"<LabelText>.*?</LabelText>", lambda _: f"<LabelText>{escape(label)}</LabelText>",
                              entry))
    text = re.sub(r"<MediaItems>.*</MediaItems>",
                  lambda _: "<MediaItems>\n" + "\n".join(entries) + "\n</MediaItems>", text, flags=re.S)
    text = re.sub(r"<PreviewImage>.*?</PreviewImage>", "<PreviewImage></PreviewImage>", text)
    Path(path).write_text(text, encoding="latin-1")


def read_media(path):
    """(file path, label) of each media item of a saved project, in list order."""
    text = Path(path).read_text(encoding="latin-1")
    files = [unescape(f) for f in unescape(re.search(r"<Files>(.*?)</Files>", text, re.S).group(1)).split("\r\n")
             if f]
    items = re.findall(r"<Item>.*?<FilePath>(.*?)</FilePath>.*?<LabelText>(.*?)</LabelText>", text, re.S)
    return files, [(unescape(p), unescape(label)) for p, label in items]


def saved_settings(path):
    """The project-level values of a saved project file, by element name (texts unescaped)."""
    text = Path(path).read_text(encoding="latin-1")
    text = re.sub(r"<MediaItems>.*</MediaItems>", "", text, flags=re.S)
    return {name: unescape(value) for name, value in re.findall(r"<(\w+)>([^<]*)</\1>", text)}


def embedded_screensaver(setup_bytes):
    """The screensaver inside a setup package, found from the end as the installer finds it."""
    embedded, = struct.unpack_from("<i", setup_bytes, len(setup_bytes) - 930)
    texts, = struct.unpack_from("<i", setup_bytes, len(setup_bytes) - 930 + 400)
    return setup_bytes[len(setup_bytes) - embedded:len(setup_bytes) - 930 - texts]
