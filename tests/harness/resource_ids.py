"""The control ids of our windows, read from the headers the programs are built with."""

import re

from tests.harness import gdwine


def read_ids(header, **more):
    """{name: number} of every "#define NAME number" in `header` (a path below the checkout, for example
    "builder/ui/frame_ids.h"), with the names in `more` added (the system's IDOK, IDCANCEL)."""
    text = (gdwine.CHECKOUT / header).read_text()
    ids = {name: int(value) for name, value in re.findall(r"#define (\w+) (\d+)", text)}
    ids.update(more)
    return ids
