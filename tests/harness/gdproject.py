"""Writes Glimmerdeck project files (.gdk) for the demo and the end-to-end tests.

Starts from the new-project file the project model's tests hold as their golden
file, sets the given project values and adds one item with new-item settings per
media file."""

import re
from pathlib import Path

CHECKOUT = Path(__file__).resolve().parents[2]
NEW_PROJECT = CHECKOUT / "builder" / "project" / "tests" / "new_project.gdk"

NEW_ITEM = [
    ("FlashPosition", -1), ("ImageDuration", -1), ("ImageEffect", 0), ("ImageMask", ""), ("ImageSound", ""),
    ("LabelAntialias", True), ("LabelBackgroundColor", 0), ("LabelFontColor", 16777215), ("LabelFontName", ""),
    ("LabelFontSize", -1), ("LabelFontStyle", -1), ("LabelPosition", -1), ("LabelShadow", True),
    ("LabelSpacingX", 50), ("LabelSpacingY", 50), ("LabelText", ""), ("LabelTransparent", True), ("Position", -1),
    ("StretchMode", 0), ("TransitionEffects", ""), ("TransitionSpeed", -1), ("UseTransitions", False),
    ("VideoPosition", -1),
]


def encode(value, encoding="cp1252"):
    """A value as the project file writes it: every byte of the text in `encoding`
    but letters, digits, blanks, "," and "-" as "&#xNN;". Earlier versions stored
    paths in the code page (cp1252 here); paths are UTF-8 now."""
    if isinstance(value, bool):
        return "True" if value else "False"
    if isinstance(value, int):
        return str(value)
    return "".join(chr(b) if chr(b).isascii() and (chr(b).isalnum() or chr(b) in " ,-") else "&#x%02X;" % b
                   for b in value.encode(encoding))


def project_text(media=(), music=(), encoding="cp1252", **settings):
    """The project file's text: a new project with `media` and `music` (paths as
    the Windows programs see them) and the given project settings. A media entry
    is a path, or (path, {item setting: value}) to change that item's settings."""
    media = [(m, {}) if isinstance(m, str) else m for m in media]
    text = NEW_PROJECT.read_bytes().decode("ascii")
    settings = dict(settings, Files="".join(p + "\r\n" for p, _ in media),
                    Mdfile="".join(p + "\r\n" for p in music))
    for name, value in settings.items():
        text, n = re.subn(f"  <{name}>[^\r]*</{name}>", lambda _: f"  <{name}>{encode(value, encoding)}</{name}>", text)
        if n != 1:
            raise KeyError(name)
    for _, overrides in media:
        unknown = set(overrides) - {n for n, _ in NEW_ITEM}
        if unknown:
            raise KeyError(", ".join(sorted(unknown)))
    items = "".join(
        "  <Item>\r\n"
        + "".join(f"  <{n}>{encode(overrides.get(n, v), encoding)}</{n}>\r\n" for n, v in [("FilePath", path)] + NEW_ITEM)
        + "  </Item>\r\n\r\n" for path, overrides in media)
    return text.replace("  <MediaItems>\r\n\r\n", "  <MediaItems>\r\n\r\n" + items, 1)


def write_project(path, media=(), music=(), encoding="cp1252", **settings):
    path = Path(path)
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(project_text(media, music, encoding, **settings).encode("ascii"))
    return path
