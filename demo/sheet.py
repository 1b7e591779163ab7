"""The tour's contact sheet: the builder's pages and the show's frames side by side, each named
under it (ImageMagick's montage)."""

import subprocess
from pathlib import Path


def is_blank(png):
    """Whether a picture is one flat colour (a black or empty frame): its brightness hardly varies."""
    out = subprocess.run(["convert", str(png), "-colorspace", "gray", "-format", "%[fx:standard_deviation*255]",
                          "info:"], check=True, capture_output=True, text=True, timeout=60).stdout
    return float(out) < 6


def contact_sheet(shots, path, columns=3, tile="640x360"):
    """`shots` are (picture, caption) pairs; each is shrunk into `tile` with its caption under it."""
    args = ["montage", "-background", "#1e1e24", "-fill", "#f0f0f0", "-font", "DejaVu-Sans", "-pointsize", "18",
            "-title", "Glimmerdeck: the builder and the screensaver it built"]
    for picture, caption in shots:
        args += ["-label", caption, str(picture)]
    args += ["-tile", f"{columns}x", "-geometry", f"{tile}>+10+10", str(path)]
    subprocess.run(args, check=True, timeout=300)
    return Path(path)
