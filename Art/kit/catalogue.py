"""The list of everything to be rendered, which source modules add to."""

import subprocess
import sys
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

from kit import shapes

SOUND_FOLDER = "zarazoruduzi/"
PICTURE_FOLDER = "zarazoruduzi/x3/"

root = Path(__file__).resolve().parent.parent
assets = {}


class ArtError(Exception):
    """A fault in a source or a missing tool; reported without a traceback."""


def run(*command, feed=None):
    """Runs a tool and returns what it wrote."""
    try:
        done = subprocess.run([str(word) for word in command], input=feed, capture_output=True, check=False)
    except FileNotFoundError:
        raise ArtError(f"{command[0]} is not installed (see Tools/Setup/packages.txt)") from None
    if done.returncode:
        raise ArtError(f"{command[0]}: {done.stderr.decode(errors='replace').strip()}")
    return done.stdout


@dataclass
class Picture:
    name: str
    source: str
    width: float
    height: float
    body: str

    @property
    def path(self):
        return PICTURE_FOLDER + self.name

    def document(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width:g}" height="{self.height:g}" '
                f'color-interpolation-filters="sRGB"><defs>{shapes.definitions_for(self.body)}</defs>{self.body}</svg>')

    def recipe(self):
        return self.document().encode()

    def __str__(self):
        return f"{self.name}  {self.width:g}x{self.height:g}  {self.source}"


@dataclass
class Sound:
    name: str
    source: str
    path: str
    make: Callable
    peak: float

    def recipe(self):
        # Synthesis is too slow to run just to see whether its result changed, so the code stands in for it.
        source = root / self.source
        files = [source, *sorted(source.parent.glob("_*.py")), Path(__file__).with_name("audio.py")]
        return b"".join(file.read_bytes() for file in files)

    def __str__(self):
        return f"{self.name}  {self.source}"


@dataclass
class Copy:
    name: str
    source: str
    originals: tuple

    @property
    def path(self):
        return self.name

    def recipe(self):
        return " ".join(f"{original} {original.stat().st_size}" for original in self.originals).encode()

    def content(self):
        # A page break on a line of its own sets each file apart, as between the parts of a licence.
        return b"\f\n".join(original.read_bytes() for original in self.originals)

    def __str__(self):
        return f"{self.name}  {' + '.join(str(original) for original in self.originals)}"


def add(asset):
    if asset.path in assets:
        raise ArtError(f"{asset.name} is defined twice: in {assets[asset.path].source} and in {asset.source}")
    assets[asset.path] = asset


def _caller():
    """The source module whose top level is running."""
    frame = sys._getframe()
    while frame.f_code.co_name != "<module>":
        frame = frame.f_back
    return str(Path(frame.f_code.co_filename).relative_to(root))


def picture(name, width, height, *parts):
    """Defines a picture by the name that the game asks for and its size in points. Parts are drawn in order."""
    add(Picture(name, _caller(), width, height, shapes.join(parts)))


def sound(name, peak=0.5, folder=SOUND_FOLDER):
    """Decorates a function that returns an audio.Clip; the clip is brought to `peak` (1 is full scale)."""
    def define(make):
        add(Sound(name, _caller(), folder + name, make, peak))
        return make
    return define


def copy(name, *originals):
    """Places files of this system, unchanged and one after the other, at the asset root."""
    add(Copy(name, _caller(), tuple(Path(original) for original in originals)))
