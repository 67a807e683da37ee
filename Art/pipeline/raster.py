"""Turns SVG into PNG."""

import base64
import functools
import re
import tempfile
from pathlib import Path

from kit.catalogue import run

# The font holds its pictures at this one size; asking for it avoids scaling them twice.
EMOJI_FONT = "Noto Color Emoji 109px"


def data_address(png):
    return "data:image/png;base64," + base64.b64encode(png).decode()


@functools.lru_cache(maxsize=None)
def _emoji(characters):
    # rsvg-convert draws text as outlines, which colour emoji do not have.
    with tempfile.TemporaryDirectory() as folder:
        text, image = Path(folder, "emoji.txt"), Path(folder, "emoji.png")
        text.write_text(characters, "utf-8")
        run("pango-view", "-q", "--background=transparent", "--margin=0", f"--font={EMOJI_FONT}", "-o", image, text)
        return data_address(image.read_bytes())


def to_png(document, zoom):
    document = re.sub(r'(?<=href=")emoji:([^"]+)', lambda match: _emoji(match[1]), document)
    return run("rsvg-convert", f"--zoom={zoom}", feed=document.encode())
